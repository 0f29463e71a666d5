#pragma once
// Areable: an object that areas count and that stands on, and steps between, their tiles.

#include <string>
#include <string_view>

#include "combat/tile.h"
#include "foundation/observable.h"
#include "platform/engine/run_state.h"
#include "platform/engine/scene_object.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class Areable : public Observable {
 public:
  static constexpr std::string_view kKindName = "Areable";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Areable>& k);

  // Raised with the new target each time the object faces a new one.
  TransformSignal onTargetChanged;
  // Raised when a requested move finds no free tile.
  Signal<> onTileUnavailable;
  // Run with the object when it is destroyed; each area it is in registers its Remove here.
  Signal<Areable*> destroyCallback;

  // The tile the object stands on, or nullptr.
  Tile* GetTile() const { return state_->tile.Get(); }
  // The tile it stood on before, or nullptr.
  Tile* PreviousTile() const { return state_->previousTile.Get(); }
  // The transform it faces (its tile's), or nullptr.
  Transform* Target() const;

  // Frees the current tile, remembers it as previous and stands on `tile` (taking it and
  // facing it); nullptr leaves the object on no tile with its target and facing unchanged.
  void SetTile(Tile* tile);
  // Faces out of `target`'s front (along the opposite of its forward) and raises onTargetChanged.
  void SetTarget(Transform* target);
  // Steps to the free tile `steps` cells ahead on the grid's z axis; onTileUnavailable when none.
  // Nothing without a tile.
  void MoveForward(int steps);
  // Steps back to the previous tile, free or not; nothing without one.
  void MovePreviousTarget();
  // Steps to the area's first free tile tagged `tag`; onTileUnavailable when none. Nothing
  // without a tile.
  void MoveToTileTag(const std::string& tag);
  // The same, reporting whether a tile was found (false without a tile).
  void MoveToTileTag(const std::string& tag, bool& tileAvailable);

  // Frees the tile and runs destroyCallback with itself.
  void OnDestroyed() override;

 private:
  // Where the object stands and what it faces: a template copy stands on no tile and faces
  // no target.
  struct State {
    Ref<Tile> tile;
    Ref<Tile> previousTile;
    Ref<SceneObject> target;
  };
  RunState<State> state_;
};

}  // namespace yg
