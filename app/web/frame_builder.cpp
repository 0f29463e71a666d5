/*
 * Turns the engine's state into one frame message that carries only what differs from the frame
 * before. Build walks the loaded scenes, the canvases, the badges and the mixers; the Add methods
 * turn them into draw items in current_ and events in events_. The items are then sorted by id and
 * merged against previous_, so an item's id has to stay the same from frame to frame and its depth
 * travels apart, in `order`. Engine screen coordinates grow upward and the message's grow
 * downward, which is why each Add method that places items flips y. The item lists keep their
 * storage between frames, and used_ tells how much of current_ belongs to this one.
 */
#include "app/web/frame_builder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "app/terminal/glyph_rules.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/math/det_math.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "platform/audio/audio_mixer.h"
#include "presentation/death_bursts.h"
#include "presentation/gold_flight.h"
#include "presentation/hit_feedback.h"
#include "presentation/hit_stop.h"
#include "presentation/mark_look.h"
#include "presentation/mark_motion.h"
#include "presentation/screen_shake.h"
#include "presentation/strike_cue.h"

namespace yg::web {

namespace {

// Maps 0..1 to a byte, clamping first so that values outside the range cannot wrap: 0.5 gives
// 127.5, which rounds to 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
// Packs a colour as red, green, blue, alpha from the top byte down; opaque red is 0xff0000ff.
// `alpha` scales the colour's own alpha before the clamp.
uint32_t Rgba(const Color& c, float alpha) {
  return static_cast<uint32_t>(Channel(c.r)) << 24 | static_cast<uint32_t>(Channel(c.g)) << 16 |
         static_cast<uint32_t>(Channel(c.b)) << 8 | Channel(c.a * alpha);
}
// The limit keeps far-off positions inside 16 bits, where a plain cast could wrap them round to
// the other side of the screen.
int16_t Pixel(float v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32000L, 32000L)); }

// Sprites and toolkit graphics take their component's id; a mark and its bars and shields take
// the object's id with a tag in the top bits.
enum : uint32_t { kTagMark = 1, kTagHealth = 2, kTagEnergy = 3, kTagShield = 4 };  // shields: 4..7
// Bursts and flying coins take ids of their own below the tags, far above any component's.
constexpr uint32_t kEffectIds = 0x1FFFF000u;
// Keeps the low 29 bits of the object's id and puts the tag in the top three, so one object can
// own several items: object 5 with tag 2 becomes 0x40000005. Tags must stay within 1..7.
uint32_t TaggedId(uint64_t objectId, uint32_t tag) {
  return (static_cast<uint32_t>(objectId) & 0x1FFFFFFFu) | tag << 29;
}

// A mark's side as a share of the screen's shorter side, by what it shows.
float MarkShare(const terminal::GlyphRule& rule) {
  // Roles with a size of their own return here; Plain leaves the switch and is sized by its
  // priority below.
  switch (rule.role) {
    case terminal::MarkRole::Hero:
    case terminal::MarkRole::Enemy: return 0.11f;
    case terminal::MarkRole::Door: return 0.09f;
    case terminal::MarkRole::Projectile: return 0.04f;
    case terminal::MarkRole::Plain: break;
  }
  return rule.priority <= 10 ? 0.025f : 0.06f;  // path nodes are dots; jars and the rest are middling
}

// Adds a full alpha byte to a 24-bit colour: 0x5fd75f becomes 0x5fd75fff.
uint32_t RgbaOf(uint32_t rgb) { return rgb << 8 | 0xffu; }

