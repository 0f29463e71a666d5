#include "combat/areable.h"

#include "platform/reflect.h"

namespace yg {

Areable::Areable(const Areable& other)
    : Observable(other),
      onTargetChanged(other.onTargetChanged),
      onTileUnavailable(other.onTileUnavailable),
      destroyCallback(other.destroyCallback) {}

Transform* Areable::Target() const {
  SceneObject* target = target_.Get();
  return target ? &target->GetTransform() : nullptr;
}

void Areable::SetTile(Tile* tile) {
  if (Tile* current = tile_.Get()) current->SetFree(true);
  previousTile_ = tile_;
  tile_ = tile;
  if (!tile) return;
  tile->SetFree(false);
  SetTarget(&tile->GetTransform());
}

void Areable::SetTarget(Transform* target) {
  target_ = target ? &target->Owner() : nullptr;
  if (target) GetTransform().SetRotation(Quaternion::LookRotation(-target->Forward()));
  onTargetChanged.Invoke(target);
}

void Areable::MoveForward(int steps) {
  Tile* current = tile_.Get();
  if (!current) return;
  Tile* next = nullptr;
  if (current->TryGetTile(Vector3Int(0, 0, steps), next)) SetTile(next);
  else onTileUnavailable.Invoke();
}

void Areable::MovePreviousTarget() {
  if (Tile* previous = previousTile_.Get()) SetTile(previous);
}

void Areable::MoveToTileTag(const std::string& tag) {
  bool tileAvailable = false;
  MoveToTileTag(tag, tileAvailable);
}

void Areable::MoveToTileTag(const std::string& tag, bool& tileAvailable) {
  tileAvailable = false;
  Tile* current = tile_.Get();
  if (!current) return;
  Tile* next = nullptr;
  tileAvailable = current->TryGetTile(tag, next);
  if (tileAvailable) SetTile(next);
  else onTileUnavailable.Invoke();
}

void Areable::OnDestroyed() {
  if (Tile* current = tile_.Get()) current->SetFree(true);
  destroyCallback.Invoke(this);
}

void Areable::Describe(KindBuilder<Areable>& k) {
  k.Base<Observable>();
  k.Field("onTargetChanged", &Areable::onTargetChanged);
  k.Field("onTileUnavailable", &Areable::onTileUnavailable);
  k.Op("SetTile", &Areable::SetTile);
  k.Op("MoveForward", &Areable::MoveForward);
  k.Op("MovePreviousTarget", &Areable::MovePreviousTarget);
  k.Call<std::string>("MoveToTileTag", [](Areable& a, const std::string& tag) { a.MoveToTileTag(tag); });
}

}  // namespace yg
