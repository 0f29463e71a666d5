#include "presentation/save_on_leave.h"

#include <exception>

#include "platform/app_info/app_info.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void SaveOnLeave::OnDisabled() {
  // Only a scene being unloaded while the game goes on: not a quit (already saved) and not an
  // object switched off by wiring.
  if (quit_ || GetEngine().IsQuitting() || !Owner().IsDestroying()) return;
  if (Application().persistentDataPath.empty()) return;
  SaveSystem* system = saveSystem.Get();
  if (!system) return;
  try {
    system->SaveCurrent();
  } catch (const std::exception& e) {
    LogError(std::string("The game was not saved on leaving the scene: ") + e.what());
  }
}

void SaveOnLeave::Describe(KindBuilder<SaveOnLeave>& k) { k.Field("saveSystem", &SaveOnLeave::saveSystem); }

}  // namespace yg
