#pragma once
// CanvasGroupLinker: writes a canvas group's alpha, and with autoInteract / autoBlock makes the
// group interactable and blocking exactly while it is visible (alpha above 0).

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class CanvasGroupLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "CanvasGroupLinker";
  static void Describe(KindBuilder<CanvasGroupLinker>& k);

  Ref<CanvasGroup> canvasGroup;
  bool autoInteract = true;
  bool autoBlock = true;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

 private:
  float alpha_ = 0;
};

}  // namespace yg
