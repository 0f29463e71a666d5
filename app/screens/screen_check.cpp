#include "app/screens/screen_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/terminal/front_end.h"
#include "app/terminal/glyph_rules.h"
#include "app/terminal/scene_painter.h"
#include "app/terminal/terminal_palette.h"
#include "app/terminal/ui_painter.h"
#include "app/web/frame_builder.h"
#include "app/web/page_colours.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "presentation/world_anchored_ui.h"

namespace yg::screens {

namespace {

constexpr float kLeastContrast = 4.5f;

// The path of an interface element from its canvas's object ("HudCanvas/PauseButton"), or of a
// scene object from its root.
std::string PathOf(const SceneObject& object) {
  std::string path = object.Name();
  for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
    path = o->Name() + "/" + path;
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->IsNested()) break;
  }
  return path;
}

bool Related(const SceneObject& a, const SceneObject& b) { return &a == &b || a.IsChildOf(b) || b.IsChildOf(a); }

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return x1 > x0 && y1 > y0 ? Rect::MinMaxRect(x0, y0, x1, y1) : Rect{};
}

// WCAG's relative luminance and contrast ratio.
float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Luminance(float r, float g, float b) { return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b); }
float Contrast(float la, float lb) { return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f); }
float LuminanceOf(terminal::Rgb c) {
  return Luminance(static_cast<float>(c >> 16) / 255.0f, static_cast<float>((c >> 8) & 255) / 255.0f,
                   static_cast<float>(c & 255) / 255.0f);
}
std::string Hex(float r, float g, float b) {
  auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(r), channel(g), channel(b));
}

// An element as it is seen: where (screen pixels, the engine's bottom-left origin), in which
// drawing order, and whether it can be seen and used.
struct Shown {
  const UiElement* element = nullptr;
  Canvas* canvas = nullptr;
  Rect rect;      // clipped to its masks
  int order = 0;  // drawing order over every canvas
  bool opaque = false;   // something a player sees (an image not see-through, a text)
  bool control = false;  // a button or toggle that can be pressed now
  bool hidden = false;   // wholly under a panel drawn after it (a popup over a screen)
  bool anchored = false; // kept over a world object (a door's sign): off the screen with it
};

struct Scene {
  std::vector<Shown> shown;
  bool modal = false;  // a screen laid over the whole scene (a panel as large as the screen)
  float width = 0, height = 0;
};

// What the frame's late moment does at a new size before anything is drawn: interface elements
// kept over world objects (a door's sign) move to where those objects now are on the screen.
void PlaceAnchored(Engine& engine) {
  for (Canvas* canvas : engine.Ui().Canvases())
    for (const auto& c : canvas->Owner().Components())
      if (auto* anchor = dynamic_cast<WorldAnchoredUI*>(c.get()); anchor && anchor->IsActiveAndEnabled())
        anchor->OnLateFrame();
}

