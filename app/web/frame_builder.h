#pragma once
// FrameBuilder: what a page draws for one engine, as the changes since the last frame it built.
// It walks the live interface toolkit (every canvas's elements with a graphic, in drawing order)
// and the scene projected by the main camera (drawn below the toolkit): sprite renderers by
// sorting order, and objects without a sprite as marks chosen by what they carry (the
// terminal's glyph rules: the hero, enemies with their health and energy bars and shields,
// projectiles, jars, doors, path nodes; an enemy's coming blow as a cue beside it), flips them to the page's top-left origin and compares them with the items
// of the previous frame by id (marks where their MarkMotion draws them, lit while they flash; the
// screen's shake, hit-stop, death bursts and flying coins from the scenes' roots), with the frame's events: the hits its marks' HitFeedback kept and
// the sounds the mixers' sources played. Its storage is kept between frames: steady frames
// allocate nothing.

#include <string>
#include <string_view>
#include <vector>

#include "app/web/message_codec.h"
#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_value.h"

namespace yg {
class AudioMixer;
class Camera;
class Engine;
class HitFeedback;
class SceneObject;
class Screen;
class StrikeCue;
}  // namespace yg
namespace yg::terminal {
struct GlyphRule;
}

namespace yg::web {

// The side of a scene object's mark on the page, for a screen whose shorter side is `shorterSide`.
float MarkSide(const terminal::GlyphRule& rule, float shorterSide);

class FrameBuilder {
 public:
  // A number drawn at a screen point (engine pixels, bottom-left origin): the key that presses
  // the button there, for a page played with the keyboard.
  struct Badge {
    Vector2 screen;
    int number = 0;
  };
  // The badges the next frames draw (none by default); the list is copied.
  void SetBadges(const std::vector<Badge>& badges) { badges_ = badges; }
  // Builds the next frame of `engine` into `out` (changed items and removed ids only).
  void Build(Engine& engine, FrameMessage& out);
  // Forgets what was sent: the next frame carries everything (a page that connected again).
  void Reset();
  // The items of the last frame built, sorted by id.
  const std::vector<DrawItem>& Items() const { return previous_; }

 private:
  DrawItem& Next();
  // An effect drawn as a named box (a burst, a coin): its centre in screen pixels (y up), half its
  // side, its drawing order and colour.
  void AddEffect(const Screen& screen, Vector2 centre, float half, uint32_t order, uint32_t rgba,
                 std::string_view name);
  void AddSprites(Engine& engine, SceneObject& object, bool underHero);
  void AddMark(Engine& engine, SceneObject& object, const terminal::GlyphRule& rule, Camera& camera);
  void AddCue(const StrikeCue& cue, uint32_t order, float x, float top, float side);
  void AddToolkit(Engine& engine);
  void AddBadges(Engine& engine);
  // What a scene's root shows over the whole screen: its shake and hit-stop, death bursts and
  // coins flying to the gold counter.
  void AddScreenMotion(Engine& engine, SceneObject& root, FrameMessage& out);
  // The hits `feedback` kept, on the mark `target` (the last one ending its life when `lethal`).
  void AddHits(HitFeedback& feedback, uint32_t target, bool lethal);
  // The sounds the mixers' sources played since the last frame, and the mixers' volumes.
  void AddSounds(Engine& engine);

  std::vector<Badge> badges_;
  std::vector<DrawItem> current_;
  std::vector<DrawItem> previous_;
  std::vector<FrameEvent> events_;
  std::vector<Ref<AudioMixer>> mixers_;
  Ref<SharedValue<bool>> shake_, pause_;
  bool mixersFound_ = false;
  uint8_t music_ = 255, effects_ = 255;
  size_t used_ = 0;
  size_t effectItems_ = 0;
  uint32_t frame_ = 0;
};

}  // namespace yg::web