// UTF-8 of one code point.
void AssignGlyph(std::string& out, char32_t c) {
  // Each branch puts the length marker in the first byte and six bits in each byte after it.
  // U+2694 takes the three-byte branch and gives E2 9A 94.
  out.clear();
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Sprites draw first (order below 2^31, by sorting order), then canvases by sort order and element.
constexpr uint32_t kToolkitBase = 0x80000000u;
// The layer fills bits 20 to 30 and the index the 20 below, so the sorting order outweighs the
// index. Sorting order 0 with index 3 gives 0x40000003; the largest result is 0x7fffffff, just
// under kToolkitBase. Values outside either range are clamped, so they share the end position.
uint32_t SpriteOrder(int sortingOrder, size_t index) {
  const int64_t layer = std::clamp<int64_t>(sortingOrder, -1024, 1023) + 1024;
  return static_cast<uint32_t>((layer << 20) | std::min<size_t>(index, 0xFFFFF));
}

// Cuts the segment from `a` to `b` to the rectangle (Liang-Barsky); false when none of it is inside.
bool ClipSegment(const Rect& clip, Vector2& a, Vector2& b) {
  float t0 = 0, t1 = 1;
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float p[4] = {-dx, dx, -dy, dy};
  const float q[4] = {a.x - clip.x, clip.XMax() - a.x, a.y - clip.y, clip.YMax() - a.y};
  // Each pass handles one edge: left, right, bottom, top. A negative p means the segment enters
  // across that edge and raises t0; a positive one means it leaves and lowers t1. For a clip of
  // 0..10 on both axes and a segment from (-5, 5) to (15, 5), t0 becomes 5/20 = 0.25 and t1 15/20
  // = 0.75, which leaves (0, 5) to (10, 5).
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: there is no crossing to compute, and dividing by p would be a
    // division by zero. The segment is either wholly outside or not limited by this edge.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const float t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const Vector2 start = a;
  a = {start.x + dx * t0, start.y + dy * t0};
  b = {start.x + dx * t1, start.y + dy * t1};
  return true;
}

}  // namespace

// On a 400 by 800 screen a hero's mark is 0.11 * 400 = 44 pixels wide.
float MarkSide(const terminal::GlyphRule& rule, float shorterSide) { return MarkShare(rule) * shorterSide; }

// With nothing to compare against, the next Build lists all its items as changed and none as
// removed, and its frame number is 1 again.
void FrameBuilder::Reset() {
  previous_.clear();
  frame_ = 0;
}

// Hands out the next slot of current_, reusing items of earlier frames. Only the fields set here
// are reset: id, kind, order, position, size and colour still hold old values, so the caller must
// fill them all. Growing the list can move its items, so a returned reference must not be used
// after another call to Next.
DrawItem& FrameBuilder::Next() {
  if (used_ == current_.size()) current_.emplace_back();
  DrawItem& item = current_[used_++];
  item.flags = 0;
  item.fill = 255;
  item.align = 0;
  item.fontSize = 0;
  item.text.clear();
  return item;
}

// Walks the object and its children depth first, giving each a sprite, a mark or nothing. An
// inactive object ends the walk for its whole subtree. `underHero` stays true for everything below
// a hero's mark.
void FrameBuilder::AddSprites(Engine& engine, SceneObject& object, bool underHero) {
  if (!object.ActiveInHierarchy()) {
    // A mark switched off by its last hit (an enemy's death) still shows that hit.
    if (HitFeedback* feedback = object.GetComponent<HitFeedback>()) {
      const Health* health = object.GetComponent<Health>();
      AddHits(*feedback, TaggedId(object.InstanceId(), kTagMark), health && !health->IsAlive());
    }
    return;
  }
  const Screen& screen = engine.GetScreen();
  Camera* camera = screen.MainCamera();
  auto* sprite = object.GetComponent<SpriteRenderer>();
  // An attack sign with a strike cue is drawn as its enemy's cue, not as a sprite.
  const bool drawsSprite = sprite && sprite->IsActiveAndEnabled() && !sprite->sprite.empty() &&
                           !object.GetComponent<StrikeCue>();
  if (drawsSprite && camera) {
    const Transform& t = object.GetTransform();
    const Vector3 p = t.Position();
    const Vector3 s = t.LossyScale();
    const Vector3 centre = camera->WorldToScreenPoint(p);
    // A point at or behind the camera has no usable screen position.
    if (centre.z > 0) {
      // Along the sprite's own axes: one facing the camera (a backdrop under it) has both sides.
      const Vector3 right = camera->WorldToScreenPoint(p + t.Right() * (std::fabs(s.x) * 0.5f));
      const Vector3 up = camera->WorldToScreenPoint(p + t.Up() * (std::fabs(s.y) * 0.5f));
      // Half sizes are measured on the screen, as the distance from the projected centre to the
      // projected middle of an edge, so perspective and rotation are already in them.
      float halfW = det::Hypot(right.x - centre.x, right.y - centre.y);
      float halfH = det::Hypot(up.x - centre.x, up.y - centre.y);
      // A sprite lying in the ground plane, seen from above, has no height on the screen: square it.
      if (halfH < 1) halfH = halfW;
      if (halfW < 1) halfW = halfH;
      DrawItem& item = Next();
      item.id = static_cast<uint32_t>(sprite->InstanceId());
      item.kind = ItemKind::Sprite;
      // used_ grows with each item, so within one layer a sprite met later in the walk draws above
      // an earlier one.
      item.order = SpriteOrder(sprite->sortingOrder, used_);
      item.x = Pixel(centre.x - halfW);
      // The item's y is its top edge counted from the top: on a 600 pixel screen a centre at 500
      // with half height 20 gives 600 - 520 = 80.
      item.y = Pixel(static_cast<float>(screen.height) - (centre.y + halfH));
      item.w = Pixel(halfW * 2);
      item.h = Pixel(halfH * 2);
      item.rgba = Rgba(sprite->color, 1);
      if (sprite->flipX) item.flags |= kFlagFlipX;
      item.text.assign(sprite->sprite);
    }
  }
  // An object gets a sprite or a mark, not both: the glyph rules are asked only when no sprite is
  // to be drawn.
  const terminal::GlyphRule* rule = drawsSprite ? nullptr : terminal::MatchGlyphRule(object);
  // What the hero holds (the sword) is part of the hero.
  if (rule && underHero && rule->role == terminal::MarkRole::Projectile) rule = nullptr;
  if (rule && camera) AddMark(engine, object, *rule, *camera);
  const bool hero = underHero || (rule && rule->role == terminal::MarkRole::Hero);
  for (const auto& child : object.Children()) AddSprites(engine, *child, hero);
}

