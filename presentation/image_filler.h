#pragma once
// ImageFiller: sets an image's fill amount by wiring and raises OnFull when it is exactly 1.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

class Image;
template <typename T>
class KindBuilder;

class ImageFiller : public Component {
 public:
  static constexpr std::string_view kKindName = "ImageFiller";
  static void Describe(KindBuilder<ImageFiller>& k);

  // Its own object's image when not authored.
  Ref<Image> image;
  Signal<> OnFull;

  void UpdateFiller(float value);
  void OnEnabled() override;
};

}  // namespace yg
