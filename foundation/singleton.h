#pragma once
// Singleton: at most one live scene object per marker kind.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/object/object.h"

namespace yg {

// Base of a marker kind T. The first component created becomes the process-wide Instance; a
// component created while Instance is live destroys its own scene object (at the end of the
// frame). Instance reads as none once its component is destroyed. Concrete kinds declare
// kKindName and, when they override OnCreated, call this one first.
template <typename T>
class Singleton : public Component {
 public:
  // The recorded instance, or nullptr (also once it has been destroyed).
  static T* Instance() { return instance_.Get(); }
  static void SetInstance(T* instance) { instance_ = instance; }
  // Forgets the instance.
  static void InitializeOnLoad() { instance_ = nullptr; }

  // Records this component, or destroys its object when an instance is live. A component that
  // is not a T records none.
  void OnCreated() override {
    if (instance_) {
      GetEngine().Destroy(Owner());
      return;
    }
    instance_ = dynamic_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace yg
