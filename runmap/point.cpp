/*
 * Describes a point's two coordinates as separate fields, column before layer.
 */
#include "runmap/point.h"

#include "platform/reflect.h"

namespace yg {

void Point::Describe(KindBuilder<Point>& k) {
  k.Field("x", &Point::x);
  k.Field("y", &Point::y);
}

}  // namespace yg
