/*
 * Shows a line chosen by the merchant's database in a text widget, leaving the widget untouched
 * unless both references are set.
 */
#include "progression/merchant_text.h"

#include "platform/reflect.h"

namespace yg {

void MerchantText::WriteText() {
  if (dialogueText && dialogueDatabase) dialogueText->SetText(dialogueDatabase->GetDialogue());
}

void MerchantText::Describe(KindBuilder<MerchantText>& k) {
  k.Field("dialogueText", &MerchantText::dialogueText);
  k.Field("dialogueDatabase", &MerchantText::dialogueDatabase);
  k.Op("WriteText", &MerchantText::WriteText);
}

}  // namespace yg
