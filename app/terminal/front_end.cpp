#include "app/terminal/front_end.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "presentation/world_anchored_ui.h"

namespace yg::terminal {

namespace {
// A stroke's length as a share of the screen's width: well past the hero's stroke length
// (a tenth of the screen's height).
constexpr float kStrokeShare = 0.3f;
// A shield flick's length as a share of the screen's height: past the drag threshold, well
// short of a stroke.
constexpr float kFlickShare = 0.05f;
// The longest button label the help line repeats: whole labels when they fit, else shortened.
constexpr int kLongHelpLabel = 40;
constexpr int kHelpLabel = 14;
constexpr int kShortHelpLabel = 6;
}  // namespace

KeyCode KeyCodeOf(int key) {
  if (key >= 'a' && key <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - 'a'));
  if (key >= 'A' && key <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - 'A'));
  if (key >= '0' && key <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - '0'));
  switch (key) {
    case ' ': return KeyCode::Space;
    case kKeyUp: return KeyCode::UpArrow;
    case kKeyDown: return KeyCode::DownArrow;
    case kKeyLeft: return KeyCode::LeftArrow;
    case kKeyRight: return KeyCode::RightArrow;
    case kKeyEscape: return KeyCode::Escape;
    case kKeyEnter: return KeyCode::Return;
    case kKeyBackspace: return KeyCode::Backspace;
    case kKeyTab: return KeyCode::Tab;
    default: return KeyCode::None;
  }
}

FrontEnd::FrontEnd(Engine& engine, FrontEndOptions options)
    : engine_(engine), options_(options), feed_(engine.GetInput()) {
  help_.reserve(512);
  keys_.reserve(512);
  doors_.reserve(UiPainter::kMaxNumbered);
  doorSigns_.resize(UiPainter::kMaxNumbered);
  Resize(kMinCols, kMinRows);
}

void FrontEnd::Resize(int cols, int rows) {
  grid_.Resize(cols, rows);
  drawn_ = false;
  engine_.GetScreen().width = options_.screenWidth;
  engine_.GetScreen().height = options_.screenHeight;
  map_ = CellMapping(options_.screenWidth, options_.screenHeight, cols, std::max(rows - 1, 1));
}

void FrontEnd::SetScreen(int width, int height) {
  options_.screenWidth = width;
  options_.screenHeight = height;
  Resize(grid_.Cols(), grid_.Rows());
}

Vector2 FrontEnd::Centre() const {
  return {options_.screenWidth * 0.5f, options_.screenHeight * 0.5f};
}

// Strokes go through the nearest enemy on the battle layer, else through the screen's centre.
Vector2 FrontEnd::StrikePoint() const {
  const SceneMark* hero = scene_.Hero();
  const SceneMark* enemy = scene_.NearestEnemy(hero && hero->visible ? hero->screen : Centre());
  return enemy ? enemy->screen : Centre();
}

// A stroke is a long swipe in the key's direction that ends on the nearest enemy (the hero
// strikes the enemy under the release).
void FrontEnd::Stroke(Vector2 direction) {
  const Vector2 at = StrikePoint();
  gestures_.Stroke(at - direction * (options_.screenWidth * kStrokeShare), at);
}

// A flick is a short swipe from the hero toward the side the shield is raised to.
void FrontEnd::Flick(Vector2 direction) {
  const SceneMark* hero = scene_.Hero();
  const Vector2 from = hero && hero->visible ? hero->screen : Centre();
  gestures_.Stroke(from, from + direction * (options_.screenHeight * kFlickShare));
}

void FrontEnd::Handle(const TerminalEvent& event) {
  if (event.kind == TerminalEvent::Kind::Key) {
    HandleKey(event.key);
    return;
  }
  if (TooSmall()) return;
  const int row = std::clamp(event.row, 0, map_.Rows() - 1);
  const int col = std::clamp(event.col, 0, map_.Cols() - 1);
  const Vector2 at = map_.CellCentre(col, row);
  switch (event.kind) {
    case TerminalEvent::Kind::MouseDown:
      if (mouseDown_) feed_.Up(GestureQueue::kPointer, at);  // a release the terminal did not report
      feed_.Down(GestureQueue::kPointer, at);
      mouseDown_ = true;
      break;
    case TerminalEvent::Kind::MouseMove:
      feed_.Move(GestureQueue::kPointer, at);
      break;
    case TerminalEvent::Kind::MouseUp:
      feed_.Up(GestureQueue::kPointer, at);
      mouseDown_ = false;
      break;
    default: break;
  }
}

