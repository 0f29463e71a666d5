#pragma once
// VersionTextLinker: shows the application's version on a label when created ("dev" first in a
// development build).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/localization/localized_label.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class VersionTextLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "VersionTextLinker";
  static void Describe(KindBuilder<VersionTextLinker>& k);

  Ref<LocalizedLabel> textMesh;
  BoolSignal isDebugBuildOnSetVersion;

  // The label shows the version text (dev0.1.0 (1a2b3c4) in a development build); then raises
  // isDebugBuildOnSetVersion with whether this is a development build.
  void SetVersion();
  void OnCreated() override { SetVersion(); }
};

}  // namespace yg
