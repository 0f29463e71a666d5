/*
 * Turns the authored axis into a world vector through the object's transform as it stands at the
 * call, so a turned object publishes a turned direction.
 */
#include "combat/generate_direction.h"

#include "platform/engine/transform.h"
#include "platform/reflect.h"

namespace yg {

void GenerateDirection::Generate() {
  const Transform& t = GetTransform();
  onDirection.Invoke(WorldVector(direction, t), t.Up());
}

void GenerateDirection::Describe(KindBuilder<GenerateDirection>& k) {
  k.Field("direction", &GenerateDirection::direction);
  k.Field("onDirection", &GenerateDirection::onDirection);
  k.Op("Generate", &GenerateDirection::Generate);
}

}  // namespace yg
