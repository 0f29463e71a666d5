#pragma once
// CinematiqueLoadScene: tells whether the intro cinematic still has to be shown.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class CinematiqueLoadScene : public Component {
 public:
  static constexpr std::string_view kKindName = "CinematiqueLoadScene";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<CinematiqueLoadScene>& k);

  // True once the intro has been seen (stored elsewhere); a missing value reads as false.
  Ref<SharedValue<bool>> introFinished;
  Signal<> IntroFinished;
  Signal<> IntroNeverLaunched;

  // Raises IntroFinished when `introFinished` is true, else IntroNeverLaunched.
  void Check();
};

}  // namespace yg
