#pragma once
// EventPoint: an authored event along a route (authoring data; nothing reads it yet).

#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

struct EventPoint {
  EventPoint() = default;
  explicit EventPoint(float progress) : progress(progress) {}
  // Describes its authored fields.
  static void Describe(KindBuilder<EventPoint>& k);

  int path = 0;
  float progress = 0.0f;
  // The signal to raise at the point.
  Signal<> onEvent;
  int numOfPaths = 0;

  // The route index is shown when the point knows of several routes.
  bool showIndex() const { return numOfPaths > 0; }
};

}  // namespace yg