Scene LookAt(Engine& engine) {
  Scene scene;
  const Screen& screen = engine.GetScreen();
  scene.width = static_cast<float>(screen.width);
  scene.height = static_cast<float>(screen.height);
  int order = 0;
  for (Canvas* canvas : engine.Ui().Canvases()) {
    if (!canvas->IsActiveAndEnabled()) continue;
    // An enemy's health bar is part of the enemy's mark.
    if (terminal::ShowsMarkBars(canvas->Owner())) continue;
    for (const UiElement& e : canvas->Elements()) {
      ++order;
      if (e.alpha <= 0.02f) continue;
      Rect r = e.worldRect;
      if (e.clipped) r = Intersection(r, e.clip);
      if (Area(r) <= 0) continue;
      Shown s;
      s.element = &e;
      s.canvas = canvas;
      s.rect = canvas->CanvasToScreen(r);
      s.order = order;
      s.anchored = terminal::HasComponentKind(canvas->Owner(), "WorldAnchoredUI");
      const bool live = e.graphic && e.graphic->IsActiveAndEnabled();
      if (live && e.text) s.opaque = !e.text->PlainText().empty() && e.text->GetColor().a * e.alpha >= 0.3f;
      if (live && e.image)
        s.opaque = e.image->GetColor().a * e.alpha >= 0.3f &&
                   (e.image->type != Image::Type::Filled || e.image->FillAmount() > 0.02f);
      // Anything that takes taps (buttons, toggles, tabs) while it can be used.
      const bool usable = !(e.selectable && &e.selectable->Owner() == e.object && !e.selectable->IsInteractable());
      s.control = e.interactable && e.blocksRaycasts && usable && HasLiveHandler<PointerClickHandler>(*e.object) &&
                  (s.opaque || e.object->GetComponentInChildren<Text>());
      if (!s.opaque && !s.control) continue;
      if (live && e.image && s.opaque && Area(s.rect) >= 0.9f * scene.width * scene.height &&
          e.image->GetColor().a * e.alpha >= 0.5f)
        scene.modal = true;
      scene.shown.push_back(s);
    }
  }
  // What lies wholly under a later panel is out of sight on purpose (a screen or popup over it).
  for (size_t i = 0; i < scene.shown.size(); ++i) {
    Shown& s = scene.shown[i];
    for (size_t j = i + 1; j < scene.shown.size() && !s.hidden; ++j) {
      const Shown& over = scene.shown[j];
      const UiElement& e = *over.element;
      if (!over.opaque || !e.image || Related(*s.element->object, *e.object)) continue;
      const Rect both = Intersection(s.rect, over.rect);
      s.hidden = both.width >= s.rect.width - 1 && both.height >= s.rect.height - 1;
    }
  }
  std::erase_if(scene.shown, [](const Shown& s) { return s.hidden; });
  return scene;
}

// The element a tap at `point` (screen pixels) reaches, topmost canvas first.
SceneObject* TapTarget(Engine& engine, Vector2 point) {
  const auto& canvases = engine.Ui().Canvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (!canvases[i]->IsActiveAndEnabled()) continue;
    RaycastResult hit;
    if (canvases[i]->Raycast(point, hit)) return hit.gameObject.Get();
  }
  return nullptr;
}

class Checker {
 public:
  Checker(Engine& engine, std::string_view screen, const ScreenSize& size, std::vector<ScreenFault>& out)
      : engine_(engine), screen_(screen), size_(size), out_(out) {}

  void Report(const std::string& path, std::string what) {
    for (const ScreenFault& f : out_)
      if (f.screen == screen_ && f.size == size_.name && f.path == path && f.what == what) return;
    out_.push_back({std::string(screen_), std::string(size_.name), path, std::move(what)});
  }

  void Page(std::string* picture);
  void Terminal(std::string* picture);

 private:
  void Controls(const Scene& scene);
  void OffScreen(const Scene& scene);
  void CoveredMarks(const Scene& scene, const std::vector<terminal::SceneMark>& marks);
  void PageText(const Scene& scene, const std::vector<web::DrawItem>& items);

  Engine& engine_;
  std::string_view screen_;
  const ScreenSize& size_;
  std::vector<ScreenFault>& out_;
};

// Controls that overlap one another, are covered by what is drawn after them, or whose middle
// a tap does not reach.
void Checker::Controls(const Scene& scene) {
  for (size_t i = 0; i < scene.shown.size(); ++i) {
    const Shown& a = scene.shown[i];
    if (!a.control) continue;
    const SceneObject& object = *a.element->object;
    for (size_t j = i + 1; j < scene.shown.size(); ++j) {
      const Shown& b = scene.shown[j];
      if (Related(object, *b.element->object)) continue;
      const Rect both = Intersection(a.rect, b.rect);
      if (b.control && both.width > 2 && both.height > 2) {
        Report(PathOf(object), "overlaps the control " + PathOf(*b.element->object));
        continue;
      }
      // Something drawn over a fifth of it (not a label of its own).
      if (b.opaque && Area(both) >= 0.2f * Area(a.rect) && !b.element->object->IsChildOf(object))
        Report(PathOf(object), "is covered by " + PathOf(*b.element->object));
    }
    SceneObject* reached = TapTarget(engine_, a.rect.Center());
    if (reached && reached != &object && !reached->IsChildOf(object))
      Report(PathOf(object), "cannot be tapped: a tap at its middle reaches " + PathOf(*reached));
  }
}

