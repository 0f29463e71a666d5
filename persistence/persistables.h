#pragma once
// Persistables: registers its authored persistables with the save system while enabled.

#include <string_view>
#include <vector>

#include "persistence/persistable.h"
#include "persistence/save_system.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class Persistables : public Component {
 public:
  static constexpr std::string_view kKindName = "Persistables";
  static void Describe(KindBuilder<Persistables>& k);

  Ref<SaveSystem> saveSystem;
  std::vector<Persistable> persistables;

  // Registers each record with an object (the warning "Persistable reference is null" for one
  // without); a record registered twice throws and the rest of the list is not registered.
  void OnEnabled() override;
  // Removes them the same way.
  void OnDisabled() override;

 private:
  // `apply` on each record with an object, the warning for each without; nothing without a
  // save system.
  void ForEachRecord(void (*apply)(SaveSystem&, Persistable&));
};

}  // namespace yg
