/*
 * Exposes the render scale and shadow distance to the kind builder under their own member names.
 */
#include "platform/quality/render_pipeline_asset.h"

#include "platform/reflect.h"

namespace yg {

void RenderPipelineAsset::Describe(KindBuilder<RenderPipelineAsset>& k) {
  k.Field("renderScale", &RenderPipelineAsset::renderScale);
  k.Field("shadowDistance", &RenderPipelineAsset::shadowDistance);
}

}  // namespace yg