// Elements that go past an edge of the screen (the first of a branch).
void Checker::OffScreen(const Scene& scene) {
  std::vector<const SceneObject*> reported;
  const Rect screen{0, 0, scene.width, scene.height};
  for (const Shown& s : scene.shown) {
    const UiElement& e = *s.element;
    if (s.anchored) continue;
    Rect r = s.canvas->CanvasToScreen(e.worldRect);
    if (e.clipped) r = Intersection(r, s.canvas->CanvasToScreen(e.clip));
    const float past = 2.0f;
    if (r.x >= -past && r.y >= -past && r.XMax() <= screen.XMax() + past && r.YMax() <= screen.YMax() + past) continue;
    bool under = false;
    for (const SceneObject* o : reported) under = under || e.object->IsChildOf(*o);
    if (under) continue;
    reported.push_back(e.object);
    Report(PathOf(*e.object), fmt::format("is outside the screen ({:.0f},{:.0f} {:.0f}x{:.0f} on {:.0f}x{:.0f})", r.x,
                                          r.y, r.width, r.height, scene.width, scene.height));
  }
}

// Marks of the hero, enemies and doors that the interface hides while the scene is in view.
void Checker::CoveredMarks(const Scene& scene, const std::vector<terminal::SceneMark>& marks) {
  if (scene.modal) return;
  const float side = std::min(scene.width, scene.height);
  for (const terminal::SceneMark& m : marks) {
    if (!m.visible || !m.object.Get()) continue;
    const terminal::MarkRole role = m.rule->role;
    if (role != terminal::MarkRole::Hero && role != terminal::MarkRole::Enemy && role != terminal::MarkRole::Door)
      continue;
    const float half = web::MarkSide(*m.rule, side) * 0.5f;
    const Rect mark{m.screen.x - half, m.screen.y - half, half * 2, half * 2};
    // A mark still coming into view over an edge is not in sight yet.
    if (mark.x < 0 || mark.y < 0 || mark.XMax() > scene.width || mark.YMax() > scene.height) continue;
    for (const Shown& s : scene.shown) {
      if (!s.opaque || Area(Intersection(s.rect, mark)) < 0.2f * Area(mark)) continue;
      const char* kind = role == terminal::MarkRole::Hero ? "the hero" : role == terminal::MarkRole::Enemy ? "the enemy" : "the door";
      Report(PathOf(*s.element->object), fmt::format("covers {} {}", kind, PathOf(*m.object.Get())));
    }
  }
}

// How wide the page writes a text: its sans-serif's letters in ems (Arial's, a tenth wider for
// the fonts a browser may pick instead).
float EmWidth(char32_t c) {
  static constexpr float kAscii[95] = {
      .278f, .278f, .355f, .556f, .556f, .889f, .667f, .191f, .333f, .333f, .389f, .584f, .278f, .333f, .278f, .278f,
      .556f, .556f, .556f, .556f, .556f, .556f, .556f, .556f, .556f, .556f, .278f, .278f, .584f, .584f, .584f, .556f,
      1.015f, .667f, .667f, .722f, .722f, .667f, .611f, .778f, .722f, .278f, .5f, .667f, .556f, .833f, .722f, .778f,
      .667f, .778f, .722f, .667f, .611f, .722f, .667f, .944f, .667f, .667f, .611f, .278f, .278f, .278f, .469f, .556f,
      .333f, .556f, .556f, .5f, .556f, .556f, .278f, .556f, .556f, .222f, .222f, .5f, .222f, .833f, .556f, .556f,
      .556f, .556f, .333f, .5f, .278f, .556f, .5f, .722f, .5f, .5f, .5f, .334f, .26f, .334f, .584f};
  const float w = c >= 32 && c < 127 ? kAscii[c - 32] : c < 0x2000 ? 0.6f : 1.0f;
  return w * 1.1f;
}