void FrontEnd::HandleKey(int key) {
  if (quitAsked_) {
    quitAsked_ = false;
    if (key == 'y' || key == 'Y' || key == 'q' || key == 'Q') quitConfirmed_ = true;
    return;
  }
  if (key == 'q' || key == 'Q') {
    quitAsked_ = true;
    return;
  }
  if (key == kKeyEscape) {
    if (const ShortcutTarget* t = ui_.EscapeTarget()) gestures_.Tap(t->screen);
    else feed_.Tap(KeyCode::Escape);
    return;
  }
  const KeyCode code = KeyCodeOf(key);
  if (code != KeyCode::None) feed_.Tap(code);
  // Tab turns the numbers to the next ten buttons when a screen has more.
  if (key == kKeyTab && ui_.MoreThanNumbered()) ui_.NextPage();
  switch (key) {
    case kKeyUp: case 'w': case 'W': Stroke(Vector2::up); return;
    case kKeyDown: case 's': case 'S': Stroke(Vector2::down); return;
    case kKeyLeft: case 'a': case 'A': Stroke(Vector2::left); return;
    case kKeyRight: case 'd': case 'D': Stroke(Vector2::right); return;
    case 'i': case 'I': Flick(Vector2::up); return;
    case 'k': case 'K': Flick(Vector2::down); return;
    case 'j': case 'J': Flick(Vector2::left); return;
    case 'l': case 'L': Flick(Vector2::right); return;
    case ' ': gestures_.Tap(Centre()); return;
    case 'e': case 'E':
      if (const ShortcutTarget* t = ui_.SkillTarget()) gestures_.Tap(t->screen);
      return;
    case 't': case 'T': {
      // The hero throws on a quick tap, aimed at where it lands: the nearest enemy.
      const SceneMark* hero = scene_.Hero();
      const Vector2 from = hero && hero->visible ? hero->screen : Centre();
      if (const SceneMark* enemy = scene_.NearestEnemy(from)) gestures_.Tap(enemy->screen);
      return;
    }
    default: break;
  }
  if (key >= '0' && key <= '9') {
    const size_t index = key == '0' ? 9 : static_cast<size_t>(key - '1');
    if (index < ui_.Targets().size()) gestures_.Tap(ui_.Targets()[index].screen);
    else if (ui_.Targets().empty() && index < doors_.size()) gestures_.Tap(doors_[index]);
  }
}

void FrontEnd::FeedInput() { gestures_.Feed(feed_); }

namespace {
// The text of the sign kept over `door` (an interface element a WorldAnchoredUI keeps there), or
// nothing.
std::string_view SignOf(Engine& engine, const SceneObject& door) {
  for (Canvas* canvas : engine.Ui().Canvases())
    for (const auto& c : canvas->Owner().Components())
      if (const auto* anchor = dynamic_cast<const WorldAnchoredUI*>(c.get()); anchor && anchor->target.Get() == &door)
        if (RectTransform* element = anchor->element.Get(); element && anchor->Shown())
          if (const Text* text = element->Owner().GetComponentInChildren<Text>()) return text->GetText();
  return {};
}
}  // namespace

void FrontEnd::NumberDoors() {
  doors_.clear();
  if (!ui_.Targets().empty()) return;
  // The visible doors, left to right (few: a pass of selection over the marks).
  float last = -1e30f;
  while (doors_.size() < static_cast<size_t>(UiPainter::kMaxNumbered)) {
    const SceneMark* next = nullptr;
    for (const SceneMark& m : scene_.Marks())
      if (m.rule->role == MarkRole::Door && m.visible && m.screen.x > last && (!next || m.screen.x < next->screen.x))
        next = &m;
    if (!next) break;
    last = next->screen.x;
    doorSigns_[doors_.size()].assign(next->object.Get() ? SignOf(engine_, *next->object.Get()) : std::string_view());
    doors_.push_back(next->screen);
    int col = 0, row = 0;
    map_.CellOf(next->screen, col, row);
    CellStyle badge;
    badge.reverse = true;
    badge.bold = true;
    grid_.Put(col - 1, row, static_cast<char32_t>(U'0' + static_cast<int>(doors_.size()) % 10), badge);
  }
}

namespace {
// Appends a button's label: its text without tags, on one line, shortened to whole words of at
// most `most` letters (the first word whole in any case); else its name.
void AppendLabel(std::string& out, const ShortcutTarget& t, int most) {
  const size_t start = out.size();
  int written = 0;
  size_t lastWordEnd = start;
  bool space = false, cut = false;
  if (t.label)
    for (const TextRun& run : t.label->Runs())
      for (size_t i = 0; i < run.text.size() && !cut;) {
        const char32_t c = DecodeUtf8(run.text, i);
        if (c == U'\n' || c == U' ' || c == U'\t') {
          if (written > 0 && !space) lastWordEnd = out.size();
          space = written > 0;
          continue;
        }
        if (space) {
          if (written + 1 >= most) {
            cut = true;
            break;
          }
          out += ' ', ++written, space = false;
        }
        if (written >= most && lastWordEnd > start) {
          cut = true;
          break;
        }
        AppendUtf8(out, c);
        ++written;
      }
  if (cut) out.resize(lastWordEnd);
  if (written == 0 && t.object.Get()) out.append(t.object.Get()->Name(), 0, most);
}
}  // namespace

// The keys of what is on the screen: the numbered buttons by their labels when they fit, the
// doors, the battle's strokes, then Esc's and E's buttons.
std::string_view FrontEnd::Word(std::string_view key, std::string_view english) const {
  const std::string_view text = engine_.Texts().Text(key);
  return text == key ? english : text;
}

