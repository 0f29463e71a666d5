/*
 * Links a tile to its area and hands neighbour and tag lookups to that area, which may be absent.
 */
#include "combat/tile.h"

#include "combat/area.h"
#include "platform/reflect.h"

namespace yg {

Area* Tile::GetArea() const { return area_.Get(); }

void Tile::SetArea(Area* area) { area_ = area; }

bool Tile::TryGetTile(const Vector3Int& offset, Tile*& tile) const {
  tile = nullptr;
  Area* area = area_.Get();
  // The offset is relative to this tile: from (2, 0, 1), an offset of (1, 0, 0) looks up (3, 0,
  // 1).
  return area && area->TryGetTile(gridPosition + offset, tile);
}

bool Tile::TryGetTile(const std::string& wanted, Tile*& tile) const {
  tile = nullptr;
  Area* area = area_.Get();
  return area && area->TryGetTile(wanted, tile);
}

void Tile::RemapReferences(const ReferenceMap& map) { map.Remap(area_); }

void Tile::Describe(KindBuilder<Tile>& k) {
  k.Field("tag", &Tile::tag);
  k.Field("gridPosition", &Tile::gridPosition);
  // A property rather than a field, so reads and writes go through Free and SetFree.
  k.Property<bool>(
      "Free", [](const Tile& t) { return t.Free(); }, [](Tile& t, bool v) { t.SetFree(v); });
  k.Op("SetArea", &Tile::SetArea);
  k.Op("SetFree", &Tile::SetFree);
}

}  // namespace yg
