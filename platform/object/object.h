#pragma once
// Engine objects and the handles that refer to them.
//
// Every engine object (scene object, component, data asset) has a name and an
// identity. Other code refers to an object through a Ref<T>, which reads as
// none once the object is destroyed: there is no way to observe a dangling
// pointer through a handle.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace yg {

class Object;

namespace detail {
// Shared between an object and the handles to it. The object holds one count
// and clears `target` when it dies; the last holder frees the token.
struct LifeToken {
  Object* target;
  uint32_t refs;
  uint64_t instanceId = 0;  // kept here, off the object, so that components stay small
};
}  // namespace detail

// Base of every engine object: a name, an instance id and a liveness token.
// Kept small: components are walked every frame and their own fields should
// share a cache line with the object header.
class Object {
 public:
  Object();
  // The copy is a new object with its own identity.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // The object's name (a component answers with its scene object's name).
  virtual const std::string& Name() const;

  // Identity given by the owner that registers the object (0 until then).
  uint64_t InstanceId() const { return token_->instanceId; }
  void SetInstanceId(uint64_t id) { token_->instanceId = id; }

  // Kind name used in messages and content ("TimerComponent", "SharedValue<int>").
  virtual std::string_view KindName() const { return "Object"; }

 protected:
  // Makes every handle read as none from now on, before the object is freed.
  void Invalidate();

 private:
  template <typename T>
  friend class Ref;
  detail::LifeToken* token_;
};

// A handle to an engine object that reads as none once the object is gone.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) { Reset(object); }
  template <typename U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) { Reset(other.Get()); }
  Ref(const Ref& other) : token_(other.token_) { Retain(); }
  Ref(Ref&& other) noexcept : token_(std::exchange(other.token_, nullptr)) {}
  Ref& operator=(const Ref& other) {
    detail::LifeToken* token = other.token_;
    if (token) ++token->refs;  // before the release: `other` may hold the last count elsewhere
    Release();
    token_ = token;
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this != &other) {
      Release();
      token_ = std::exchange(other.token_, nullptr);
    }
    return *this;
  }
  Ref& operator=(T* object) {
    Reset(object);
    return *this;
  }
  ~Ref() { Release(); }

  // The object, or nullptr when none was set or it has been destroyed.
  T* Get() const { return token_ && token_->target ? static_cast<T*>(token_->target) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  void Reset(T* object) {
    Release();
    if (object) {
      token_ = static_cast<const Object*>(object)->token_;
      Retain();
    }
  }
  void Retain() {
    if (token_) ++token_->refs;
  }
  void Release() {
    if (token_ && --token_->refs == 0) delete token_;
    token_ = nullptr;
  }
  detail::LifeToken* token_ = nullptr;
};

}  // namespace yg
