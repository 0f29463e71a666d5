/*
 * Exposes the record's four stored fields by name; showIndex is computed from numOfPaths and has
 * no entry.
 */
#include "levels/event_point.h"

#include "platform/reflect.h"

namespace yg {

void EventPoint::Describe(KindBuilder<EventPoint>& k) {
  k.Field("path", &EventPoint::path);
  k.Field("progress", &EventPoint::progress);
  k.Field("onEvent", &EventPoint::onEvent);
  k.Field("numOfPaths", &EventPoint::numOfPaths);
}

}  // namespace yg
