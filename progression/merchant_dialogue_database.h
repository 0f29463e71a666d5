#pragma once
// MerchantDialogueDatabase: the merchant's lines; the one said is drawn among the
// highest-weighted lines whose condition holds.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"
#include "progression/conditional_dialogue.h"

namespace yg {

template <typename T>
class KindBuilder;

class MerchantDialogueDatabase : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "MerchantDialogueDatabase"; }
  static void Describe(KindBuilder<MerchantDialogueDatabase>& k);

  std::vector<Ref<ConditionalDialogue>> conditionalDialogues;

  // The selected line's text. With no line whose condition holds, logs a warning and returns
  // an empty text.
  std::string GetDialogue() const;
  // The selected line itself (nullptr when none holds).
  ConditionalDialogue* SelectDialogue() const;
  // Replaces the list with every line asset loaded (an authoring aid).
  void PopulateDatabase();
};

}  // namespace yg
