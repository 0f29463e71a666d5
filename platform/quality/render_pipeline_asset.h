#pragma once
// RenderPipelineAsset: the render pipeline settings of one quality level.

#include <string_view>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class RenderPipelineAsset : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "RenderPipelineAsset"; }
  static void Describe(KindBuilder<RenderPipelineAsset>& k);

  // The resolution scale and shadow distance of the pipeline, for whatever renders the game.
  float renderScale = 1.0f;
  float shadowDistance = 50.0f;
};

}  // namespace yg
