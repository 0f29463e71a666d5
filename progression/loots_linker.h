#pragma once
// LootsLinker: gives the loot of the table chosen by its ID (an enemy's level, for example).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "progression/loots_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootsLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "LootsLinker";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<LootsLinker>& k);

  Ref<LootsDatabase> database;
  // The key of the table to use.
  int ID = 0;

  // Sets ID.
  void SetID(int value);
  // Takes, in order, every loot drawn from the table database->GetData(ID). Without a database
  // logs a warning and gives nothing.
  void SpawnLoots();

  // Initializes the database.
  void OnCreated() override;
};

}  // namespace yg
