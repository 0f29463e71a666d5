#pragma once
// Area: a set of tiles on an integer grid that counts the Areables entering it and may place
// each on its nearest free tile.

#include <string>
#include <string_view>
#include <vector>

#include "combat/areable.h"
#include "combat/tile.h"
#include "foundation/collider_observer.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class Area : public ColliderObserver<Areable> {
 public:
  static constexpr std::string_view kKindName = "Area";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Area>& k);

  // The area's tiles; their array order breaks ties in lookups and placement.
  std::vector<Ref<Tile>> tiles;
  // Places each object that enters on the nearest free tile.
  bool autoAssignTile = false;
  // The number of objects in the area after each change.
  IntSignal onAreablesCountChanged;

  // The objects in the area, in order of entry.
  const std::vector<Ref<Areable>>& Areables() const { return state_->areables; }

  // Lists `areable` (once) and removes it again when it is destroyed; nothing for nullptr.
  void Add(Areable* areable);
  // Unlists `areable`; nothing when it is nullptr or not listed.
  void Remove(Areable* areable);
  // With autoAssignTile, stands `areable` on the free tile nearest to it (earlier tile on equal
  // distances), or on no tile when none is free.
  void AutoAssign(Areable* areable);
  // The first free tile at `gridPosition`, in array order; false and nullptr when none.
  bool TryGetTile(const Vector3Int& gridPosition, Tile*& tile) const;
  // The first free tile whose tag is `tag`, in array order; false and nullptr when none.
  bool TryGetTile(const std::string& tag, Tile*& tile) const;

  // Notifies the object, adds it and auto-assigns it.
  void Notify(Areable& areable) override;

  // Becomes the area of each of its tiles.
  void OnCreated() override;
  // Stops listening for the destruction of the objects still listed.
  void OnDestroyed() override;

 private:
  template <typename Match>
  bool FindFree(Match match, Tile*& tile) const;

  // The objects listed and their destroy subscriptions belong to this area: a template copy
  // starts with none.
  struct State {
    std::vector<Ref<Areable>> areables;
    std::vector<CallbackId> destroyIds;  // parallel to areables
  };
  RunState<State> state_;
};

}  // namespace yg
