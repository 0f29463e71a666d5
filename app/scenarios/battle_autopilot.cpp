/*
 * Chooses what the simulated player does in a battle and plays it as pointer input. Act is called
 * once a frame; it first plays out a queued gesture, and only when none is left does it decide
 * anew, in the order jar, guard, throw or strike. Decisions do not touch the input themselves:
 * Swipe and Tap fill a small gesture buffer that later calls of Act empty. Targets and wind-ups
 * are remembered between frames, so that reaction delays run from the moment something new was
 * seen.
 */
#include "app/scenarios/battle_autopilot.h"

#include <algorithm>

#include "app/scenarios/object_path.h"
#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/direction.h"
#include "combat/enemy_behaviour.h"
#include "combat/health.h"
#include "combat/hero_shield.h"
#include "combat/jar_area.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/reactive.h"

namespace yg::scenarios {

namespace {
constexpr std::array<Direction, 4> kStrokes = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};
constexpr float kStrokePixels = 320;  // well past the stroke length (a tenth of the screen's height)
constexpr float kFlickPixels = 60;    // past the drag threshold, short of a stroke

// Screen y grows upward here. Any other direction gives the zero vector, which would turn a swipe
// into a press in place.
Vector2 ScreenVector(Direction d) {
  switch (d) {
    case Direction::Up: return {0, 1};
    case Direction::Down: return {0, -1};
    case Direction::Right: return {1, 0};
    case Direction::Left: return {-1, 0};
    default: return {};
  }
}

// The direction an enemy's wind-up sign shows ("attack_left" ...), None while it shows none.
Direction SignDirection(const SceneObject& enemy) {
  const SceneObject* sign = enemy.Find("AttackSign");
  if (!sign || !sign->ActiveInHierarchy()) return Direction::None;
  const auto* sprite = sign->GetComponent<SpriteRenderer>();
  if (!sprite) return Direction::None;
  struct Sign {
    std::string_view sprite;
    Direction direction;
  };
  static constexpr Sign kSigns[] = {{"attack_up", Direction::Up},
                                    {"attack_down", Direction::Down},
                                    {"attack_right", Direction::Right},
                                    {"attack_left", Direction::Left}};
  for (const Sign& s : kSigns)
    if (sprite->sprite == s.sprite) return s.direction;
  return Direction::None;
}
}  // namespace

BattleAutopilot::BattleAutopilot(Engine& engine, const BattleWatch& watch, FightOptions options, Report report)
    : engine_(engine), watch_(watch), options_(options), report_(std::move(report)) {}

// Returns the first living enemy standing at an attack spot. `areaOut` is filled before the spots
// are searched, so it names an active, unfinished area even when the result is null; Act relies on
// that to find a waiting enemy there.
SceneObject* BattleAutopilot::FindTarget(BattleArea** areaOut) const {
  for (const Ref<BattleArea>& ref : watch_.Areas()) {
    BattleArea* area = ref.Get();
    if (!area || !area->Active() || area->IsComplete()) continue;
    if (areaOut) *areaOut = area;
    for (const Ref<BattleNode>& nodeRef : area->BattleNodes()) {
      BattleNode* node = nodeRef.Get();
      if (!node || node->nodeType != BattleNode::NodeType::Attack) continue;
      SceneObject* enemy = node->CurrentEnnemy();
      if (!enemy || !enemy->ActiveInHierarchy()) continue;
      const BattleMover* mover = enemy->GetComponent<BattleMover>();
      const Health* health = enemy->GetComponent<Health>();
      // Strike only once the enemy stands at the spot, and only while it lives.
      if (mover && mover->move.IsComplete() && health && health->IsAlive()) return enemy;
    }
  }
  return nullptr;
}

// Looks only at the enemy FindTarget picks, so a sign shown by another enemy is not noticed while
// that one is first.
SceneObject* BattleAutopilot::FindWindingUp() const {
  SceneObject* enemy = FindTarget(nullptr);
  return enemy && SignDirection(*enemy) != Direction::None ? enemy : nullptr;
}

// Searches the homes instead of the attack spots, for an enemy that is alive but has not been
// sent.
SceneObject* BattleAutopilot::FindWaiting(BattleArea* area) const {
  if (!area) return nullptr;
  for (const Ref<BattleNode>& nodeRef : area->BattleNodes()) {
    BattleNode* node = nodeRef.Get();
    if (!node || node->nodeType != BattleNode::NodeType::Ennemy) continue;
    SceneObject* enemy = node->CurrentEnnemy();
    const Health* health = enemy ? enemy->GetComponent<Health>() : nullptr;
    if (enemy && enemy->ActiveInHierarchy() && health && health->IsAlive()) return enemy;
  }
  return nullptr;
}

