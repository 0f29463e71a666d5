#include "platform/reflect/type_registry.h"

#include "platform/engine/scene_object.h"

namespace yg {

TypeRegistry::TypeRegistry() {
  // The roots every other kind derives from.
  Add<DataAsset>("DataAsset");
  Add<Component>("Component");
  Add<SceneObject>("SceneObject");
}

const KindDesc* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const KindDesc* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const KindDesc* TypeRegistry::Find(const std::type_info& type) const {
  auto it = byTypeInfo_.find(&type);
  // The same type may be described at another address (a type from a shared library).
  return it != byTypeInfo_.end() ? it->second : Find(std::type_index(type));
}

std::string TypeRegistry::NameOf(std::type_index type) const {
  if (const KindDesc* desc = Find(type)) return desc->name;
  return detail::ShortTypeName(type.name());
}

const KindDesc* TypeRegistry::KindOfObject(const Object& object) const {
  return Find(typeid(object));
}

}  // namespace yg
