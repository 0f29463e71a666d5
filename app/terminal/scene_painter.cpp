/*
 * Paints the loaded scenes into a grid of character cells. Paint forgets the previous picture's
 * findings, walks every active root with Collect to gather marks, the hero's position, the
 * ground's look and the shake, then draws from back to front: ground, marks by priority, bursts,
 * coins. World positions go through Project to screen pixels and from there through the cell
 * mapping to a column and row. The marks outlive the call, so Hero and NearestEnemy answer for the
 * last Paint.
 */
#include "app/terminal/scene_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/math/det_math.h"
#include "platform/render.h"
#include "presentation/backdrop_look.h"
#include "presentation/death_bursts.h"
#include "presentation/gold_flight.h"
#include "presentation/hit_feedback.h"
#include "presentation/hit_stop.h"
#include "presentation/mark_look.h"
#include "presentation/mark_motion.h"
#include "presentation/screen_shake.h"
#include "presentation/strike_cue.h"

namespace yg::terminal {

namespace {
// The view without a camera: world units shown from the bottom to the top of the screen, and
// where the hero stands, as a share of the height from the bottom.
constexpr float kViewUnits = 24.0f;
constexpr float kHeroHeight = 0.25f;
constexpr int kBarCells = 4;

// The first code point of UTF-8 text (U'!' for none).
char32_t FirstGlyph(const std::string& text) {
  if (text.empty()) return U'!';
  // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up would
  // then widen with their high bits set.
  const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[i])); };
  // The lead byte's high bits give the length, and each following byte adds six bits. The arrow
  // U+21D0 is stored as E2 87 90: 0x2 << 12, 0x07 << 6 and 0x10 join to 0x21D0. A sequence cut
  // short, or a lead byte of no known form, gives the exclamation mark.
  const char32_t c = b(0);
  if (c < 0x80) return c;
  if ((c & 0xE0) == 0xC0 && text.size() >= 2) return (c & 0x1F) << 6 | (b(1) & 0x3F);
  if ((c & 0xF0) == 0xE0 && text.size() >= 3) return (c & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
  if ((c & 0xF8) == 0xF0 && text.size() >= 4)
    return (c & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
  return U'!';
}

Rgb RgbOf(const Color& c) {
  // Clamping first keeps a channel above 1 from spilling into its neighbour's bits. Red 1, green
  // 0.5, blue 0 becomes 255, 128, 0, that is 0xFF8000.
  const auto channel = [](float v) { return static_cast<Rgb>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
}

}  // namespace

// Sets the limit on marks: Collect adds none once the capacity is used up, so painting never makes
// the vector grow.
ScenePainter::ScenePainter() { marks_.reserve(512); }

const SceneMark* ScenePainter::Hero() const {
  for (const SceneMark& m : marks_)
    if (m.rule->role == MarkRole::Hero) return &m;
  return nullptr;
}

const SceneMark* ScenePainter::NearestEnemy(Vector2 from) const {
  const SceneMark* best = nullptr;
  float bestDistance = 0;
  for (const SceneMark& m : marks_) {
    // A health of exactly 0 leaves an enemy out, while -1, an enemy without a Health component,
    // still counts. Distance is taken from where the enemy stands, not from where its motion draws
    // it.
    if (m.rule->role != MarkRole::Enemy || !m.visible || m.health == 0.0f) continue;
    const float d = (m.screen - from).SqrMagnitude();
    if (!best || d < bestDistance) {
      best = &m;
      bestDistance = d;
    }
  }
  return best;
}

// Works depth first, a parent before its children. An inactive object ends the walk for its whole
// subtree, whereas an object without a rule only adds no mark and its children are still visited.
void ScenePainter::Collect(SceneObject& object, bool underHero) {
  if (!object.ActiveInHierarchy()) return;
  if (const BackdropLook* look = object.GetComponent<BackdropLook>(); look && look->IsActiveAndEnabled() && !backdrop_)
    backdrop_ = look;
  const GlyphRule* rule = MatchGlyphRule(object);
  // What the hero holds (the sword) is part of the hero.
  if (rule && !(underHero && rule->role == MarkRole::Projectile)) {
    SceneMark m;
    m.object = &object;
    m.rule = rule;
    m.world = object.GetTransform().Position();
    m.glyph = rule->glyph;
    // A rule with a zero glyph asks for the object's initial: an object named "goblin" is drawn as
    // G.
    if (m.glyph == U'\0') {
      const std::string& name = object.Name();
      m.glyph = name.empty() ? U'?' : static_cast<char32_t>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    m.colour = rule->colour;
    if (const MarkMotion* motion = object.GetComponent<MarkMotion>(); motion && motion->Moving()) {
      m.offset = motion->Offset();
      m.flash = motion->FlashAmount() > 0;
    }
    if (const MarkLook* look = object.GetComponent<MarkLook>()) {
      // The object's own look wins over the rule, but glyph and colour separately: a zero glyph or
      // an alpha of 0 leaves the rule's choice standing.
      if (const char32_t g = look->Glyph()) m.glyph = g;
      if (look->colour.a > 0) m.colour = LookColour(look->colour);
    }
    if (rule->role == MarkRole::Hero)
      if (HitFeedback* feedback = object.GetComponent<HitFeedback>()) {
        // Hits are cleared once read, so each one counts in a single Paint, and those that come in
        // between two paints are gathered by the next.
        for (const HitFeedback::Hit& hit : feedback->Hits()) heavyHit_ |= hit.big && hit.kind == HitFeedback::Kind::Taken;
        feedback->ClearHits();
      }
    if (rule->role == MarkRole::Enemy) {
      // A maximum of zero gives 0 rather than a ratio, so the bar is drawn empty and NearestEnemy
      // passes the enemy over.
      if (const Health* h = object.GetComponent<Health>()) m.health = h->MaxHealth() > 0 ? h->GetHealthRatio() : 0;
      if (const BattleMover* b = object.GetComponent<BattleMover>()) m.energy = b->FilledEnergy();
      if (const Damageable* d = object.GetComponent<Damageable>())
        for (const Shield& s : d->Shields()) {
          switch (s.direction) {
            case Direction::Up: m.shields |= 1; break;
            case Direction::Down: m.shields |= 2; break;
            case Direction::Right: m.shields |= 4; break;
            case Direction::Left: m.shields |= 8; break;
            default: break;
          }
        }
      if (const StrikeCue* cue = StrikeCue::ShownBy(object)) {
        m.cueSide = cue->Side();
        m.cueCount = cue->Countdown();
        m.cueGlyph = FirstGlyph(cue->glyph);
        m.cueColour = RgbOf(cue->colour);
      }
    }
    if (rule->role == MarkRole::Hero)
      if (const Health* h = object.GetComponent<Health>()) m.health = h->MaxHealth() > 0 ? h->GetHealthRatio() : 0;
    // The first hero found fixes the centre of the view without a camera, and does so even when
    // the list of marks is full.
    if (rule->role == MarkRole::Hero && !haveHero_) {
      haveHero_ = true;
      heroPosition_ = m.world;
    }
    m.order = static_cast<int>(marks_.size());
    if (marks_.size() < marks_.capacity()) marks_.push_back(m);
  }
  // Passed down to all descendants, so a projectile at any depth under the hero is left out, while
  // the same object elsewhere gets its own mark.
  const bool hero = underHero || (rule && rule->role == MarkRole::Hero);
  for (const auto& child : object.Children()) Collect(*child, hero);
}

// Returns false only for a point not in front of the camera, and then leaves screen unchanged;
// Paint relies on that for moved marks. Without a camera the result depends on heroPosition_, so
// Collect must have run first.
bool ScenePainter::Project(Engine& engine, const CellMapping& map, const Vector3& world, Vector2& screen) const {
  if (Camera* camera = engine.GetScreen().MainCamera()) {
    const Vector3 p = camera->WorldToScreenPoint(world);
    if (p.z <= 0) return false;
    screen = {p.x, p.y};
    return true;
  }
  const float width = static_cast<float>(engine.GetScreen().width);
  const float height = static_cast<float>(engine.GetScreen().height);
  // Pixels per world unit. On a 640 by 480 screen this is 20, so an object 3 units right of the
  // hero and 2 ahead lands at x 320 + 60 = 380 and y 120 + 40 = 160. Height above the ground plays
  // no part.
  const float scale = height / kViewUnits;
  screen = {width * 0.5f + (world.x - heroPosition_.x) * scale,
            height * kHeroHeight + (world.z - heroPosition_.z) * scale};
  (void)map;
  return true;
}

void ScenePainter::PaintCue(const SceneMark& m, int col, int row, CellGrid& grid) {
  if (m.cueSide == Direction::None) return;
  CellStyle s;
  s.fg = 0x000000;
  s.bg = m.cueColour;
  s.hasFg = true;
  s.hasBg = true;
  s.bold = true;
  s.reverse = false;
  // The glyph, the arrow and the countdown read outward from the enemy (past its shield plate);
  // once the blow comes the countdown is the glyph again.
  const char32_t count = m.cueCount > 0 ? static_cast<char32_t>(U'0' + std::min(m.cueCount, 9)) : m.cueGlyph;
  // Nothing is put in the cell next to the enemy, which belongs to the shield. For an enemy in
  // column 10 struck from the left, the arrow goes to column 8, the glyph to 7 and the countdown
  // to 6. The countdown is capped at 9 because it has one cell.
  switch (m.cueSide) {
    case Direction::Left:
      grid.Put(col - 2, row, U'⇐', s);
      grid.Put(col - 3, row, m.cueGlyph, s);
      grid.Put(col - 4, row, count, s);
      break;
    case Direction::Right:
      grid.Put(col + 2, row, U'⇒', s);
      grid.Put(col + 3, row, m.cueGlyph, s);
      grid.Put(col + 4, row, count, s);
      break;
    case Direction::Up:
      grid.Put(col - 1, row - 2, m.cueGlyph, s);
      grid.Put(col, row - 2, U'⇑', s);
      grid.Put(col + 1, row - 2, count, s);
      break;
    case Direction::Down:
      grid.Put(col - 1, row + 2, m.cueGlyph, s);
      grid.Put(col, row + 2, U'⇓', s);
      grid.Put(col + 1, row + 2, count, s);
      break;
    default: break;
  }
}

// Looks only at components on the roots themselves; a HitStop deeper in the hierarchy has no
// effect here.
bool ScenePainter::Holding(Engine& engine) {
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots())
      if (const HitStop* stop = root->GetComponent<HitStop>(); stop && root->ActiveInHierarchy() && stop->Holding())
        return true;
  }
  return false;
}

