#pragma once
// WayName: what a way onward from the player's map node is called on screen, the same on the map
// screen's way buttons and on the level's doors: the next node's kind in the current language
// ("map.kind.<typeName>"), told apart by its place on the map when several ways lead to one
// kind ("Battle, left"), or "Way N" when the map does not say.

#include <cstddef>
#include <string>

namespace yg {

class Localization;
class MapObject;
class NodeObject;

std::string WayName(const NodeObject* standing, const MapObject* map, size_t way, const Localization& texts);

}  // namespace yg