// A point behind the camera can still project into the screen's bounds, hence the test on z.
// `screen` is written whenever there is a camera, so callers must check the result before using
// it.
bool BattleAutopilot::OnScreen(const SceneObject& object, Vector2& screen) const {
  const Camera* camera = camera_.Get();
  if (!camera) return false;
  const Vector3 p = camera->WorldToScreenPoint(object.GetTransform().Position());
  const Screen& s = engine_.GetScreen();
  screen = Vector2(p.x, p.y);
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(s.width) && p.y < static_cast<float>(s.height);
}

// Replaces whatever gesture was queued. It takes moves + 2 steps and the buffer holds 8, so
// `moves` may be 6 at most. The last move already lies on `to`: from x 580 to 900 with 3 moves,
// they fall at about 687, 793 and 900, and the release follows at 900.
void BattleAutopilot::Swipe(Vector2 from, Vector2 to, int moves) {
  gestureLength_ = 0;
  gestureNext_ = 0;
  gesture_[gestureLength_++] = {PointerSample::Kind::Down, from};
  for (int i = 1; i <= moves; ++i)
    gesture_[gestureLength_++] = {PointerSample::Kind::Move,
                                  Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves))};
  gesture_[gestureLength_++] = {PointerSample::Kind::Up, to};
}

void BattleAutopilot::Tap(Vector2 at) {
  gestureLength_ = 0;
  gestureNext_ = 0;
  gesture_[gestureLength_++] = {PointerSample::Kind::Down, at};
  gesture_[gestureLength_++] = {PointerSample::Kind::Up, at};
}

// Returns true only when it has queued a flick, which uses up the frame's decision. Each wind-up
// gets at most one flick; once the sign is gone the memory is cleared, so the same enemy's next
// attack is treated as new.
bool BattleAutopilot::Guard() {
  SceneObject* enemy = FindWindingUp();
  if (!enemy) {
    windingUp_ = nullptr;
    guarded_ = false;
    return false;
  }
  const double now = engine_.GetTime().time;
  if (enemy != windingUp_.Get()) {
    windingUp_ = enemy;
    guarded_ = false;
    guardAt_ = now + options_.guardReaction;
  }
  // The flick comes late in the wind-up, so that the guard still stands when the blow lands.
  const EnemyBehaviour* behaviour = enemy->GetComponent<EnemyBehaviour>();
  // Stays 0 when there is no running wind-up timer, and then only the reaction delay counts. With
  // a wind-up of 2 s of which 1.6 have passed, 0.4 are left, which is within the default lead of
  // 0.5.
  const float windUpLeft =
      behaviour && !behaviour->beforeAttack.IsComplete() ? behaviour->timeBeforeAttack - behaviour->beforeAttack.Value() : 0;
  // Both conditions must hold: the reaction delay is over and the blow is near. The small margin
  // absorbs rounding, so a frame landing exactly on the planned time is not pushed to the next
  // one.
  if (guarded_ || now + 1e-6 < guardAt_ || windUpLeft > options_.guardLead) return false;
  // Set before the draw for a miss, so a flick to the wrong side is not corrected afterwards.
  guarded_ = true;
  // Face the shield toward where the blow comes from: against the attack's travel.
  Direction facing = InverseDirection(SignDirection(*enemy));
  if (GlobalRandom().Value() < options_.guardMissChance) {
    std::array<Direction, 3> wrong{};
    int n = 0;
    for (Direction d : kStrokes)
      if (d != facing) wrong[n++] = d;
    facing = wrong[GlobalRandom().Range(0, n)];
  }
  const Screen& s = engine_.GetScreen();
  // Starts in the middle of the lower half of the screen and does not depend on where the enemy
  // is.
  const Vector2 centre(static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.25f);
  Swipe(centre, centre + ScreenVector(facing) * kFlickPixels, 2);
  report_("autopilot: raises the shield " + std::string(DirectionName(facing)));
  return true;
}

// The chance is drawn only while projectiles are left, so an empty supply uses no random number.
// The throw itself is just a queued tap; this code does not change the count.
bool BattleAutopilot::Throw(SceneObject& at) {
  const auto* left = engine_.Assets().Find<SharedValue<int>>("ShurikenCount");
  if (!left || left->Value() <= 0 || GlobalRandom().Value() >= options_.throwChance) return false;
  Vector2 screen;
  if (!OnScreen(at, screen)) return false;
  Tap(screen);
  report_("autopilot: throws at " + ObjectPath(at));
  return true;
}

