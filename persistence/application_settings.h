#pragma once
// ApplicationSettings: applies the frame rate and background behaviour when enabled, and forwards
// the application's information to wiring and display.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class ApplicationSettings : public Component {
 public:
  static constexpr std::string_view kKindName = "ApplicationSettings";
  static void Describe(KindBuilder<ApplicationSettings>& k);

  int frameRate = 60;
  // Low 0, below normal 1, normal 2, high 4.
  int backgroundLoadingPriority = 1;
  bool runInBackground = false;

  // Each applies its value to the application at once (the field is left as authored).
  void SetTargetFrameRate(int rate);
  void SetBackgroundLoadingPriority(int priority);
  void SetRunInBackground(bool run);

  std::string EngineVersion() const;
  std::string SystemLanguage() const;
  std::string AbsoluteURL() const { return {}; }
  std::string BuildGUID() const;
  std::string CloudProjectId() const { return {}; }
  std::string DataPath() const;
  std::string CompanyName() const { return "Yggrun"; }
  std::string ConsoleLogPath() const { return {}; }
  std::string Identifier() const { return "org.yggrun.game"; }
  bool IsEditor() const;
  bool IsPlaying() const;

  void OnEnabled() override;
};

}  // namespace yg
