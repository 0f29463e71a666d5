#pragma once
// DontDestroyOnLoad: keeps one object alive across scene loads.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/object/object.h"

namespace yg {

// The first one created in the process becomes `instance` and moves its object's root to the
// persistent scene; any later one, on whatever object, destroys its own object (at the end of
// the frame). The instance reads as none once destroyed, so the next one created takes over.
class DontDestroyOnLoad : public Component {
 public:
  static constexpr std::string_view kKindName = "DontDestroyOnLoad";

  // The recorded instance, or nullptr.
  static DontDestroyOnLoad* Instance() { return instance_.Get(); }

  void OnCreated() override;

 private:
  static inline Ref<DontDestroyOnLoad> instance_;
};

}  // namespace yg
