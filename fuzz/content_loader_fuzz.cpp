// libFuzzer target: one content file of any bytes, loaded with the game's kinds. The loader
// must answer with errors, never crash, leak or take long. Inputs may hold several files,
// separated by a line "=== name.json", to reach references across files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"

namespace {

std::vector<std::pair<std::string, std::string>> SplitFiles(std::string_view input) {
  std::vector<std::pair<std::string, std::string>> files;
  std::string name = "fuzz.json";
  size_t start = 0;
  while (true) {
    const size_t marker = input.find("\n=== ", start);
    files.emplace_back(name, std::string(input.substr(start, marker == std::string_view::npos ? input.size() - start
                                                                                             : marker - start)));
    if (marker == std::string_view::npos) break;
    const size_t end = input.find('\n', marker + 5);
    name = std::string(input.substr(marker + 5, end == std::string_view::npos ? std::string_view::npos : end - marker - 5));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  yg::Engine engine;
  yg::RegisterGameKinds(engine.Types());
  yg::ContentLoader loader(engine);
  // Fewer objects than a real load may build, so that one input stays well under a second.
  loader.SetObjectLimit(20'000);
  const auto errors = loader.LoadTexts(SplitFiles(std::string_view(reinterpret_cast<const char*>(data), size)));
  if (errors.empty() && engine.Scenes().BuildCount() > 0) {
    // Clean content: its first scene must also build and run a few frames.
    engine.Scenes().LoadScene(engine.Scenes().BuildName(0));
    for (int i = 0; i < 3; ++i) engine.Step(0.02f);
  }
  return 0;
}
