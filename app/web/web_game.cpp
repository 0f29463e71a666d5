#include "app/web/web_game.h"

#include <system_error>

#include "app/scenarios/game_content.h"
#include "foundation/array_utility.h"
#include "persistence/save_file.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render.h"

namespace yg::web {

// Puts the game's generators in place of the process-wide ones for the length of a call.
class WebGame::Scope {
 public:
  explicit Scope(WebGame& game) : game_(game) {
    GlobalRandom().SetState(game_.random_.GetState());
    ArrayUtility::ShuffleGenerator().SetState(game_.shuffle_.GetState());
  }
  ~Scope() {
    game_.random_.SetState(GlobalRandom().GetState());
    game_.shuffle_.SetState(ArrayUtility::ShuffleGenerator().GetState());
  }

 private:
  WebGame& game_;
};

WebGame::WebGame(const std::filesystem::path& content, const std::string& slot, int seed)
    : engine_(std::make_unique<Engine>()), random_(seed), shuffle_(seed), seed_(seed) {
  Scope scope(*this);
  errors_ = LoadGameContent(*engine_, content);
  if (!errors_.empty()) return;
  // Each page keeps its own save files.
  const std::string folder = "browser/" + slot + "/";
  if (!Application().persistentDataPath.empty()) {
    std::error_code ignored;
    std::filesystem::create_directories(Application().persistentDataPath / "browser" / slot, ignored);
  }
  for (SaveFile* file : engine_->Assets().FindAll<SaveFile>()) file->fileName = folder + file->fileName;
  if (engine_->Scenes().BuildCount() > 0) engine_->Scenes().LoadScene(0);
}

WebGame::~WebGame() {
  if (!quit_) Quit();
}

void WebGame::Apply(const InputMessage& m) {
  Input& input = engine_->GetInput();
  Screen& screen = engine_->GetScreen();
  switch (m.type) {
    case InputType::Pointer: {
      const Vector2 at(m.x, static_cast<float>(screen.height) - m.y);
      if (m.phase == PointerPhase::Down) input.PointerDown(m.pointerId, at);
      if (m.phase == PointerPhase::Move) input.PointerMove(m.pointerId, at);
      if (m.phase == PointerPhase::Up) input.PointerUp(m.pointerId, at);
      break;
    }
    case InputType::Key:
      if (m.down)
        input.PressKey(static_cast<KeyCode>(m.key));
      else
        input.ReleaseKey(static_cast<KeyCode>(m.key));
      break;
    case InputType::Resize:
      screen.width = m.width;
      screen.height = m.height;
      screen.dpi = static_cast<float>(m.dpi);
      break;
    case InputType::Visibility:
      if (m.hidden != hidden_) {
        hidden_ = m.hidden;
        Scope scope(*this);
        // Going to the background saves the game.
        engine_->SetApplicationPaused(hidden_);
      }
      break;
  }
}

void WebGame::Step(float dt) {
  if (hidden_ || quit_) return;
  Scope scope(*this);
  engine_->Step(dt);
}

void WebGame::Draw(std::string& bytes) {
  builder_.Build(*engine_, frame_);
  EncodeFrame(frame_, bytes);
}

std::string WebGame::Quit() {
  if (quit_) return {};
  quit_ = true;
  Scope scope(*this);
  CaptureSink quitLog;
  {
    ScopedSink attached(engine_->Log(), quitLog);
    engine_->Quit();
  }
  if (quitLog.Count(LogLevel::Error) + quitLog.Count(LogLevel::Exception) == 0) return {};
  return "errors while saving";
}

}  // namespace yg::web
