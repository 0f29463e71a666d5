/*
 * Opens the map screen when the character rests at a node with a choice, and turns the chosen way
 * into an exit from that node. Check decides, both at the end of a movement and every late frame,
 * by comparing WaitingNode with the remembered openedAt. Choose closes the screen before it
 * triggers the exit. The open flag and openedAt are separate, so a closed screen still remembers
 * which node it has already served.
 */
#include "presentation/map_choice_screen.h"

#include <fmt/format.h>

#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "presentation/map_screen_hold.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "runmap/way_name.h"

namespace yg {

namespace {
// Searches the object and its descendants depth first; an inactive object ends its branch, so
// holds beneath it do not count.
bool HoldsBack(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  if (const auto* hold = object.GetComponent<MapScreenHold>(); hold && hold->Holding()) return true;
  for (const auto& child : object.Children())
    if (HoldsBack(*child)) return true;
  return false;
}

// A node whose owner is in no scene is not held back.
bool SceneHoldsBack(const PathNode& node) {
  const Scene* scene = node.Owner().GetScene();
  if (!scene) return false;
  for (const auto& root : scene->Roots())
    if (HoldsBack(*root)) return true;
  return false;
}
}  // namespace

void MapChoiceScreen::OnEnabled() {
  state_->subscription.Subscribe(choice.Get(), [this](const int& way) { Choose(way); });
  if (PathMovement* hero = movement.Get()) {
    // OnDisabled removes the listener from this remembered movement, whatever the field points to
    // by then.
    state_->followed = hero;
    state_->movementEnd = hero->OnMovementEnd.AddListener([this] { Check(); });
  }
}

void MapChoiceScreen::OnDisabled() {
  state_->subscription.Unsubscribe();
  if (PathMovement* hero = state_->followed.Get()) hero->OnMovementEnd.RemoveListener(state_->movementEnd);
  state_->followed = nullptr;
}

PathNode* MapChoiceScreen::OpenAt() const { return state_->open ? state_->openedAt.Get() : nullptr; }

PathNode* MapChoiceScreen::WaitingNode() const {
  const PathMovement* hero = movement.Get();
  PathNode* node = hero ? hero->currentNode.Get() : nullptr;
  // Requiring an outgoing node means Open always has at least one way to offer.
  if (!node || hero->IsMoving() || node->autoComplete || node->HasArea() || node->outgoingNodes.empty()) return nullptr;
  return node;
}

void MapChoiceScreen::Check() {
  PathNode* node = WaitingNode();
  // The character went on some other way, or its node went with its scene: the screen closes.
  if (state_->open && node != state_->openedAt.Get()) Close();
  if (!node) {
    // The next arrival opens anew, even on the same node.
    state_->openedAt = nullptr;
    return;
  }
  // After a choice openedAt still names this node, so checks made before the character sets off do
  // not reopen the screen. A held scene returns without recording the node, so the next Check
  // tries again.
  if (state_->openedAt.Get() == node || SceneHoldsBack(*node)) return;
  Open(*node);
}

void MapChoiceScreen::Open(PathNode& node) {
  state_->openedAt = &node;
  state_->open = true;
  const size_t count = node.outgoingNodes.size();
  if (count > ways.size() && !state_->warned) {
    state_->warned = true;
    LogWarning(fmt::format("{} way(s) onward but {} way button(s): the others cannot be taken", count, ways.size()));
  }
  // With 2 ways onward and 3 buttons, names 0 and 1 are written and name 2 keeps its old text,
  // while the way values below become true, true, false.
  for (size_t i = 0; i < wayNames.size() && i < count; ++i)
    if (SharedValue<std::string>* name = wayNames[i].Get()) name->SetValue(WayName(i));
  for (size_t i = 0; i < ways.size(); ++i)
    if (SharedValue<bool>* shown = ways[i].Get()) shown->SetValue(i < count);
  if (SharedValue<bool>* shown = mapShown.Get()) shown->SetValue(true);
  onOpen.Invoke();
}

std::string MapChoiceScreen::WayName(size_t way) const {
  // The qualifier is needed: plain WayName would find this member instead of the namespace's
  // function.
  return yg::WayName(playerNode.Get(), runMap.Get(), way, GetEngine().Texts());
}

void MapChoiceScreen::Close() {
  state_->open = false;
  if (SharedValue<bool>* shown = mapShown.Get()) shown->SetValue(false);
}

void MapChoiceScreen::Choose(int way) {
  PathNode* node = OpenAt();
  if (!node || way < 0 || static_cast<size_t>(way) >= node->outgoingNodes.size()) return;
  // The node was fetched first because OpenAt returns null from here on, which also makes a second
  // choice raised by an onChosen listener do nothing.
  Close();
  onChosen.Invoke(way);
  node->TriggerExit(way);
}

void MapChoiceScreen::Describe(KindBuilder<MapChoiceScreen>& k) {
  k.Field("movement", &MapChoiceScreen::movement);
  k.Field("mapShown", &MapChoiceScreen::mapShown);
  k.Field("ways", &MapChoiceScreen::ways);
  k.Field("wayNames", &MapChoiceScreen::wayNames);
  k.Field("playerNode", &MapChoiceScreen::playerNode);
  k.Field("runMap", &MapChoiceScreen::runMap);
  k.Field("choice", &MapChoiceScreen::choice);
  k.Field("onOpen", &MapChoiceScreen::onOpen);
  k.Field("onChosen", &MapChoiceScreen::onChosen);
  k.Op("Choose", &MapChoiceScreen::Choose);
  k.Op("Check", &MapChoiceScreen::Check);
}

}  // namespace yg
