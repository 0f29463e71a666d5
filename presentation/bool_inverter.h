#pragma once
// BoolInverter: passes a bool on negated (a lock that must disable a button, say).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BoolInverter : public Component {
 public:
  static constexpr std::string_view kKindName = "BoolInverter";
  static void Describe(KindBuilder<BoolInverter>& k);

  BoolSignal onInverted;

  void Invert(bool value) { onInverted.Invoke(!value); }
};

}  // namespace yg