void ScenePainter::PaintGround(const BackdropLook& look, CellGrid& grid) {
  CellStyle ground, path;
  ground.bg = LookColour(look.ground);
  path.bg = LookColour(look.path);
  ground.hasBg = path.hasBg = true;
  // The path's edges are shares of the grid's width, with the right one excluded. In 80 columns,
  // 0.25 to 0.75 covers columns 20 to 59. Every cell is filled, so this has to run before anything
  // else is drawn.
  const int from = static_cast<int>(std::lround(look.pathFrom * static_cast<float>(grid.Cols())));
  const int to = static_cast<int>(std::lround(look.pathTo * static_cast<float>(grid.Cols())));
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col) grid.Put(col, row, U' ', col >= from && col < to ? path : ground);
}

void ScenePainter::PaintBursts(Engine& engine, const CellMapping& map, CellGrid& grid) const {
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots()) {
      const DeathBursts* bursts = root->GetComponent<DeathBursts>();
      if (!bursts || !root->ActiveInHierarchy()) continue;
      for (const DeathBursts::Ring& b : bursts->Bursts()) {
        if (!b.Live()) continue;
        Vector2 centre, rim;
        // Projecting a second point one radius to the side turns the world radius into pixels at
        // that depth. The ring is skipped when either point cannot be projected. It starts at 0.3
        // of this radius and reaches all of it when the clip's value is 1.
        if (!Project(engine, map, b.at, centre) || !Project(engine, map, b.at + Vector3::right * bursts->radius, rim))
          continue;
        // A ring of stars growing from the spot: eight points, nearest cells.
        const float r = (rim - centre).Magnitude() * (0.3f + 0.7f * b.clip.Value());
        // Added after the radius is measured: shaking the centre alone beforehand would distort
        // the ring's size.
        centre += shake_;
        CellStyle star;
        star.fg = b.Progress() < 0.5f ? 0xffd75f : 0xff8c1a;
        star.hasFg = true;
        star.bold = true;
        for (int k = 0; k < 8; ++k) {
          // Steps of an eighth of a turn. Even steps fall on the axes and get the star, odd ones
          // on the diagonals and get the dot.
          const float a = static_cast<float>(k) * 0.785398f;
          int col = 0, row = 0;
          map.CellOf({centre.x + det::Cos(a) * r, centre.y + det::Sin(a) * r}, col, row);
          if (grid.Contains(col, row)) grid.Put(col, row, k % 2 ? U'·' : U'*', star);
        }
      }
    }
  }
}

