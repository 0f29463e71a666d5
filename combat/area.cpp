/*
 * Keeps a list of the objects inside and hands out free tiles from its own set. Notify drives an
 * entry: the object is listed, the new count is raised, then a tile may be chosen. Each listed
 * object carries a destroy subscription that leads back to Remove, so the object list and the id
 * list must change together, index by index.
 */
#include "combat/area.h"

#include <algorithm>
#include <iterator>

#include "platform/reflect.h"

namespace yg {

void Area::OnCreated() {
  for (const Ref<Tile>& tile : tiles)
    if (Tile* t = tile.Get()) t->SetArea(this);
}

void Area::OnDestroyed() {
  std::vector<Ref<Areable>>& areables = state_->areables;
  std::vector<CallbackId>& destroyIds = state_->destroyIds;
  for (size_t i = 0; i < areables.size(); ++i)
    if (Areable* a = areables[i].Get()) a->destroyCallback.RemoveListener(destroyIds[i]);
  areables.clear();
  destroyIds.clear();
}

void Area::Add(Areable* areable) {
  std::vector<Ref<Areable>>& areables = state_->areables;
  // A repeated entry stops here, so an object has one subscription and the count isn't raised
  // again.
  if (!areable || std::find(areables.begin(), areables.end(), areable) != areables.end()) return;
  areables.emplace_back(areable);
  // The handle keeps a destroyed area from being called back.
  state_->destroyIds.push_back(areable->destroyCallback.AddListener([self = Ref<Area>(this)](Areable* const& a) {
    if (Area* area = self.Get()) area->Remove(a);
  }));
  onAreablesCountChanged.Invoke(static_cast<int>(areables.size()));
}

void Area::Remove(Areable* areable) {
  if (!areable) return;
  std::vector<Ref<Areable>>& areables = state_->areables;
  std::vector<CallbackId>& destroyIds = state_->destroyIds;
  const auto it = std::find(areables.begin(), areables.end(), areable);
  if (it == areables.end()) return;
  const auto index = static_cast<size_t>(std::distance(areables.begin(), it));
  // Copied out before the erase, since the id is still needed for the unsubscribe at the end.
  const CallbackId id = destroyIds[index];
  areables.erase(it);
  destroyIds.erase(destroyIds.begin() + static_cast<std::ptrdiff_t>(index));
  // Both lists are already shortened, so listeners that read Areables() see the same count they
  // are given.
  onAreablesCountChanged.Invoke(static_cast<int>(areables.size()));
  areable->destroyCallback.RemoveListener(id);
}

void Area::AutoAssign(Areable* areable) {
  if (!autoAssignTile || !areable) return;
  const Vector3 position = areable->GetTransform().Position();
  Tile* nearest = nullptr;
  float best = 0;
  for (const Ref<Tile>& tile : tiles) {
    Tile* t = tile.Get();
    if (!t || !t->Free()) continue;
    const float distance = Vector3::Distance(position, t->GetTransform().Position());
    // Strict comparison keeps the earlier tile on a tie: distances 3, 2, 2 pick the second tile.
    if (!nearest || distance < best) {
      nearest = t;
      best = distance;
    }
  }
  // With no free tile, nearest is still nullptr and the object gives up the tile it held.
  areable->SetTile(nearest);
}

template <typename Match>
bool Area::FindFree(Match match, Tile*& tile) const {
  // Cleared first so a failed search can't leave the caller's old pointer in place.
  tile = nullptr;
  for (const Ref<Tile>& ref : tiles) {
    Tile* t = ref.Get();
    if (t && t->Free() && match(*t)) {
      tile = t;
      return true;
    }
  }
  return false;
}

bool Area::TryGetTile(const Vector3Int& gridPosition, Tile*& tile) const {
  return FindFree([&](const Tile& t) { return t.gridPosition == gridPosition; }, tile);
}

bool Area::TryGetTile(const std::string& tag, Tile*& tile) const {
  return FindFree([&](const Tile& t) { return t.tag == tag; }, tile);
}

void Area::Notify(Areable& areable) {
  ColliderObserver<Areable>::Notify(areable);
  // An object already listed is skipped here but still goes through AutoAssign again.
  Add(&areable);
  AutoAssign(&areable);
}

void Area::Describe(KindBuilder<Area>& k) {
  k.Base<ColliderObserver<>>();
  k.Field("tiles", &Area::tiles);
  k.Field("autoAssignTile", &Area::autoAssignTile);
  k.Field("onAreablesCountChanged", &Area::onAreablesCountChanged);
  k.Op("Add", &Area::Add);
  k.Op("Remove", &Area::Remove);
  k.Op("AutoAssign", &Area::AutoAssign);
}

}  // namespace yg
