/*
 * Lets a shared index drive the quality level. NextIndex and PreviousIndex only change the index;
 * the subscription made in OnCreated then calls OnChanged, which updates the Application() state
 * and publishes the level's name.
 */
#include "persistence/quality_settings_linker.h"

#include "platform/app_info/app_info.h"
#include "platform/engine/engine.h"
#include "platform/localization/localization.h"
#include "platform/reflect.h"

namespace yg {

// The subscription members are left out: with a copied id, destroying the copy would unsubscribe
// the original's callback.
QualitySettingsLinker::QualitySettingsLinker(const QualitySettingsLinker& other)
    : Component(other),
      index(other.index),
      renderPipelines(other.renderPipelines),
      renderName(other.renderName),
      OnRenderNameChanged(other.OnRenderNameChanged) {}

void QualitySettingsLinker::OnCreated() {
  if (SharedValue<int>* v = index.Get()) {
    // Remembered apart from `index`, so that OnDestroyed unsubscribes from the value actually
    // subscribed to even if `index` has been pointed elsewhere since.
    subscribed_ = v;
    subscription_ = v->OnChanged().Subscribe([this](const int& i) { OnChanged(i); }, false);
  }
}

void QualitySettingsLinker::OnDestroyed() {
  if (SharedValue<int>* v = subscribed_.Get()) v->OnChanged().Unsubscribe(subscription_);
}

void QualitySettingsLinker::NextIndex() {
  if (!index) return;
  // With three pipelines, index 1 moves to 2, and 2 stays because 2 + 1 equals the size.
  if (index->Value() + 1 != static_cast<int>(renderPipelines.size())) index->SetValue(index->Value() + 1);
}

void QualitySettingsLinker::PreviousIndex() {
  if (!index) return;
  if (index->Value() != 0) index->SetValue(index->Value() - 1);
}

void QualitySettingsLinker::OnChanged(int i) {
  // Checked before any write, so a refused level leaves the application state alone, though the
  // shared index keeps its new value.
  if (i < 0 || i >= static_cast<int>(renderPipelines.size())) {
    LogError("Quality level " + std::to_string(i) + " has no render pipeline");
    return;
  }
  RenderPipelineAsset* pipeline = renderPipelines[static_cast<size_t>(i)].Get();
  Application().renderPipeline = pipeline ? pipeline->Name() : std::string();
  Application().qualityLevel = i;
  // renderName may be shorter than renderPipelines; a level past its end is looked up with an
  // empty key.
  const std::string key = static_cast<size_t>(i) < renderName.size() ? renderName[static_cast<size_t>(i)] : std::string();
  OnRenderNameChanged.Invoke(std::string(GetEngine().Texts().Text(key)));
}

void QualitySettingsLinker::Describe(KindBuilder<QualitySettingsLinker>& k) {
  k.Field("index", &QualitySettingsLinker::index);
  k.Field("renderPipelines", &QualitySettingsLinker::renderPipelines);
  k.Field("renderName", &QualitySettingsLinker::renderName);
  k.Field("OnRenderNameChanged", &QualitySettingsLinker::OnRenderNameChanged);
  k.Op("NextIndex", &QualitySettingsLinker::NextIndex);
  k.Op("PreviousIndex", &QualitySettingsLinker::PreviousIndex);
  k.Op("OnChanged", &QualitySettingsLinker::OnChanged);
}

}  // namespace yg
