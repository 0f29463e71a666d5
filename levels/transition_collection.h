#pragma once
// TransitionCollection: a tagged set of scene-transition templates.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

// Authored data only; the game's code reads none of it.
class TransitionCollection : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "TransitionCollection"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<TransitionCollection>& k);

  std::string tag;
  std::vector<Ref<Template>> transitions;
};

}  // namespace yg
