#pragma once
// WebGame: one browser page's game: its own engine running the game's content, fed the page's
// pointer and key messages and drawn as frame messages. Everything it does happens on the
// server's game loop thread; the process-wide generators are swapped in around its frames so
// that each game keeps its own sequence (the same seed and input give the same run).

#include <filesystem>
#include <memory>
#include <string>

#include "app/web/frame_builder.h"
#include "app/web/message_codec.h"
#include "platform/content/content_error.h"
#include "platform/random/random.h"

namespace yg {
class Engine;
}

namespace yg::web {

class WebGame {
 public:
  // Loads `content` into a new engine; its save files go under "browser/<slot>/" in the data
  // folder. Errors() tells whether it loaded.
  WebGame(const std::filesystem::path& content, const std::string& slot, int seed);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  const ContentErrors& Errors() const { return errors_; }
  int Seed() const { return seed_; }
  Engine& GetEngine() { return *engine_; }

  // Feeds one message of the page to the engine's input (resize and visibility included).
  void Apply(const InputMessage& message);
  // Steps one frame of `dt` seconds unless the page is hidden.
  void Step(float dt);
  // Builds the frame's message (changes since the last one) into `bytes`.
  void Draw(std::string& bytes);
  // The next frame carries everything (the page missed frames).
  void Resync() { builder_.Reset(); }
  bool Hidden() const { return hidden_; }
  // Quits the engine, which saves the game. Returns an empty string, or why it was not saved.
  std::string Quit();

 private:
  class Scope;
  std::unique_ptr<Engine> engine_;
  ContentErrors errors_;
  FrameBuilder builder_;
  FrameMessage frame_;
  Random random_;
  Random shuffle_;
  int seed_ = 0;
  bool hidden_ = false;
  bool quit_ = false;
};

}  // namespace yg::web
