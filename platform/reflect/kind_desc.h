#pragma once
// Descriptions of component kinds, data asset kinds and serializable records:
// their authored fields in order, their signals and the operations wiring may call.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/component.h"
#include "platform/engine/data_asset.h"
#include "platform/reflect/arg_value.h"

namespace yg {

using Json = nlohmann::ordered_json;

class LoadContext;
class TypeRegistry;
class WriteContext;

// One authored field. `self` is a pointer to the type that declared the field.
struct FieldDesc {
  std::string name;
  std::string typeName;  // for dumps and messages: "float", "ValueRef<int>", "Ref<Template>"
  std::function<void(void* self, const Json& value, LoadContext& ctx)> read;
  std::function<Json(const void* self, WriteContext& ctx)> write;
  std::function<void(void* self, const ReferenceMap& map)> remap;
  // The field's number once read (an int, a float or the constant of a ValueRef of one), for
  // the range check; empty for fields of other types and for references to shared values.
  std::function<std::optional<double>(const void* self)> number;
  // The range authored numbers must fall in, when the kind declares one (KindBuilder::Range).
  std::optional<double> min, max;
  bool minExclusive = false;  // "above min" rather than "at least min"
  bool integral = false;
  // The JSON Schema of the authored value (`yggrun kinds --schema`); empty for "any value".
  std::function<Json(const TypeRegistry&)> schema;
};

// Reports through `ctx` a number of `field` outside its declared range, naming the range.
void CheckFieldRange(const FieldDesc& field, const void* self, LoadContext& ctx);
// "0 to 1000000", "above 0", ... or "" for a field without a range.
std::string RangeText(const FieldDesc& field);

// An operation that authored wiring may call: no argument or one.
struct OperationDesc {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::string argType;  // the enum's name for enum arguments
  std::type_index argRecord = typeid(void);  // the record type of a record argument
  std::function<void(Object& target, const ArgValue& arg)> invoke;
};

enum class KindCategory { SceneObject, Component, Asset, Record };

struct KindDesc {
  std::string name;
  KindCategory category = KindCategory::Record;
  std::type_index type = typeid(void);
  const KindDesc* base = nullptr;
  std::vector<FieldDesc> fields;          // declared by this kind, in order
  std::vector<OperationDesc> operations;  // declared by this kind
  // From an object of this kind (or derived) to the pointer its fields expect.
  void* (*self)(Object&) = nullptr;
  // Factories; empty for abstract kinds and records.
  std::function<std::unique_ptr<Component>()> makeComponent;
  std::function<std::unique_ptr<DataAsset>()> makeAsset;
  ComponentKind componentKind{};  // engine kind data under this kind's name

  // Field by name, searching this kind then its bases.
  const FieldDesc* FindField(std::string_view field, const KindDesc** declaring = nullptr) const;
  // Operation by name taking `arg`, searching this kind then its bases.
  const OperationDesc* FindOperation(std::string_view op, ArgKind arg) const;
  // Every operation of that name in the chain, nearest first.
  std::vector<const OperationDesc*> OperationsNamed(std::string_view op) const;
  // The nearest operation named `op` (this kind's own first), or nullptr; allocates nothing.
  const OperationDesc* FirstOperationNamed(std::string_view op) const;
  bool IsA(const KindDesc& other) const;
  // Visits the fields of the whole chain, base kinds first.
  void ForEachField(const std::function<void(const KindDesc& declaring, const FieldDesc&)>& visit) const;
};

}  // namespace yg
