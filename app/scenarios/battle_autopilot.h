#pragma once
// BattleAutopilot: plays the player's part of a battle headless, through the same pointer
// input a person gives the battle layer (the event system's reports, one gesture step a frame):
//   - a long swipe ending on the enemy at an attack spot strikes it in the swipe's direction
//     (read against its shields, now and then misread), every strike interval after a
//     reaction delay;
//   - a short flick raises the shield toward the side an enemy's wind-up sign shows, after a
//     reaction delay (now and then toward the wrong side);
//   - a tap on an enemy throws a projectile at it (full damage from afar, half when close),
//     now and then, while projectiles are left.
// A jar it stands at is broken directly.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/scenarios/battle_watch.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/math.h"

namespace yg {
class BattleArea;
class Camera;
class HeroShield;
class JarArea;
}  // namespace yg

namespace yg::scenarios {

struct FightOptions {
  float reaction = 0.5f;        // seconds between an enemy arriving and the first stroke
  float strikeInterval = 0.45f;  // seconds between strokes
  float misreadChance = 0.15f;   // chance of a stroke into a guarded direction, when there is one
  float guardReaction = 0.35f;   // seconds at least between a wind-up sign appearing and the flick
  float guardLead = 0.5f;        // the flick comes once the wind-up has at most this long to go
  float guardMissChance = 0.2f;  // chance of a flick toward the wrong side
  float throwChance = 0.3f;      // chance of a throw at an enemy that just arrived, or at one waiting
};

class BattleAutopilot {
 public:
  using Report = std::function<void(const std::string&)>;
  BattleAutopilot(Engine& engine, const BattleWatch& watch, FightOptions options, Report report);

  // Takes this frame's decision, after the frame; `hero` is the character's object (its
  // children hold the camera and the sword). What it decides is played at the next frame.
  void Act(SceneObject* hero);
  // Whether a gesture of the finger is under way or about to be played.
  bool Gesturing() const { return gestureNext_ < gestureLength_; }

 private:
  struct GestureStep {
    PointerSample::Kind kind;
    Vector2 position;
  };
  SceneObject* FindTarget(BattleArea** area) const;
  SceneObject* FindWindingUp() const;
  SceneObject* FindWaiting(BattleArea* area) const;
  bool OnScreen(const SceneObject& object, Vector2& screen) const;
  void Swipe(Vector2 from, Vector2 to, int moves);
  void Tap(Vector2 at);
  bool Guard();
  bool Throw(SceneObject& at);

  Engine& engine_;
  const BattleWatch& watch_;
  FightOptions options_;
  Report report_;
  Ref<Camera> camera_;
  Ref<HeroShield> shield_;
  std::array<GestureStep, 8> gesture_{};
  size_t gestureLength_ = 0, gestureNext_ = 0;
  Ref<SceneObject> target_;
  double nextStrike_ = 0;
  Ref<SceneObject> windingUp_;
  double guardAt_ = 0;
  bool guarded_ = false;
  std::vector<Ref<JarArea>> broken_;
  std::vector<Ref<BattleArea>> thrownIn_;
};

}  // namespace yg::scenarios
