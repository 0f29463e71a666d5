#pragma once
// CountedHint: a hint shown only the first times something happens. Its canvas group shows while
// `showing` is above 0 and `seen` is at most `times` (an enemy's wind-up up now, among the first
// three of the session: "Flick toward the coming strike"), and hides otherwise.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class CountedHint : public Component {
 public:
  static constexpr std::string_view kKindName = "CountedHint";
  static void Describe(KindBuilder<CountedHint>& k);

  Ref<CanvasGroup> canvasGroup;
  Ref<SharedValue<int>> showing;
  Ref<SharedValue<int>> seen;
  int times = 3;

  bool Shown() const;

  void OnFirstRun() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  void Apply();
};

}  // namespace yg
