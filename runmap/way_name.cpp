#include "runmap/way_name.h"

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "platform/localization/localization.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"

namespace yg {

namespace {

std::string TextOr(const Localization& texts, std::string_view key, std::string_view fallback) {
  const std::string_view text = texts.Text(key);
  return std::string(text == key ? fallback : text);
}

// The kind of way `way`'s node in the current language (empty when the map does not say), and the
// node's column.
std::string KindName(const NodeObject* standing, const MapObject* map, size_t way, const Localization& texts,
                     int& column) {
  if (standing && standing->node && map && map->Map() && way < standing->node->outgoingPoints.size())
    if (const std::shared_ptr<Node> next = map->Map()->GetNode(standing->node->outgoingPoints[way]))
      if (const NodeBlueprint* blueprint = next->blueprint.Get(); blueprint && !blueprint->typeName.empty()) {
        column = next->point.x;
        return TextOr(texts, "map.kind." + blueprint->typeName, blueprint->typeName);
      }
  return {};
}

}  // namespace

std::string WayName(const NodeObject* standing, const MapObject* map, size_t way, const Localization& texts) {
  int column = 0;
  const std::string kind = KindName(standing, map, way, texts, column);
  if (kind.empty()) return fmt::format("Way {}", way + 1);
  // Other ways to the same kind, and how many of them lie to the left of this one.
  const size_t count = standing->node->outgoingPoints.size();
  int same = 0, before = 0;
  for (size_t other = 0; other < count; ++other) {
    int otherColumn = 0;
    if (KindName(standing, map, other, texts, otherColumn) != kind) continue;
    ++same;
    if (otherColumn < column || (otherColumn == column && other < way)) ++before;
  }
  if (same < 2) return kind;
  if (same > 3) return fmt::format("{} {}", kind, before + 1);
  if (before == 0) return fmt::format("{}, {}", kind, TextOr(texts, "map.place.left", "left"));
  if (before == same - 1) return fmt::format("{}, {}", kind, TextOr(texts, "map.place.right", "right"));
  return fmt::format("{}, {}", kind, TextOr(texts, "map.place.middle", "middle"));
}

}  // namespace yg
