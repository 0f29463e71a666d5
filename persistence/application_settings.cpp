/*
 * Pushes authored settings into the global application state when the component is enabled, and
 * reads application facts back from it. The setters are also described as operations, so wiring
 * can change a setting later. They write only the application state, so enabling the component
 * again restores the authored values.
 */
#include "persistence/application_settings.h"

#include "platform/app_info/app_info.h"
#include "platform/reflect.h"

namespace yg {

void ApplicationSettings::OnEnabled() {
  SetTargetFrameRate(frameRate);
  SetBackgroundLoadingPriority(backgroundLoadingPriority);
  SetRunInBackground(runInBackground);
}

void ApplicationSettings::SetTargetFrameRate(int rate) { Application().targetFrameRate = rate; }
void ApplicationSettings::SetBackgroundLoadingPriority(int priority) { Application().backgroundLoadingPriority = priority; }
void ApplicationSettings::SetRunInBackground(bool run) { Application().runInBackground = run; }

std::string ApplicationSettings::EngineVersion() const { return AppVersion(); }
// The `yg::` qualifier is needed: inside the class the member's name hides the free function, and
// an unqualified call would recurse without end.
std::string ApplicationSettings::SystemLanguage() const { return yg::SystemLanguage(); }
// The build is identified by its git commit.
std::string ApplicationSettings::BuildGUID() const { return AppGitCommit(); }
std::string ApplicationSettings::DataPath() const { return Application().persistentDataPath.string(); }
bool ApplicationSettings::IsEditor() const { return Application().isEditor; }
bool ApplicationSettings::IsPlaying() const { return Application().isPlaying; }

void ApplicationSettings::Describe(KindBuilder<ApplicationSettings>& k) {
  k.Field("frameRate", &ApplicationSettings::frameRate);
  k.Field("backgroundLoadingPriority", &ApplicationSettings::backgroundLoadingPriority);
  k.Field("runInBackground", &ApplicationSettings::runInBackground);
  k.Op("SetTargetFrameRate", &ApplicationSettings::SetTargetFrameRate);
  k.Op("SetBackgroundLoadingPriority", &ApplicationSettings::SetBackgroundLoadingPriority);
  k.Op("SetRunInBackground", &ApplicationSettings::SetRunInBackground);
}

}  // namespace yg