float TextWidth(std::u32string_view text, float size) {
  float w = 0;
  for (char32_t c : text) w += EmWidth(c);
  return w * size;
}

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) out += terminal::DecodeUtf8(utf8, i);
  return out;
}

void Checker::PageText(const Scene& scene, const std::vector<web::DrawItem>& frame) {
  std::vector<const web::DrawItem*> boxes;
  for (const web::DrawItem& item : frame)
    if (item.kind == web::ItemKind::Box) boxes.push_back(&item);
  std::sort(boxes.begin(), boxes.end(), [](const web::DrawItem* a, const web::DrawItem* b) { return a->order < b->order; });
  for (const Shown& s : scene.shown) {
    const UiElement& e = *s.element;
    if (!e.text || !s.opaque) continue;
    const std::string path = PathOf(*e.object);
    // Wrapped as the page wraps it: at spaces, to the rectangle's width.
    const float size = std::max(1.0f, e.text->FontSize() * s.canvas->ScaleFactor());
    const Rect r = s.canvas->CanvasToScreen(e.worldRect);
    const std::u32string text = Decode(e.text->PlainText());
    int lines = 0;
    float widest = 0;
    std::u32string_view rest = text;
    while (true) {
      const size_t end = rest.find(U'\n');
      std::u32string_view paragraph = rest.substr(0, end);
      float line = 0;
      bool first = true;
      ++lines;
      while (!paragraph.empty()) {
        const size_t space = paragraph.find(U' ');
        const std::u32string_view word = paragraph.substr(0, space);
        const float w = TextWidth(word, size), gap = first ? 0 : TextWidth(U" ", size);
        if (!first && line + gap + w > r.width) {
          ++lines;
          line = w;
        } else {
          line += gap + w;
        }
        first = false;
        widest = std::max(widest, line);
        if (space == std::u32string_view::npos) break;
        paragraph.remove_prefix(space + 1);
      }
      if (end == std::u32string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    const float height = size + (lines - 1) * size * 1.2f;
    if (widest > r.width + 2)
      Report(path, fmt::format("text \"{}\" is wider than its rectangle ({:.0f} of {:.0f} px)", e.text->PlainText(),
                               widest, r.width));
    else if (height > r.height + 2)
      Report(path, fmt::format("text \"{}\" overflows its rectangle ({} lines, {:.0f} of {:.0f} px high)",
                               e.text->PlainText(), lines, height, r.height));
    // Its colour against what the page painted under its middle.
    const web::DrawItem* self = nullptr;
    for (const web::DrawItem& item : frame)
      if (item.id == static_cast<uint32_t>(e.graphic->InstanceId()) && item.kind == web::ItemKind::Text) self = &item;
    if (!self) continue;
    const float px = r.x + r.width * 0.5f;
    const float py = scene.height - (r.y + r.height * 0.5f);
    float br = static_cast<float>(web::kPageBackground >> 16) / 255, bg = static_cast<float>((web::kPageBackground >> 8) & 255) / 255,
          bb = static_cast<float>(web::kPageBackground & 255) / 255;
    for (const web::DrawItem* box : boxes) {
      if (box->order >= self->order) break;
      const float w = box->fill < 255 ? box->w * box->fill / 255.0f : box->w;
      if (px < box->x || px >= box->x + w || py < box->y || py >= box->y + box->h) continue;
      const Color c = web::PageBoxColour(*box);
      br += (c.r - br) * c.a, bg += (c.g - bg) * c.a, bb += (c.b - bb) * c.a;
    }
    Color t = web::PageTextColour(*self);
    t = Color(br + (t.r - br) * t.a, bg + (t.g - bg) * t.a, bb + (t.b - bb) * t.a);
    const float ratio = Contrast(Luminance(t.r, t.g, t.b), Luminance(br, bg, bb));
    if (ratio < kLeastContrast)
      Report(path, fmt::format("text \"{}\" has a contrast of {:.1f}:1 ({} on {})", e.text->PlainText(), ratio,
                               Hex(t.r, t.g, t.b), Hex(br, bg, bb)));
  }
}

void Checker::Page(std::string* picture) {
  Screen& screen = engine_.GetScreen();
  screen.width = size_.width;
  screen.height = size_.height;
  PlaceAnchored(engine_);
  const Scene scene = LookAt(engine_);
  web::FrameBuilder builder;
  web::FrameMessage frame;
  builder.Build(engine_, frame);
  // The scene's marks where the page draws them (a coarse grid is enough to find them).
  terminal::ScenePainter painter;
  terminal::CellGrid grid(size_.width / 8, size_.height / 8);
  painter.Paint(engine_, terminal::CellMapping(size_.width, size_.height, grid.Cols(), grid.Rows()), grid);
  if (picture)
    for (const terminal::SceneMark& m : painter.Marks())
      if (m.visible && m.object.Get() && m.rule->role != terminal::MarkRole::Plain)
        *picture += fmt::format("mark {} at {:.0f},{:.0f} (side {:.0f})\n", PathOf(*m.object.Get()), m.screen.x,
                                m.screen.y, web::MarkSide(*m.rule, std::min(scene.width, scene.height)));
  OffScreen(scene);
  Controls(scene);
  CoveredMarks(scene, painter.Marks());
  PageText(scene, builder.Items());
}

void Checker::Terminal(std::string* picture) {
  terminal::FrontEnd front(engine_);
  terminal::PaintNotes notes;
  front.SetPaintNotes(&notes);
  front.Resize(size_.width, size_.height);
  PlaceAnchored(engine_);
  front.Draw();
  const terminal::CellGrid& grid = front.Grid();
  const terminal::CellMapping& map = front.Mapping();
  if (picture) *picture = grid.ToText();
  const Scene scene = LookAt(engine_);
  // Whatever was drawn last over a cell, other than `self`.
  auto coverOf = [&](int col, int row, const SceneObject* self) -> std::string {
    if (row == grid.Rows() - 1) return "the help line";
    for (size_t k = notes.elements.size(); k-- > 0;) {
      const terminal::PaintNotes::Element& el = notes.elements[k];
      if (el.object == self || (self && el.object->IsChildOf(*self))) continue;
      if (col >= el.cells.col0 && col < el.cells.col1 && row >= el.cells.row0 && row < el.cells.row1)
        return PathOf(*el.object);
    }
    return "a number badge";
  };
  auto inSight = [&](const SceneObject* object) {
    for (const Shown& s : scene.shown)
      if (s.element->object == object) return true;
    return false;
  };
  for (const terminal::PaintNotes::Label& label : notes.labels) {
    if (!inSight(label.object)) continue;
    const std::string path = PathOf(*label.object);
    if (label.dropped > 0)
      Report(path, fmt::format("text does not fit its {} cells: {} of {} letters cut or spilled", size_.name,
                               label.dropped, label.letters));
    int hidden = 0;
    std::string cover;
    float worst = 100;
    terminal::Rgb worstFg = 0, worstBg = 0;
    for (size_t k = label.first; k < label.first + label.count; ++k) {
      const terminal::PaintNotes::Glyph& g = notes.glyphs[k];
      const terminal::Cell& cell = grid.At(g.col, g.row);
      if (cell.glyph != g.c) {
        if (hidden++ == 0) cover = coverOf(g.col, g.row, label.object);
        continue;
      }
      if (label.dim) continue;
      terminal::Rgb fg = 0, bg = 0;
      terminal::ShownColours(cell, fg, bg);
      const float ratio = Contrast(LuminanceOf(fg), LuminanceOf(bg));
      if (ratio < worst) worst = ratio, worstFg = fg, worstBg = bg;
    }
    if (hidden > 0) Report(path, fmt::format("text is covered by {} ({} letters hidden)", cover, hidden));
    if (worst < kLeastContrast)
      Report(path, fmt::format("text has a contrast of {:.1f}:1 on the terminal (#{:06x} on #{:06x})", worst, worstFg,
                               worstBg));
  }
  // Buttons sharing cells cannot be told apart by a click.
  std::vector<std::pair<const SceneObject*, terminal::CellRect>> buttons;
  for (const Shown& s : scene.shown)
    if (s.control) buttons.push_back({s.element->object, map.CellsOf(s.rect)});
  for (size_t i = 0; i < buttons.size(); ++i)
    for (size_t j = i + 1; j < buttons.size(); ++j) {
      const terminal::CellRect& a = buttons[i].second;
      const terminal::CellRect& b = buttons[j].second;
      if (Related(*buttons[i].first, *buttons[j].first)) continue;
      if (a.col0 < b.col1 && b.col0 < a.col1 && a.row0 < b.row1 && b.row0 < a.row1)
        Report(PathOf(*buttons[i].first), "shares cells with the control " + PathOf(*buttons[j].first));
    }
  // The hero, enemies and doors stay in sight while no screen lies over the scene.
  if (!scene.modal)
    for (const terminal::SceneMark& m : front.SceneView().Marks()) {
      if (!m.visible || !m.object.Get()) continue;
      const terminal::MarkRole role = m.rule->role;
      if (role != terminal::MarkRole::Hero && role != terminal::MarkRole::Enemy && role != terminal::MarkRole::Door)
        continue;
      // A mark still coming into view over an edge is not in sight yet (as on the page).
      const float width = scene.width, height = scene.height;
      const float half = web::MarkSide(*m.rule, std::min(width, height)) * 0.5f;
      if (m.screen.x < half || m.screen.y < half || m.screen.x > width - half || m.screen.y > height - half) continue;
      int col = 0, row = 0;
      map.CellOf(m.screen, col, row);
      if (!grid.Contains(col, row) || grid.At(col, row).glyph == m.glyph) continue;
      // A mark over a mark is the scene's own business.
      const std::string cover = coverOf(col, row, nullptr);
      if (cover == "a number badge") continue;  // another mark's, or a door's number
      const char* kind = role == terminal::MarkRole::Hero ? "the hero" : role == terminal::MarkRole::Enemy ? "the enemy" : "the door";
      Report(cover, fmt::format("hides {} {}", kind, PathOf(*m.object.Get())));
    }
  // Every numbered button's label in the help line, shortened to whole words at most.
  const std::string_view help = front.HelpLine();
  if (front.HelpNamesButtons()) {
    const auto& targets = front.Interface().Targets();
    for (size_t i = 0; i < targets.size(); ++i) {
      const terminal::ShortcutTarget& t = targets[i];
      if (!t.label || !t.object.Get()) continue;
      std::vector<std::string> words(1);
      for (const TextRun& run : t.label->Runs())
        for (char c : run.text) {
          if (c == ' ' || c == '\n' || c == '\t') {
            if (!words.back().empty()) words.emplace_back();
          } else {
            words.back() += c;
          }
        }
      if (words.back().empty()) words.pop_back();
      if (words.empty()) continue;
      // "N words..." up to the next entry's two spaces.
      const std::string key = fmt::format(" {} ", (i + 1) % 10);
      const size_t at = help.find(key);
      if (at == std::string_view::npos) continue;
      const size_t from = at + key.size(), end = help.find("  ", from);
      const std::string_view shown = help.substr(from, end == std::string_view::npos ? help.size() - from : end - from);
      std::string whole;
      bool ok = false;
      for (const std::string& w : words) {
        whole += (whole.empty() ? "" : " ") + w;
        ok = ok || shown == whole;
      }
      if (!ok)
        Report(PathOf(*t.object.Get()), fmt::format("the help line cuts its label \"{}\" to \"{}\"", whole, shown));
    }
  }
  front.SetPaintNotes(nullptr);
}

}  // namespace

void CheckScreen(Engine& engine, std::string_view screen, const ScreenSize& size, std::vector<ScreenFault>& out,
                 std::string* picture) {
  Checker checker(engine, screen, size, out);
  if (size.terminal) checker.Terminal(picture);
  else checker.Page(picture);
}

std::string FormatFault(const ScreenFault& fault) {
  return fmt::format("{} {} {}: {}", fault.screen, fault.size, fault.path, fault.what);
}

}  // namespace yg::screens
