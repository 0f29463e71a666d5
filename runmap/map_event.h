#pragma once
// MapEvent: a signal carrying a generated map (none when generation failed).

#include <memory>

#include "platform/reactive/signal.h"
#include "platform/reflect/arg_value.h"
#include "runmap/map.h"

namespace yg {

// Wired operations taking a map object (MapObject.SetMap) receive the map itself.
template <>
struct PayloadArg<std::shared_ptr<Map>> {
  static constexpr ArgKind kind = ArgKind::Object;
  static ArgValue Convert(const std::shared_ptr<Map>& map) { return Ref<Object>(map.get()); }
};

using MapEvent = Signal<std::shared_ptr<Map>>;
template <>
struct SignalName<std::shared_ptr<Map>> {
  static constexpr std::string_view value = "MapEvent";
};

}  // namespace yg
