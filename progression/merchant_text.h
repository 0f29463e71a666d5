#pragma once
// MerchantText: writes the merchant's greeting when it first runs.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/text.h"
#include "progression/merchant_dialogue_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class MerchantText : public Component {
 public:
  static constexpr std::string_view kKindName = "MerchantText";
  static void Describe(KindBuilder<MerchantText>& k);

  Ref<Text> dialogueText;
  Ref<MerchantDialogueDatabase> dialogueDatabase;

  void WriteText();
  void OnFirstRun() override { WriteText(); }
};

}  // namespace yg
