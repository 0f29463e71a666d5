#include "platform/localization/localization_table.h"

#include "platform/engine/engine.h"

namespace yg {

const std::string* LocalizationTable::Find(std::string_view key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : &it->second;
}

void LocalizationTable::OnEnabled() {
  if (Engine* engine = GetEngine()) engine->Texts().AddTable(*this);
}

}  // namespace yg
