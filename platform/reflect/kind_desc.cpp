/*
 * Resolves fields and operations along a kind's chain of bases, and checks numbers already read
 * into an object against their field's range. Lookups climb from the kind towards its root, while
 * ForEachField runs the other way. Returned pointers refer to elements of the kinds' own vectors,
 * so adding to those vectors can invalidate them.
 */
#include "platform/reflect/kind_desc.h"

#include <fmt/format.h>

#include "platform/reflect/load_context.h"

namespace yg {

namespace {
// Integral values go through long long because a large double can print with an exponent. The cast
// drops any fraction.
std::string NumberText(double v, bool integral) {
  return integral ? fmt::format("{}", static_cast<long long>(v)) : fmt::format("{}", v);
}
}  // namespace

std::string RangeText(const FieldDesc& field) {
  if (field.min && field.max) return NumberText(*field.min, field.integral) + " to " + NumberText(*field.max, field.integral);
  if (field.min) return (field.minExclusive ? "above " : "at least ") + NumberText(*field.min, field.integral);
  if (field.max) return "at most " + NumberText(*field.max, field.integral);
  return "";
}

void CheckFieldRange(const FieldDesc& field, const void* self, LoadContext& ctx) {
  // Calling an empty std::function throws, so fields without a number getter leave here.
  if (!field.number || (!field.min && !field.max)) return;
  const std::optional<double> v = field.number(self);
  if (!v) return;
  // With min 0, a value of 0 is low only when minExclusive is set; max itself is accepted.
  const bool low = field.min && (field.minExclusive ? *v <= *field.min : *v < *field.min);
  const bool high = field.max && *v > *field.max;
  if (low || high)
    ctx.Error(fmt::format("{} is out of range for {} (expected {})", NumberText(*v, field.integral), field.name,
                          RangeText(field)));
}

const FieldDesc* KindDesc::FindField(std::string_view field, const KindDesc** declaring) const {
  for (const KindDesc* k = this; k; k = k->base)
    for (const auto& f : k->fields)
      if (f.name == field) {
        // Readers and writers expect a pointer to the declaring type, so callers may need this
        // kind rather than the one they searched from. It stays untouched when nothing is found.
        if (declaring) *declaring = k;
        return &f;
      }
  return nullptr;
}

const OperationDesc* KindDesc::FindOperation(std::string_view op, ArgKind arg) const {
  // A same-named operation with another argument kind doesn't end the search, so a base's overload
  // is still found.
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
  // Kinds are compared by address, so a copied description would not match. A kind counts as
  // itself.
  for (const KindDesc* k = this; k; k = k->base)
    if (k == &other) return true;
  return false;
}

void KindDesc::ForEachField(const std::function<void(const KindDesc&, const FieldDesc&)>& visit) const {
  if (base) base->ForEachField(visit);
  for (const auto& f : fields) visit(*this, f);
}

}  // namespace yg
