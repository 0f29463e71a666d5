#pragma once
// Destroy: removes its object (at the end of the frame) when asked, after `delay` seconds of
// scaled time when it is positive.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class Destroy : public Component {
 public:
  static constexpr std::string_view kKindName = "Destroy";

  float delay = 0;

  void DestroyObject();
  void OnFrame() override;

  static void Describe(KindBuilder<Destroy>& k);

 private:
  bool pending_ = false;
  float left_ = 0;
};

}  // namespace yg