// Emits the mark and, for a hero or an enemy, what surrounds it. The mark's item comes first, then
// the health bar; an enemy also gets its energy bar, shield plates and strike cue. All of them
// share the mark's motion offset and take their order from the mark's.
void FrameBuilder::AddMark(Engine& engine, SceneObject& object, const terminal::GlyphRule& rule, Camera& camera) {
  const Screen& screen = engine.GetScreen();
  const Vector3 position = object.GetTransform().Position();
  const Vector3 centre = camera.WorldToScreenPoint(position);
  if (centre.z <= 0) return;
  const float side = MarkSide(rule, static_cast<float>(std::min(screen.width, screen.height)));
  const float x = centre.x - side * 0.5f;
  const float top = static_cast<float>(screen.height) - centre.y - side * 0.5f;
  // The mark, its bars, shields and cue are drawn where its motion puts them.
  float dx = 0, dy = 0;
  const MarkMotion* motion = object.GetComponent<MarkMotion>();
  if (motion && motion->Moving()) {
    const Vector3 moved = camera.WorldToScreenPoint(position + motion->Offset());
    if (moved.z > 0) {
      dx = moved.x - centre.x;
      // Reversed against dx because the page's y grows downward: a mark that moves up gets a
      // negative dy.
      dy = centre.y - moved.y;
    }
  }
  const uint64_t id = object.InstanceId();
  // Marks draw above the scene's sprites of the same layer, by priority.
  const uint32_t order = SpriteOrder(0, 0x80000 + static_cast<size_t>(rule.priority) * 0x100 + used_ % 0x100);
  // Remembered as an index because the bars and plates below call Next, which can move the items
  // and leave `mark` dangling.
  const size_t markIndex = used_;
  DrawItem& mark = Next();
  mark.id = TaggedId(id, kTagMark);
  mark.kind = ItemKind::Mark;
  mark.order = order;
  mark.x = Pixel(x + dx);
  mark.y = Pixel(top + dy);
  mark.w = Pixel(side);
  mark.h = Pixel(side);
  mark.rgba = RgbaOf(rule.colour);
  if (motion && motion->FlashAmount() > 0) mark.flags |= kFlagFlash;
  char32_t glyph = rule.glyph;
  MarkLook* look = object.GetComponent<MarkLook>();
  if (look) {
    // A look overrides only what it sets: a zero glyph keeps the rule's glyph, and a colour with
    // zero alpha keeps the rule's colour.
    if (const char32_t g = look->Glyph()) glyph = g;
    if (look->colour.a > 0) mark.rgba = RgbaOf(terminal::LookColour(look->colour));
  }
  if (glyph == U'\0') {
    const std::string& name = object.Name();
    // With no glyph from either source, the mark shows the first letter of the object's name, or a
    // question mark when the name is empty. The cast to unsigned char matters: toupper is
    // undefined for negative values other than EOF.
    glyph = name.empty() ? U'?' : static_cast<char32_t>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  AssignGlyph(mark.text, glyph);
  if (HitFeedback* feedback = object.GetComponent<HitFeedback>()) AddHits(*feedback, mark.id, false);
  // The art of its pose follows the glyph after a line break.
  const std::string_view art = look ? look->Sprite() : rule.art;
  if (!art.empty()) {
    mark.text += '\n';
    mark.text.append(art);
  }

  const bool hero = rule.role == terminal::MarkRole::Hero;
  const bool enemy = rule.role == terminal::MarkRole::Enemy;
  if (!hero && !enemy) return;
  const float barHeight = std::max(4.0f, side * 0.12f);
  // Bars stack under the mark by row. For a side of 100 a bar is 12 high; row 0 starts 6 below the
  // mark and row 1 starts 6 + 15.6 = 21.6 below it.
  auto bar = [&](uint32_t tag, float value, uint32_t rgb, int row) {
    DrawItem& item = Next();
    item.id = TaggedId(id, tag);
    item.kind = ItemKind::Box;
    item.order = order + 1;
    item.x = Pixel(x + dx);
    item.y = Pixel(top + dy + side + barHeight * 0.5f + row * barHeight * 1.3f);
    item.w = Pixel(side);
    item.h = Pixel(barHeight);
    item.rgba = RgbaOf(rgb);
    item.fill = Channel(value);
    item.text.assign("bar_fill");
  };
  // A maximum of zero or less shows an empty bar without asking for a ratio.
  if (const Health* h = object.GetComponent<Health>())
    bar(kTagHealth, h->MaxHealth() > 0 ? h->GetHealthRatio() : 0, hero ? 0x5fd75f : 0xff5f5f, 0);
  if (!enemy) return;
  if (const BattleMover* b = object.GetComponent<BattleMover>()) {
    bar(kTagEnergy, b->FilledEnergy(), 0xffd700, 1);
    // Standing at an attack spot, alive: it can be struck (the page rings it).
    const Health* h = object.GetComponent<Health>();
    const BattleNode* at = b->CurrentNode();
    if (at && at->nodeType == BattleNode::NodeType::Attack && b->move.IsComplete() && h && h->IsAlive())
      current_[markIndex].flags |= kFlagInteractable;
  }
  if (const Damageable* d = object.GetComponent<Damageable>())
    for (const Shield& shield : d->Shields()) {
      // This number picks three things at once: the tag that makes the plate's id, the plate's
      // orientation (below 2 lies across) and the entry in kShieldArt. Renumbering the directions
      // means changing all three together.
      int side_ = -1;
      switch (shield.direction) {
        case Direction::Up: side_ = 0; break;
        case Direction::Down: side_ = 1; break;
        case Direction::Right: side_ = 2; break;
        case Direction::Left: side_ = 3; break;
        default: break;
      }
      if (side_ < 0) continue;
      // A plate on the guarded side of the mark.
      const float thick = side * 0.14f;
      DrawItem& item = Next();
      item.id = TaggedId(id, kTagShield + static_cast<uint32_t>(side_));
      item.kind = ItemKind::Box;
      item.order = order + 1;
      const bool across = side_ < 2;
      // Leaves a gap of 0.3 of the plate's thickness. For a side of 100 the plate is 14 thick: the
      // right one starts 104.2 from the mark's left edge, the left one at -18.2, so both stand 4.2
      // clear of the mark.
      item.x = Pixel(dx + (across ? x : side_ == 2 ? x + side + thick * 0.3f : x - thick * 1.3f));
      item.y = Pixel(dy + (!across ? top : side_ == 0 ? top - thick * 1.3f : top + side + thick * 0.3f));
      item.w = Pixel(across ? side : thick);
      item.h = Pixel(across ? thick : side);
      item.rgba = RgbaOf(0x87afff);
      static constexpr std::string_view kShieldArt[] = {"shield_up", "shield_down", "shield_right", "shield_left"};
      item.text.assign(kShieldArt[side_]);
    }
  if (const StrikeCue* cue = StrikeCue::ShownBy(object)) AddCue(*cue, order, x + dx, top + dy, side);
}

// Places the cue beside the mark on the side it names; any other direction draws nothing. For a
// mark 100 wide the cue is 95 wide and its centre lies 115 from the mark's centre.
void FrameBuilder::AddCue(const StrikeCue& cue, uint32_t order, float x, float top, float side) {
  const Direction from = cue.Side();
  float dx = 0, dy = 0;  // page directions: y grows downward
  switch (from) {
    case Direction::Up: dy = -1; break;
    case Direction::Down: dy = 1; break;
    case Direction::Right: dx = 1; break;
    case Direction::Left: dx = -1; break;
    default: return;
  }
  // A cue about the enemy's mark's size, clear of its shield plate on that side (toward the hero
  // it may touch the hero's mark at the nearest attack spot, never cover it).
  const float size = side * 0.95f;
  const float distance = side * 1.15f;
  const float cx = x + side * 0.5f + dx * distance, cy = top + side * 0.5f + dy * distance;
  DrawItem& item = Next();
  item.id = static_cast<uint32_t>(cue.InstanceId());  // a component's id, as sprites take
  item.kind = ItemKind::Cue;
  item.order = order + 2;
  item.x = Pixel(cx - size * 0.5f);
  item.y = Pixel(cy - size * 0.5f);
  item.w = Pixel(size);
  item.h = Pixel(size);
  const Color& c = cue.colour;
  item.rgba = Rgba(c, 1);
  // A cue reuses general fields for its own data: `align` holds the direction's number, `fill` the
  // progress and `fontSize` the countdown. Whatever reads the message has to go by the item's kind
  // first.
  item.align = static_cast<uint8_t>(from);
  item.fill = Channel(cue.Progress());
  item.fontSize = static_cast<uint16_t>(cue.Countdown());
  item.text.assign(cue.glyph);
}

// Turns each visible canvas element into a line, a text or a box, in the order the canvases and
// their elements are listed.
void FrameBuilder::AddToolkit(Engine& engine) {
  const float screenHeight = static_cast<float>(engine.GetScreen().height);
  uint32_t order = kToolkitBase;
  for (Canvas* canvas : engine.Ui().Canvases()) {
    for (const UiElement& e : canvas->Elements()) {
      // Counted before the element can be skipped, so hiding one element does not shift the order
      // of those after it.
      ++order;
      if (!e.graphic || !e.graphic->IsActiveAndEnabled() || e.alpha <= 0) continue;
      Rect r = canvas->CanvasToScreen(e.worldRect);
      // A thin image turned about the view axis is a line (the map's connections).
      const Quaternion& q = e.object->GetTransform().LocalRotation();
      // Recovers the angle from the quaternion of a turn about z, where z is the sine and w the
      // cosine of half the angle; hence the factor of two.
      const float turn = 2.0f * det::Atan2(q.z, q.w);
      // A line must be turned by more than about 1.1 degrees from level and be over three times as
      // wide as it is high. A half turn has a sine near zero and so stays a box.
      const bool line = e.image && std::fabs(det::Sin(turn)) > 0.02f && e.worldRect.height * 3.0f < e.worldRect.width;
      const Vector2 half = Vector2{det::Cos(turn), det::Sin(turn)} * (r.width * 0.5f);
      // The ends lie half the width from the centre along the turned axis: a 100 wide image turned
      // by 90 degrees runs from 50 below its centre to 50 above.
      Vector2 from = r.Center() - half, to = r.Center() + half;
      // What a mask hides is not sent: boxes are cut to it, lines clipped, texts shown whole or not.
      if (e.clipped) {
        const Rect clip = canvas->CanvasToScreen(e.clip);
        if (line) {
          if (!ClipSegment(clip, from, to)) continue;
        } else if (e.text) {
          // One pixel of slack on each side keeps a text that only just crosses the mask's edge.
          if (r.x < clip.x - 1 || r.y < clip.y - 1 || r.XMax() > clip.XMax() + 1 || r.YMax() > clip.YMax() + 1) continue;
        } else {
          const float x0 = std::max(r.x, clip.x), y0 = std::max(r.y, clip.y);
          const float x1 = std::min(r.XMax(), clip.XMax()), y1 = std::min(r.YMax(), clip.YMax());
          if (x1 <= x0 || y1 <= y0) continue;
          r = Rect::MinMaxRect(x0, y0, x1, y1);
        }
      }
      // Taken only after the last `continue`: a slot claimed earlier and then skipped would stay
      // in the frame with stale contents.
      DrawItem& item = Next();
      item.id = static_cast<uint32_t>(e.graphic->InstanceId());
      item.order = order;
      item.x = Pixel(r.x);
      item.y = Pixel(screenHeight - (r.y + r.height));
      item.w = Pixel(r.width);
      item.h = Pixel(r.height);
      item.rgba = Rgba(e.graphic->GetColor(), e.alpha);
      if (e.selectable) {
        item.flags |= kFlagInteractable;
        const auto state = e.selectable->CurrentState();
        if (state == Selectable::State::Pressed) item.flags |= kFlagPressed;
        // Either reason is enough: the control's own state, or the element's `interactable` being
        // off.
        if (state == Selectable::State::Disabled || !e.interactable) item.flags |= kFlagDisabled;
      }
      if (line) {
        item.kind = ItemKind::Line;
        // A line is stored as its start and a signed step to its end, not as a box, with the
        // thickness in fontSize. On a 100 pixel high screen, (10, 20) to (40, 60) becomes x 10, y
        // 80, w 30, h -40, which ends at y 40.
        item.x = Pixel(from.x);
        item.y = Pixel(screenHeight - from.y);
        item.w = Pixel(to.x - from.x);
        item.h = Pixel(from.y - to.y);
        item.fontSize = static_cast<uint16_t>(std::clamp(r.height, 1.0f, 4000.0f));
        item.flags &= static_cast<uint8_t>(~kFlagInteractable);
      } else if (e.text) {
        item.kind = ItemKind::Text;
        item.align = static_cast<uint8_t>(e.text->alignment);
        // The font size is scaled to screen pixels and limited so that it fits the 16-bit field
        // and is at least 1.
        item.fontSize = static_cast<uint16_t>(std::clamp(e.text->FontSize() * canvas->ScaleFactor(), 1.0f, 4000.0f));
        item.text.assign(e.text->PlainText());
      } else {
        item.kind = ItemKind::Box;
        // A graphic without an image keeps the full fill and empty text that Next gave the item.
        if (e.image) {
          item.fill = Channel(e.image->FillAmount());
          item.text.assign(e.image->sprite);
          // An icon with its own label over it (a map node's glyph) needs no symbol guessed for it.
          for (const auto& child : e.object->Children())
            if (child->ActiveSelf() && child->GetComponent<Text>()) item.flags |= kFlagLabelled;
        }
      }
    }
  }
}

// Moves the pending hits into this frame's events, aimed at the item with id `target`. The
// component's list is cleared even when the limit of 255 events was reached, so hits beyond it are
// dropped, not sent a frame later.
void FrameBuilder::AddHits(HitFeedback& feedback, uint32_t target, bool lethal) {
  const auto hits = feedback.Hits();
  for (size_t i = 0; i < hits.size() && events_.size() < 255; ++i) {
    const HitFeedback::Hit& c = hits[i];
    FrameEvent& event = events_.emplace_back();
    // The kind is carried over by number, so the two enums must keep matching values.
    event.kind = static_cast<EventKind>(c.kind);
    // Only the last hit of the list is marked lethal, since the earlier ones did not end the
    // fight.
    event.flags = static_cast<uint8_t>((c.big ? kEventBig : 0) | (lethal && i + 1 == hits.size() ? kEventLethal : 0));
    event.target = target;
    event.amount = static_cast<int16_t>(std::clamp(c.amount, -32000, 32000));
    event.volume = 255;
    event.name.clear();
  }
  feedback.ClearHits();
}

void FrameBuilder::AddSounds(Engine& engine) {
  // The search through the assets is done on the first call only; later frames go through the kept
  // references, which are checked for null before each use.
  if (!mixersFound_) {
    mixers_.clear();
    for (AudioMixer* mixer : engine.Assets().FindAll<AudioMixer>()) mixers_.emplace_back(mixer);
    // The settings big hits follow on the page (preferences of the settings screen).
    shake_ = engine.Assets().Find<SharedValue<bool>>("ScreenShake");
    pause_ = engine.Assets().Find<SharedValue<bool>>("HitPause");
    mixersFound_ = true;
  }
  for (const Ref<AudioMixer>& ref : mixers_) {
    AudioMixer* mixer = ref.Get();
    if (!mixer) continue;
    float volume = 0;
    // When the mixer does not supply the value, music_ keeps what it last held.
    if (mixer->GetFloat("MusicVolume", volume)) music_ = Channel(volume);
    if (mixer->GetFloat("EffectsVolume", volume)) effects_ = Channel(volume);
    for (const SoundPlay& play : mixer->Plays()) {
      // Hits are collected earlier in Build and share this limit, so they take their places before
      // sounds do. Plays left over are discarded by ClearPlays below.
      if (events_.size() == 255) break;
      FrameEvent& event = events_.emplace_back();
      event.kind = EventKind::Sound;
      event.flags = static_cast<uint8_t>((play.loop ? kEventLoop : 0) | (play.stop ? kEventStop : 0) |
                                       (play.Group() == "MusicVolume" ? kEventMusic : 0));
      event.target = 0;
      event.amount = 0;
      event.volume = Channel(play.volume);
      event.name.assign(play.Clip());
    }
    mixer->ClearPlays();
  }
}

// Adds what a root object's effect components show this frame. Shake offsets are shares of the
// screen's shorter side: 0.02 on a 400 pixel side moves the picture by 8 pixels.
void FrameBuilder::AddScreenMotion(Engine& engine, SceneObject& root, FrameMessage& out) {
  const Screen& screen = engine.GetScreen();
  const float shorter = static_cast<float>(std::min(screen.width, screen.height));
  if (const ScreenShake* shake = root.GetComponent<ScreenShake>(); shake && shake->Shaking()) {
    const Vector2 offset = shake->Offset();
    out.shakeX = Pixel(offset.x * shorter);
    out.shakeY = Pixel(-offset.y * shorter);
  }
  if (const HitStop* stop = root.GetComponent<HitStop>(); stop && stop->Holding()) out.feedback |= kFeedbackHeld;
  Camera* camera = screen.MainCamera();
  if (const DeathBursts* bursts = root.GetComponent<DeathBursts>(); bursts && camera) {
    for (size_t k = 0; k < DeathBursts::kPool; ++k) {
      const DeathBursts::Ring& b = bursts->Bursts()[k];
      if (!b.Live()) continue;
      const Vector3 centre = camera->WorldToScreenPoint(b.at);
      // A second point, one radius to the side in the world, gives the ring's radius in pixels at
      // its distance from the camera.
      const Vector3 rim = camera->WorldToScreenPoint(b.at + Vector3::right * bursts->radius);
      if (centre.z <= 0) continue;
      const float t = b.Progress();
      // Grows from 0.3 of the full radius to all of it as the clip's value goes from 0 to 1, and
      // is at least 2 pixels. The colour's alpha falls as the progress rises.
      const float r = std::max(2.0f, det::Hypot(rim.x - centre.x, rim.y - centre.y) * (0.3f + 0.7f * b.clip.Value()));
      AddEffect(screen, {centre.x, centre.y}, r, SpriteOrder(1023, 0xFFF00 + k), 0xffffff00u | Channel(1.0f - t),
                "burst");
    }
  }
  // Coins fly over the scene and under the interface: they sink into the counter's box.
  if (const GoldFlight* gold = root.GetComponent<GoldFlight>()) {
    for (size_t k = 0; k < GoldFlight::kPool; ++k) {
      const GoldFlight::Coin& c = gold->Coins()[k];
      if (!c.Flying()) continue;
      const Vector2 p = c.Position();
      const float half = std::max(2.0f, c.size * 0.5f);
      // A coin's position is used as screen pixels, without projection. Its order starts 0x80
      // above the bursts', so coins draw over them while there are no more than 0x80 bursts.
      AddEffect(screen, p, half, SpriteOrder(1023, 0xFFF80 + k), 0xffffffffu, "coin");
    }
  }
}

void FrameBuilder::AddEffect(const Screen& screen, Vector2 centre, float half, uint32_t order, uint32_t rgba,
                             std::string_view name) {
  DrawItem& item = Next();
  // Ids are numbered in the order effects are added, from zero in each Build, so an id belongs to
  // a place in the frame and not to one burst or coin. The mask leaves room for 256 distinct ids.
  item.id = kEffectIds + static_cast<uint32_t>(effectItems_++ & 0xFF);
  item.kind = ItemKind::Box;
  item.order = order;
  item.x = Pixel(centre.x - half);
  item.y = Pixel(static_cast<float>(screen.height) - centre.y - half);
  item.w = Pixel(half * 2);
  item.h = Pixel(half * 2);
  item.rgba = rgba;
  item.text.assign(name);
}

void FrameBuilder::AddBadges(Engine& engine) {
  const Screen& screen = engine.GetScreen();
  const float side = 0.05f * static_cast<float>(std::min(screen.width, screen.height));
  for (const Badge& b : badges_) {
    DrawItem& item = Next();
    // Ids and orders above everything the toolkit has.
    item.id = 0xFFFFFF00u + static_cast<uint32_t>(b.number & 0xFF);
    item.kind = ItemKind::Text;
    item.order = 0xFFFFFF00u + static_cast<uint32_t>(b.number & 0xFF);
    item.x = Pixel(b.screen.x - side * 0.5f);
    item.y = Pixel(static_cast<float>(screen.height) - b.screen.y - side * 0.5f);
    item.w = Pixel(side);
    item.h = Pixel(side);
    item.rgba = 0xffd75fffu;
    item.align = 4;  // middle centre
    item.fontSize = static_cast<uint16_t>(std::clamp(side * 0.8f, 1.0f, 4000.0f));
    // Only the last digit is shown: badge 12 reads "2".
    AssignGlyph(item.text, static_cast<char32_t>(U'0' + b.number % 10));
  }
}

// Collects, sorts, compares and then keeps the frame. The order matters: the merge needs both
// lists sorted by id, and the swap at the end must wait until `out` has copied what it needs.
void FrameBuilder::Build(Engine& engine, FrameMessage& out) {
  used_ = 0;
  effectItems_ = 0;
  events_.clear();
  out.feedback = 0;
  out.shakeX = out.shakeY = 0;
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i) {
    Scene& scene = scenes.GetSceneAt(i);
    if (!scene.IsLoaded()) continue;
    for (const auto& root : scene.Roots()) {
      // An inactive root is still passed on, because AddSprites reports the last hits of a mark
      // that was switched off; its screen motion is skipped.
      AddSprites(engine, *root, false);
      if (root->ActiveInHierarchy()) AddScreenMotion(engine, *root, out);
    }
  }
  AddToolkit(engine);
  AddBadges(engine);
  AddSounds(engine);
  // Only the first used_ items belong to this frame; those after them are spare storage and must
  // stay out of the sort.
  std::sort(current_.begin(), current_.begin() + static_cast<std::ptrdiff_t>(used_),
            [](const DrawItem& a, const DrawItem& b) { return a.id < b.id; });

  out.frame = ++frame_;
  out.width = static_cast<uint16_t>(std::clamp(engine.GetScreen().width, 0, 65535));
  out.height = static_cast<uint16_t>(std::clamp(engine.GetScreen().height, 0, 65535));
  out.changed.clear();
  out.removed.clear();
  out.events.clear();
  for (const FrameEvent& event : events_) out.events.push_back(event);
  out.musicVolume = music_;
  out.effectsVolume = effects_;
  const SharedValue<bool>* shake = shake_.Get();
  const SharedValue<bool>* pause = pause_.Get();
  // A setting that was not found counts as switched on. The bits are added with |= because
  // AddScreenMotion may already have set the held flag.
  out.feedback |= static_cast<uint8_t>((!shake || shake->Value() ? kFeedbackShake : 0) |
                                      (!pause || pause->Value() ? kFeedbackPause : 0));
  size_t i = 0, j = 0;
  // Walks both sorted lists together. An id only in the current list is new, one only in the
  // previous list is gone, and one in both is sent only if the item differs. Previous ids 1, 2, 4
  // against current 2, 3, 4, where 4 has moved, give removed 1 and changed 3 and 4.
  while (i < used_ || j < previous_.size()) {
    if (j == previous_.size() || (i < used_ && current_[i].id < previous_[j].id)) {
      out.changed.push_back(current_[i++]);
    } else if (i == used_ || previous_[j].id < current_[i].id) {
      out.removed.push_back(previous_[j++].id);
    } else {
      if (!(current_[i] == previous_[j])) out.changed.push_back(current_[i]);
      ++i;
      ++j;
    }
  }
  // Keep the current items as the previous ones without giving up either list's storage.
  if (previous_.size() < used_) previous_.resize(used_);
  // The swap leaves older items in current_ as spare slots, which is why Next has to reset what it
  // hands out. The final resize drops entries beyond this frame's count, so the next merge does
  // not meet them.
  for (size_t k = 0; k < used_; ++k) std::swap(previous_[k], current_[k]);
  previous_.resize(used_);
}

}  // namespace yg::web
