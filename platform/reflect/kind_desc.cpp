#include "platform/reflect/kind_desc.h"

namespace yg {

const FieldDesc* KindDesc::FindField(std::string_view field, const KindDesc** declaring) const {
  for (const KindDesc* k = this; k; k = k->base)
    for (const auto& f : k->fields)
      if (f.name == field) {
        if (declaring) *declaring = k;
        return &f;
      }
  return nullptr;
}

const OperationDesc* KindDesc::FindOperation(std::string_view op, ArgKind arg) const {
  for (const KindDesc* k = this; k; k = k->base)
    for (const auto& o : k->operations)
      if (o.name == op && o.arg == arg) return &o;
  return nullptr;
}

const OperationDesc* KindDesc::FirstOperationNamed(std::string_view op) const {
  for (const KindDesc* k = this; k; k = k->base)
    for (const auto& o : k->operations)
      if (o.name == op) return &o;
  return nullptr;
}

std::vector<const OperationDesc*> KindDesc::OperationsNamed(std::string_view op) const {
  std::vector<const OperationDesc*> out;
  for (const KindDesc* k = this; k; k = k->base)
    for (const auto& o : k->operations)
      if (o.name == op) out.push_back(&o);
  return out;
}

bool KindDesc::IsA(const KindDesc& other) const {
  for (const KindDesc* k = this; k; k = k->base)
    if (k == &other) return true;
  return false;
}

void KindDesc::ForEachField(const std::function<void(const KindDesc&, const FieldDesc&)>& visit) const {
  if (base) base->ForEachField(visit);
  for (const auto& f : fields) visit(*this, f);
}

}  // namespace yg
