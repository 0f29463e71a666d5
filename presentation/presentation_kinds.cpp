#include "presentation/presentation_kinds.h"

#include "platform/reflect.h"
#include "presentation/widget_kinds.h"

namespace yg {

void RegisterPresentationKinds(TypeRegistry& types) {
  // Widgets, panels, pause screens and biome selection.
  RegisterWidgetKinds(types);
}

}  // namespace yg
