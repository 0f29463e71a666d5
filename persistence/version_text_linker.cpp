/*
 * Puts the version text on a label and then signals whether this is a development build.
 */
#include "persistence/version_text_linker.h"

#include "platform/app_info/app_info.h"
#include "platform/reflect.h"

namespace yg {

void VersionTextLinker::SetVersion() {
  const bool development = IsDevelopmentBuild();
  if (LocalizedLabel* label = textMesh.Get()) label->SetText((development ? "dev" : "") + VersionText());
  // Raised even when no label is set, so listeners can depend on the signal alone.
  isDebugBuildOnSetVersion.Invoke(development);
}

void VersionTextLinker::Describe(KindBuilder<VersionTextLinker>& k) {
  k.Field("textMesh", &VersionTextLinker::textMesh);
  k.Field("isDebugBuildOnSetVersion", &VersionTextLinker::isDebugBuildOnSetVersion);
  k.Op("SetVersion", &VersionTextLinker::SetVersion);
}

}  // namespace yg
