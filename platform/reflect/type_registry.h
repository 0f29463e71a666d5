#pragma once
// The registry of described kinds: looked up by kind name (content) or by C++ type.

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "platform/reflect/kind_builder.h"
#include "platform/reflect/kind_desc.h"

namespace yg {

class TypeRegistry {
 public:
  TypeRegistry();
  TypeRegistry(const TypeRegistry&) = delete;
  TypeRegistry& operator=(const TypeRegistry&) = delete;

  // Registers T under `name` and lets T describe itself through `static void Describe(KindBuilder<T>&)`.
  template <typename T>
  KindDesc& Register(std::string name);
  // Registers T under `name`, described by `describe`.
  template <typename T, typename F>
  KindDesc& Register(std::string name, F&& describe);

  const KindDesc* Find(std::string_view name) const;
  const KindDesc* Find(std::type_index type) const;
  const KindDesc* Find(const std::type_info& type) const;
  template <typename T>
  const KindDesc* Find() const {
    return Find(typeid(T));
  }
  // The registered name of a C++ type, or its short type name when not registered.
  std::string NameOf(std::type_index type) const;
  template <typename T>
  std::string NameOf() const {
    return NameOf(std::type_index(typeid(T)));
  }
  // The registered kind of a live object (its most derived registered kind).
  const KindDesc* KindOfObject(const Object& object) const;

  // Every kind in registration order.
  const std::deque<KindDesc>& Kinds() const { return kinds_; }

 private:
  template <typename T>
  KindDesc& Add(std::string name);

  std::deque<KindDesc> kinds_;  // stable addresses
  // Names looked up as views, with no string made for each lookup.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, KindDesc*, NameHash, std::equal_to<>> byName_;
  std::unordered_map<std::type_index, KindDesc*> byType_;
  // The same by the address of the type's description: a type_index hashes and compares the
  // type's mangled name, and live objects are looked up on every template copy and scene build.
  std::unordered_map<const std::type_info*, KindDesc*> byTypeInfo_;
};

}  // namespace yg


namespace yg {

template <typename T>
KindDesc& TypeRegistry::Add(std::string name) {
  if (byName_.contains(name)) throw std::logic_error("kind '" + name + "' is registered twice");
  KindDesc& desc = kinds_.emplace_back();
  desc.name = std::move(name);
  desc.type = std::type_index(typeid(T));
  if constexpr (std::is_base_of_v<Component, T>) {
    desc.category = KindCategory::Component;
    desc.self = [](Object& o) -> void* { return static_cast<T*>(&static_cast<Component&>(o)); };
    desc.componentKind = KindOf<T>();
    desc.componentKind.name = desc.name;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      desc.makeComponent = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    if (std::type_index(typeid(T)) != std::type_index(typeid(Component))) desc.base = Find<Component>();
  } else if constexpr (std::is_base_of_v<DataAsset, T>) {
    desc.category = KindCategory::Asset;
    desc.self = [](Object& o) -> void* { return static_cast<T*>(&static_cast<DataAsset&>(o)); };
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      desc.makeAsset = [] { return std::unique_ptr<DataAsset>(std::make_unique<T>()); };
    if (std::type_index(typeid(T)) != std::type_index(typeid(DataAsset))) desc.base = Find<DataAsset>();
  } else if constexpr (std::is_base_of_v<SceneObject, T>) {
    desc.category = KindCategory::SceneObject;
    desc.self = [](Object& o) -> void* { return static_cast<T*>(&o); };
  } else {
    desc.category = KindCategory::Record;
  }
  byName_[desc.name] = &desc;
  byType_[desc.type] = &desc;
  byTypeInfo_[&typeid(T)] = &desc;
  return desc;
}

template <typename T>
KindDesc& TypeRegistry::Register(std::string name) {
  KindDesc& desc = Add<T>(std::move(name));
  if constexpr (requires(KindBuilder<T>& b) { T::Describe(b); }) {
    KindBuilder<T> builder(*this, desc);
    T::Describe(builder);
  } else {
    // A kind that inherits its base's Describe would silently lose its base and fields.
    static_assert(!requires { &T::Describe; },
                  "a kind derived from a described kind needs its own static void Describe(KindBuilder<T>&) "
                  "calling k.Base<B>()");
  }
  return desc;
}

template <typename T, typename F>
KindDesc& TypeRegistry::Register(std::string name, F&& describe) {
  KindDesc& desc = Add<T>(std::move(name));
  KindBuilder<T> builder(*this, desc);
  describe(builder);
  return desc;
}

}  // namespace yg

// The codecs that kind descriptions use.
#include "platform/reflect/codec.h"  // IWYU pragma: export
