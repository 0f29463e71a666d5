#pragma once
// Tile: one cell of an Area's integer grid; at most one Areable stands on it at a time.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

class Area;
template <typename T>
class KindBuilder;

class Tile : public Component {
 public:
  static constexpr std::string_view kKindName = "Tile";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Tile>& k);

  // Authored label that moves by tag look for (exact match).
  std::string tag;
  // The tile's cell in its area's grid.
  Vector3Int gridPosition = Vector3Int::zero;

  const std::string& Tag() const { return tag; }
  const Vector3Int& GridPosition() const { return gridPosition; }

  // The area the tile belongs to, or nullptr.
  Area* GetArea() const;
  void SetArea(Area* area);

  // False while an object stands on the tile.
  bool Free() const { return free_; }
  void SetFree(bool free) { free_ = free; }

  // The free tile of this tile's area at gridPosition + offset; false and nullptr without area.
  bool TryGetTile(const Vector3Int& offset, Tile*& tile) const;
  // The first free tile of this tile's area carrying `tag`; false and nullptr without area.
  bool TryGetTile(const std::string& tag, Tile*& tile) const;

  void RemapReferences(const ReferenceMap& map) override;

 private:
  Ref<Area> area_;
  bool free_ = true;
};

}  // namespace yg
