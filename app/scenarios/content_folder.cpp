/*
 * Turns an ordered list of candidate folders into either the first one that can be listed or a
 * message saying what is wrong with each. The ContentPlaces without arguments gathers the program
 * path, the environment variable and the build macros, then hands them to the overload that
 * applies the rules. FindContentFolder walks that list unless the caller names a folder, which
 * bypasses it. Nothing is cached, so each call looks at the disk again.
 */
#include "app/scenarios/content_folder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace yg {

namespace {

// Empty when `folder` is a folder whose entries can be listed, otherwise what is wrong with it.
std::string FolderProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  // Any failed status query ends up here, so a folder behind a parent that denies access also
  // reads as missing.
  if (ec || !std::filesystem::exists(status)) return "does not exist";
  if (!std::filesystem::is_directory(status)) return "is not a folder";
  // Opening the iterator is the real permission test, since a folder can have a readable status
  // and still refuse listing. An empty folder passes.
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  return {};
}

// True when `path` lies inside `folder` (both made absolute and normal).
bool InsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder) {
  std::error_code ec;
  // Resolves symbolic links on both sides before comparing, and tolerates a tail that does not
  // exist.
  const auto p = std::filesystem::weakly_canonical(path, ec);
  if (ec) return false;
  const auto f = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return false;
  const auto relative = p.lexically_relative(f);
  // Compares whole path elements, not text: against /b, /b/app/run gives app/run and is inside,
  // while /b2/run gives ../b2/run and is not. The folder itself gives "." and counts as inside.
  return !relative.empty() && *relative.begin() != "..";
}

std::filesystem::path RunningProgram() {
  std::error_code ec;
  // This link exists on Linux; where it cannot be read the empty result drops both places that
  // depend on the program's path.
  auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : program;
}

}  // namespace

std::vector<ContentPlace> ContentPlaces(const std::filesystem::path& program, const char* environment,
                                        const std::filesystem::path& buildTree,
                                        const std::filesystem::path& sourceContent) {
  std::vector<ContentPlace> places;
  // For a program at /opt/bin/run this gives /opt/share/yggrun/content.
  if (!program.empty())
    places.push_back({(program.parent_path() / ".." / "share" / "yggrun" / "content").lexically_normal(),
                      "next to the program"});
  // Added even when unset or empty, so that the final message can list the variable as not set.
  places.push_back({environment && *environment ? std::filesystem::path(environment) : std::filesystem::path(),
                    "YGGRUN_CONTENT_DIR"});
  if (!sourceContent.empty() && !buildTree.empty() && !program.empty() && InsideFolder(program, buildTree))
    places.push_back({sourceContent, "the source tree of this build"});
  return places;
}

std::vector<ContentPlace> ContentPlaces() {
#if defined(YG_BUILD_DIR) && defined(YG_CONTENT_DIR)
  const std::filesystem::path buildTree = YG_BUILD_DIR, sourceContent = YG_CONTENT_DIR;
#else
  const std::filesystem::path buildTree, sourceContent;
#endif
  return ContentPlaces(RunningProgram(), std::getenv("YGGRUN_CONTENT_DIR"), buildTree, sourceContent);
}

ContentFolder FindContentFolder(std::string_view given, const std::vector<ContentPlace>& places) {
  // A named folder that fails is final: falling back to the list would quietly load other content
  // than the user asked for.
  if (!given.empty()) {
    const std::filesystem::path folder(given);
    const std::string problem = FolderProblem(folder);
    if (problem.empty()) return {folder, {}};
    return {{}, fmt::format("content folder {} (--content) {}", folder.string(), problem)};
  }
  std::string looked;
  for (const ContentPlace& place : places) {
    if (place.path.empty()) {
      looked += fmt::format("\n  {}: not set", place.origin);
      continue;
    }
    const std::string problem = FolderProblem(place.path);
    if (problem.empty()) return {place.path, {}};
    looked += fmt::format("\n  {} ({}): {}", place.path.string(), place.origin, problem);
  }
  return {{}, "no content folder found; looked at:" + looked + "\n  (give one with --content DIR)"};
}

ContentFolder FindContentFolder(std::string_view given) { return FindContentFolder(given, ContentPlaces()); }

}  // namespace yg