void ScenePainter::PaintCoins(Engine& engine, const CellMapping& map, CellGrid& grid) const {
  SceneManager& scenes = engine.Scenes();
  CellStyle coin;
  coin.fg = 0xffd700;
  coin.hasFg = true;
  coin.bold = true;
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots()) {
      const GoldFlight* gold = root->GetComponent<GoldFlight>();
      if (!gold || !root->ActiveInHierarchy()) continue;
      for (const GoldFlight::Coin& c : gold->Coins()) {
        if (!c.Flying()) continue;
        int col = 0, row = 0;
        // A coin's position goes to the mapping as it is, with neither projection nor shake,
        // unlike those of marks and bursts.
        map.CellOf(c.Position(), col, row);
        if (grid.Contains(col, row)) grid.Put(col, row, U'$', coin);
      }
    }
  }
}

void ScenePainter::Paint(Engine& engine, const CellMapping& map, CellGrid& grid) {
  marks_.clear();
  haveHero_ = false;
  heavyHit_ = false;
  heroPosition_ = Vector3::zero;
  shake_ = {0, 0};
  backdrop_ = nullptr;
  SceneManager& scenes = engine.Scenes();
  const float shorter = static_cast<float>(std::min(engine.GetScreen().width, engine.GetScreen().height));
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots()) {
      Collect(*root, false);
      // The offset is a share of the shorter screen side: 0.01 on a 640 by 480 screen moves the
      // picture 4.8 pixels. When several roots shake, the last one visited counts; offsets are not
      // added up.
      if (const ScreenShake* shake = root->GetComponent<ScreenShake>();
          shake && root->ActiveInHierarchy() && shake->Shaking())
        shake_ = shake->Offset() * shorter;
    }
  }
  if (backdrop_) PaintGround(*backdrop_, grid);
  // By priority, ties in hierarchy order (std::sort needs no buffer, unlike a stable sort).
  std::sort(marks_.begin(), marks_.end(), [](const SceneMark& a, const SceneMark& b) {
    // Lower priorities are painted first, so a higher one ends on top in a shared cell. No two
    // marks have the same order, which makes the result the same on every run.
    return a.rule->priority != b.rule->priority ? a.rule->priority < b.rule->priority : a.order < b.order;
  });
  for (SceneMark& m : marks_) {
    // Waits until all roots are collected, because the view without a camera needs the hero's
    // position, wherever in the walk it turned up.
    m.visible = Project(engine, map, m.world, m.screen);
    if (!m.visible) continue;
    m.screen += shake_;
    m.drawn = m.screen;
    if (m.offset != Vector3::zero && Project(engine, map, m.world + m.offset, m.drawn)) m.drawn += shake_;
    int col = 0, row = 0;
    map.CellOf(m.screen, col, row);
    // The standing place decides whether a mark is shown at all; one outside the grid is dropped
    // even if its motion would bring it inside.
    if (!grid.Contains(col, row)) {
      m.visible = false;
      continue;
    }
    int drawnCol = col, drawnRow = row;
    map.CellOf(m.drawn, drawnCol, drawnRow);
    // The reverse case is kept: a mark standing inside whose motion leads outside is drawn where
    // it stands.
    if (!grid.Contains(drawnCol, drawnRow)) {
      drawnCol = col;
      drawnRow = row;
      m.drawn = m.screen;
    }
    CellStyle s;
    s.fg = m.colour;
    s.hasFg = true;
    s.bold = m.rule->role == MarkRole::Hero || m.rule->role == MarkRole::Enemy;
    s.reverse = m.flash;
    // A cue on the right stands where the bars begin: they move past it.
    const int barCol = drawnCol + 2 + (m.cueSide == Direction::Right ? 3 : 0);
    auto bar = [&](int r, float value, Rgb colour) {
      if (value < 0) return;
      CellStyle b;
      b.fg = colour;
      b.hasFg = true;
      // Rounds to the nearest cell: 0.6 of four cells is 2.4, so two are full. A value below 0.125
      // shows no full cell, though it may be above zero.
      const int filled = static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * kBarCells));
      for (int k = 0; k < kBarCells; ++k) grid.Put(barCol + k, r, k < filled ? U'█' : U'░', b);
    };
    if (m.rule->role == MarkRole::Hero) bar(drawnRow, m.health, 0x5fd75f);
    if (m.rule->role != MarkRole::Enemy) {
      grid.Put(drawnCol, drawnRow, m.glyph, s);
      continue;
    }
    CellStyle shield;
    shield.fg = 0x87afff;
    shield.hasFg = true;
    if (m.shields & 1) grid.Put(drawnCol, drawnRow - 1, U'▲', shield);
    if (m.shields & 2) grid.Put(drawnCol, drawnRow + 1, U'▼', shield);
    if (m.shields & 4) grid.Put(drawnCol + 1, drawnRow, U'▶', shield);
    if (m.shields & 8) grid.Put(drawnCol - 1, drawnRow, U'◀', shield);
    bar(drawnRow, m.health, 0xff5f5f);
    bar(drawnRow + 1, m.energy, 0xffd700);
    PaintCue(m, drawnCol, drawnRow, grid);
    grid.Put(drawnCol, drawnRow, m.glyph, s);
  }
  // Both come after the marks so that they cover them, and use the shake found earlier in this
  // call or, for coins, none.
  PaintBursts(engine, map, grid);
  PaintCoins(engine, map, grid);
}

}  // namespace yg::terminal
