#pragma once
// Application information and application-wide settings: version text, development build,
// system language, the persistent data folder, frame rate, background loading, screen sleep,
// resolution scale and quality level. One per process, as the application itself is.

#include <filesystem>
#include <string>

namespace yg {

// The application's settings and facts that components read and apply.
struct ApplicationState {
  // Where saves, preferences and local records live; empty until the front end sets it.
  std::filesystem::path persistentDataPath;
  int targetFrameRate = -1;
  // Background loading priority: low 0, below normal 1, normal 2, high 4.
  int backgroundLoadingPriority = 2;
  bool runInBackground = false;
  // Seconds before the screen dims; -1 never.
  int sleepTimeout = -2;
  float resolutionScalingFixedDPIFactor = 1.0f;
  int qualityLevel = 0;
  // The name of the active render pipeline settings, empty for the default one.
  std::string renderPipeline;
  bool isEditor = false;
  bool isPlaying = true;
};

// The process's application state.
ApplicationState& Application();

// The project's version ("0.1.0"), from the build.
std::string AppVersion();
// The git commit the build was made from, or empty when unknown.
std::string AppGitCommit();
// The version as shown to players: "0.1.0 (1a2b3c4)", or the version alone without a commit.
std::string VersionText();
// True for builds made for development (assertions on).
bool IsDevelopmentBuild();

// The system language's name ("English", "French", ... "Unknown") read from a POSIX locale
// such as "fr_FR.UTF-8"; "C" and "POSIX" are English.
std::string LanguageOfLocale(const std::string& locale);
// The system language from the environment (LC_ALL, then LC_MESSAGES, then LANG).
std::string SystemLanguage();

}  // namespace yg
