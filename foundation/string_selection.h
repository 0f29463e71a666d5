#pragma once
// Cycles through a list of strings, publishing the selected string and its index.

#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringSelection : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "StringSelection"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<StringSelection>& k);

  // The strings to cycle through.
  std::vector<ValueRef<std::string>> stringReferences;
  // Receives the selected string.
  ValueRef<std::string> outputString{std::string()};
  // Holds the selected index.
  ValueRef<int> outputIndex{0};
  // Whether stepping past either end wraps around to the other.
  bool autoLoop = false;

  // Writes the empty string, then selects `outputIndex` again, so listeners see a change.
  void Do() override;
  // Selects index `i`, wrapped (autoLoop) or held at the ends. With no strings it logs a
  // warning and selects nothing.
  void SetIndex(int i);
  // SetIndex(outputIndex + 1).
  void Next();
  // SetIndex(outputIndex - 1).
  void Previous();
};

}  // namespace yg
