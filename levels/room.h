#pragma once
// Room: a room of a level scene, announcing itself when it starts.

#include <string_view>
#include <vector>

#include "levels/path.h"
#include "levels/room_settings.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// When it first runs with `raiseEventOnStart`, raises onRoomGenerated with its own object; the
// character's PathMovement listens to it to stand on one of the room's routes.
class Room : public Component {
 public:
  static constexpr std::string_view kKindName = "Room";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Room>& k);

  // The alternative routes through the room; one is used per visit.
  std::vector<Ref<Path>> paths;
  Ref<RoomSettings> settings;
  ObjectSignal onRoomGenerated;
  bool raiseEventOnStart = true;

  RoomSettings* Settings() const { return settings.Get(); }

  // Fills `paths` with every active Path on the room's object and its descendants, in hierarchy order.
  void SetAutoPath();
  // settings.Apply(); nothing without settings.
  void ApplySettings();

  void OnFirstRun() override;
};

}  // namespace yg