// At most one new decision per call, and none while a gesture is being played, so a swipe is not
// cut short by a later idea.
void BattleAutopilot::Act(SceneObject* hero) {
  if (!hero) return;
  Input& input = engine_.GetInput();
  if (gestureNext_ < gestureLength_) {
    // One step of the gesture under way per frame; a tap's press and release go together.
    const GestureStep step = gesture_[gestureNext_++];
    if (step.kind == PointerSample::Kind::Down) input.PointerDown(0, step.position);
    else if (step.kind == PointerSample::Kind::Move) input.PointerMove(0, step.position);
    else input.PointerUp(0, step.position);
    // Sees a press directly followed by a release, which is how Tap differs from Swipe, and
    // consumes both steps in this call.
    if (step.kind == PointerSample::Kind::Down && gestureNext_ < gestureLength_ &&
        gesture_[gestureNext_].kind == PointerSample::Kind::Up)
      input.PointerUp(0, gesture_[gestureNext_++].position);
    return;
  }
  // Looked up again whenever the reference is empty, for instance after the camera it pointed to
  // is gone.
  if (!camera_)
    if (SceneObject* c = hero->Find("Camera")) camera_ = c->GetComponent<Camera>();
  if (!shield_) shield_ = hero->GetComponent<HeroShield>();

  for (const Ref<JarArea>& ref : watch_.Jars()) {
    JarArea* jar = ref.Get();
    if (!jar || !jar->Active() || std::find(broken_.begin(), broken_.end(), jar) != broken_.end()) continue;
    // Noted before breaking, so the jar is skipped from then on even if it stays active.
    broken_.emplace_back(jar);
    report_("autopilot: breaks the jar");
    jar->BreakJar();
    return;
  }
  if (Guard()) return;

  BattleArea* area = nullptr;
  SceneObject* target = FindTarget(&area);
  const double now = engine_.GetTime().time;
  if (!target) {
    target_ = nullptr;
    // While nobody stands at a spot, a waiting enemy may take a projectile from afar (once a battle).
    if (area && std::find(thrownIn_.begin(), thrownIn_.end(), area) == thrownIn_.end())
      if (SceneObject* waiting = FindWaiting(area)) {
        // Noted even if Throw declines, so the chance is drawn once per area and not again every
        // frame.
        thrownIn_.emplace_back(area);
        Throw(*waiting);
      }
    return;
  }
  // A new target restarts the reaction delay. With the defaults, an enemy first seen at 10.0 s is
  // struck from 10.5 s on, then at intervals of at least 0.45 s.
  if (target != target_.Get()) {
    target_ = target;
    nextStrike_ = now + options_.reaction;
    Throw(*target);
    return;
  }
  if (now + 1e-6 < nextStrike_) return;
  Vector2 screen;
  // Leaves before the next strike time is moved, so an enemy outside the view is tried again at
  // the next frame.
  if (!OnScreen(*target, screen)) return;
  nextStrike_ = now + options_.strikeInterval;

  // Read the shields: a stroke is blocked by a shield facing against it.
  std::array<Direction, 4> open{}, guarded{};
  int openCount = 0, guardedCount = 0;
  const Damageable* damageable = target->GetComponent<Damageable>();
  // Sorts the four directions by whether the enemy would block them; an enemy without a Damageable
  // leaves all four open.
  for (Direction d : kStrokes) {
    if (damageable && damageable->TryProtect(d)) guarded[guardedCount++] = d;
    else open[openCount++] = d;
  }
  Direction stroke;
  // With no guarded side nothing is drawn here and the stroke is an open one. With all four
  // guarded the open list is empty, so a guarded one must be taken. In between, the misread chance
  // decides: at 0.15, about 15 of 100 strokes go into a shield.
  if (guardedCount > 0 && (openCount == 0 || GlobalRandom().Value() < options_.misreadChance))
    stroke = guarded[GlobalRandom().Range(0, guardedCount)];
  else
    stroke = open[GlobalRandom().Range(0, openCount)];
  // A swipe in the stroke's direction that ends on the enemy: the release aims the sword there.
  Swipe(screen - ScreenVector(stroke) * kStrokePixels, screen, 3);
}

}  // namespace yg::scenarios
