#pragma once
// ValueRef<T>: a field that holds, by an authored mode, its own constant, a
// shared constant, a shared value, a per-object value instance, or an entry of a
// per-object collection (looked up by key at each use, since the collection makes
// its copies when it is enabled).

#include <stdexcept>
#include <string>

#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/shared_value_instance.h"

namespace yg {

enum class ValueRefMode { Constant = 0, SharedConstant = 1, SharedValue = 2, Instance = 3, CollectionEntry = 4 };

template <typename T>
class ValueRef {
 public:
  ValueRef() = default;
  ValueRef(T constant) : constant_(std::move(constant)) {}
  ValueRef(SharedValue<T>* value) { Use(value); }
  ValueRef(SharedConstant<T>* constant) { Use(constant); }
  ValueRef(SharedValueInstance<T>* instance) { Use(instance); }

  ValueRefMode Mode() const { return mode_; }
  void UseConstant(T constant) {
    mode_ = ValueRefMode::Constant;
    constant_ = std::move(constant);
  }
  void Use(SharedConstant<T>* constant) {
    mode_ = ValueRefMode::SharedConstant;
    sharedConstant_ = constant;
  }
  void Use(SharedValue<T>* value) {
    mode_ = ValueRefMode::SharedValue;
    value_ = value;
  }
  void Use(SharedValueInstance<T>* instance) {
    mode_ = ValueRefMode::Instance;
    instance_ = instance;
  }
  // The value under `key` of `collection`'s own copies.
  void Use(SharedCollectionInstance* collection, std::string key) {
    mode_ = ValueRefMode::CollectionEntry;
    collection_ = collection;
    key_ = std::move(key);
  }

  // The constant or current value; the kind's default when the asset is not set.
  const T& Value() const {
    switch (mode_) {
      case ValueRefMode::Constant: return constant_;
      case ValueRefMode::SharedConstant:
        if (auto* c = sharedConstant_.Get()) return c->Value();
        break;
      case ValueRefMode::SharedValue:
        if (auto* v = value_.Get()) return v->Value();
        break;
      case ValueRefMode::Instance:
        if (auto* i = instance_.Get()) return i->Value();
        break;
      case ValueRefMode::CollectionEntry:
        if (auto* v = Entry()) return v->Value();
        break;
    }
    return Default();
  }

  // Replaces the constant or sets the shared value; reports whether it changed.
  // Throws when the reference is to a shared constant. Writing to a missing asset does nothing.
  bool SetValue(const T& value) {
    switch (mode_) {
      case ValueRefMode::Constant: {
        if (constant_ == value) return false;
        constant_ = value;
        return true;
      }
      case ValueRefMode::SharedConstant:
        throw std::logic_error("Cannot write to the SharedConstant '" +
                               (sharedConstant_ ? sharedConstant_->Name() : std::string("none")) + "'");
      case ValueRefMode::SharedValue:
        return value_ ? value_->SetValue(value) : false;
      case ValueRefMode::Instance:
        return instance_ ? instance_->SetValue(value) : false;
      case ValueRefMode::CollectionEntry:
        if (auto* v = Entry()) return v->SetValue(value);
        return false;
    }
    return false;
  }

  // The changed event of the shared value or instance, or nullptr for constants.
  SharedEvent<T>* ChangedEvent() const {
    if (SharedValue<T>* v = Shared()) return &v->OnChanged();
    return nullptr;
  }
  // The shared value written through (the copy for an instance), or nullptr.
  SharedValue<T>* Shared() const {
    if (mode_ == ValueRefMode::SharedValue) return value_.Get();
    if (mode_ == ValueRefMode::Instance && instance_) return &instance_->Get();
    if (mode_ == ValueRefMode::CollectionEntry) return Entry();
    return nullptr;
  }
  SharedConstant<T>* SharedConstantAsset() const { return sharedConstant_.Get(); }
  SharedValueInstance<T>* InstanceComponent() const { return instance_.Get(); }
  SharedCollectionInstance* CollectionComponent() const { return collection_.Get(); }
  const std::string& CollectionKey() const { return key_; }

  // After a template copy, points instance and collection references at the copy's components.
  void RemapReferences(const ReferenceMap& map) {
    map.Remap(instance_);
    map.Remap(collection_);
  }

 private:
  SharedValue<T>* Entry() const {
    SharedCollectionInstance* c = collection_.Get();
    return c ? c->template Find<T>(key_) : nullptr;
  }
  static const T& Default() {
    static const T value{};
    return value;
  }
  ValueRefMode mode_ = ValueRefMode::Constant;
  T constant_{};
  Ref<SharedConstant<T>> sharedConstant_;
  Ref<SharedValue<T>> value_;
  Ref<SharedValueInstance<T>> instance_;
  Ref<SharedCollectionInstance> collection_;
  std::string key_;
};

}  // namespace yg
