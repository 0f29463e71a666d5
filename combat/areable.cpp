/*
 * Moves an object between tiles, keeping each tile's free flag in step with who stands on it. The
 * move methods look up a tile through the current one and finish in SetTile, which also turns the
 * object through SetTarget.
 */
#include "combat/areable.h"

#include "platform/reflect.h"

namespace yg {

Transform* Areable::Target() const {
  SceneObject* target = state_->target.Get();
  return target ? &target->GetTransform() : nullptr;
}

void Areable::SetTile(Tile* tile) {
  // Freeing comes before taking, so setting the same tile again ends with it taken.
  if (Tile* current = state_->tile.Get()) current->SetFree(true);
  state_->previousTile = state_->tile;
  state_->tile = tile;
  if (!tile) return;
  tile->SetFree(false);
  SetTarget(&tile->GetTransform());
}

void Areable::SetTarget(Transform* target) {
  state_->target = target ? &target->Owner() : nullptr;
  // Turned before the signal, so listeners see the new facing; a null target keeps the old
  // rotation but is still raised.
  if (target) GetTransform().SetRotation(Quaternion::LookRotation(-target->Forward()));
  onTargetChanged.Invoke(target);
}

void Areable::MoveForward(int steps) {
  Tile* current = state_->tile.Get();
  if (!current) return;
  Tile* next = nullptr;
  if (current->TryGetTile(Vector3Int(0, 0, steps), next)) SetTile(next);
  else onTileUnavailable.Invoke();
}

void Areable::MovePreviousTarget() {
  // SetTile records the tile being left, so repeated calls alternate: from B with previous A, to
  // A, then back to B.
  if (Tile* previous = state_->previousTile.Get()) SetTile(previous);
}

void Areable::MoveToTileTag(const std::string& tag) {
  bool tileAvailable = false;
  MoveToTileTag(tag, tileAvailable);
}

void Areable::MoveToTileTag(const std::string& tag, bool& tileAvailable) {
  tileAvailable = false;
  Tile* current = state_->tile.Get();
  if (!current) return;
  Tile* next = nullptr;
  tileAvailable = current->TryGetTile(tag, next);
  if (tileAvailable) SetTile(next);
  else onTileUnavailable.Invoke();
}

void Areable::OnDestroyed() {
  if (Tile* current = state_->tile.Get()) current->SetFree(true);
  destroyCallback.Invoke(this);
}

void Areable::Describe(KindBuilder<Areable>& k) {
  k.Base<Observable>();
  k.Field("onTargetChanged", &Areable::onTargetChanged);
  k.Field("onTileUnavailable", &Areable::onTileUnavailable);
  k.Op("SetTile", &Areable::SetTile);
  k.Op("MoveForward", &Areable::MoveForward);
  k.Op("MovePreviousTarget", &Areable::MovePreviousTarget);
  // The name is overloaded, so a lambda selects the version without the result flag.
  k.Call<std::string>("MoveToTileTag", [](Areable& a, const std::string& tag) { a.MoveToTileTag(tag); });
}

}  // namespace yg