void FrontEnd::BuildHelp() {
  help_.clear();
  helpNamesButtons_ = false;
  if (quitAsked_) {
    help_ = Word("help.quitAsk", " Quit Yggrun? Y: quit, any other key: go on");
    return;
  }
  keys_.clear();
  auto key = [&](std::string_view words) {
    keys_ += "  ";
    keys_ += words;
  };
  // Strokes are for an enemy in view that no screen covers (the pause screen does).
  const SceneMark* enemy = scene_.NearestEnemy(Centre());
  const bool battle = enemy && !ui_.Covered(engine_, enemy->screen);
  if (battle) key(Word("help.battle", "arrows/WASD strike  IJKL shield  T throw"));
  if (ui_.SkillTarget()) key(Word("help.skill", "E skill"));
  if (ui_.EscapeTarget()) {
    const std::string_view word = ui_.EscapeWord();
    if (word == "pause") key(Word("help.esc.pause", "Esc pause"));
    else if (word == "resume") key(Word("help.esc.resume", "Esc resume"));
    else if (word == "back") key(Word("help.esc.back", "Esc back"));
    else key(Word("help.esc.close", "Esc close"));
  }
  if (ui_.MoreThanNumbered()) key(Word("help.more", "Tab more"));
  key(Word("help.quit", "Q quit"));
  // The numbered buttons by their labels, shortened if need be, else only their numbers.
  const auto& targets = ui_.Targets();
  const int room = grid_.Cols() - Utf8Length(keys_);
  for (int most : {kLongHelpLabel, kHelpLabel, kShortHelpLabel}) {
    help_.clear();
    for (size_t i = 0; i < targets.size(); ++i) {
      fmt::format_to(std::back_inserter(help_), "{}{} ", i == 0 ? " " : "  ", (i + 1) % 10);
      AppendLabel(help_, targets[i], most);
    }
    if (Utf8Length(help_) <= room) break;
  }
  helpNamesButtons_ = !targets.empty();
  if (Utf8Length(help_) > room) {
    help_.clear();
    helpNamesButtons_ = false;
    const std::string_view press = Word("help.press", "press");
    if (targets.size() == 1) fmt::format_to(std::back_inserter(help_), " 1 {}", press);
    else fmt::format_to(std::back_inserter(help_), " 1-{} {}", targets.size() >= 10 ? 0 : targets.size(), press);
  }
  // The doors by what their signs read when all have one and they fit, else by their numbers.
  size_t signed_ = 0, signsLength = 0;
  for (size_t i = 0; i < doors_.size(); ++i)
    if (!doorSigns_[i].empty()) ++signed_, signsLength += Utf8Length(doorSigns_[i]) + 4;
  const std::string_view door = Word("help.door", "door");
  if (signed_ > 0 && signed_ == doors_.size() &&
      static_cast<int>(Utf8Length(help_) + signsLength + Utf8Length(keys_)) <= grid_.Cols()) {
    for (size_t i = 0; i < doors_.size(); ++i)
      fmt::format_to(std::back_inserter(help_), "{}{} {}", help_.empty() ? " " : "  ", (i + 1) % 10, doorSigns_[i]);
  } else if (doors_.size() == 1) fmt::format_to(std::back_inserter(help_), " 1 {}", door);
  else if (doors_.size() > 1)
    fmt::format_to(std::back_inserter(help_), " 1-{} {}", doors_.size() >= 10 ? 0 : doors_.size(), door);
  if (targets.empty() && doors_.empty() && !battle) {
    help_ += ' ';
    help_ += Word("help.tap", "space tap");
  }
  help_.append(keys_, help_.empty() ? 1 : 0);
}

void FrontEnd::DrawTooSmall() {
  grid_.Clear();
  const std::string line =
      fmt::format("Yggrun needs a terminal of at least {}x{}; this one is {}x{}.", kMinCols, kMinRows, grid_.Cols(),
                  grid_.Rows());
  CellStyle s;
  s.bold = true;
  const int row = grid_.Rows() / 2;
  grid_.Write(std::max(0, (grid_.Cols() - static_cast<int>(line.size())) / 2), row, line, s);
  help_.clear();
}

void FrontEnd::Draw() {
  if (TooSmall()) {
    DrawTooSmall();
    return;
  }
  // A big hit holds the last picture a moment.
  if (drawn_ && ScenePainter::Holding(engine_)) return;
  grid_.Clear();
  scene_.Paint(engine_, map_, grid_);
  ui_.Paint(engine_, map_, grid_, options_.colour);
  drawn_ = true;
  NumberDoors();
  BuildHelp();
  CellStyle help;
  help.reverse = true;
  const int row = grid_.Rows() - 1;
  for (int col = 0; col < grid_.Cols(); ++col) grid_.Put(col, row, U' ', help);
  grid_.Write(0, row, help_, help, 0, grid_.Cols());
  if (!toolNote_.empty()) {
    for (int col = 0; col < grid_.Cols(); ++col) grid_.Put(col, 0, U' ', help);
    grid_.Write(0, 0, toolNote_, help, 0, grid_.Cols());
  }
}

}  // namespace yg::terminal
