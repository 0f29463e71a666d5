#pragma once
// QualitySettingsLinker: the quality level and render pipeline chosen by a shared index.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/quality/render_pipeline_asset.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class QualitySettingsLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "QualitySettingsLinker";
  static void Describe(KindBuilder<QualitySettingsLinker>& k);
  QualitySettingsLinker() = default;
  QualitySettingsLinker(const QualitySettingsLinker& other);

  Ref<SharedValue<int>> index;
  std::vector<Ref<RenderPipelineAsset>> renderPipelines;
  // One localization key per level: its display name.
  std::vector<std::string> renderName;
  StringSignal OnRenderNameChanged;

  // One level up, stopping at the last.
  void NextIndex();
  // One level down, stopping at 0.
  void PreviousIndex();
  // Makes level `i` and its pipeline active and publishes its localized name. A level without a
  // pipeline is an error and changes nothing.
  void OnChanged(int i);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  Ref<SharedValue<int>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
