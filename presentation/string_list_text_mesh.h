#pragma once
// StringListTextMesh: a label showing one entry of a shared string list, chosen by `index`.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_string_list.h"
#include "platform/reactive/signal.h"

namespace yg {

class Text;
template <typename T>
class KindBuilder;

class StringListTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "StringListTextMesh";
  static void Describe(KindBuilder<StringListTextMesh>& k);

  Ref<Text> textMesh;
  int index = 0;
  Ref<SharedStringList> list;
  StringSignal OnUpdateText;

  int Index() const { return index; }
  // Clears the label; with an index inside the list, shows that entry and raises OnUpdateText.
  void SetText();

  void OnFirstRun() override { SetText(); }
  void RemapReferences(const ReferenceMap& map) override;
};

}  // namespace yg
