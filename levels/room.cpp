/*
 * Announces the room through a signal on its first run and offers wiring two operations, one to
 * collect its routes and one to apply its settings.
 */
#include "levels/room.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void Room::SetAutoPath() {
  std::vector<Path*> found;
  Owner().GetComponentsInChildren(found);
  // Replaces the whole list, so authored entries outside this object's hierarchy are dropped.
  paths.assign(found.begin(), found.end());
}

void Room::ApplySettings() {
  if (RoomSettings* s = settings.Get()) s->Apply();
}

void Room::OnFirstRun() {
  if (raiseEventOnStart) onRoomGenerated.Invoke(&Owner());
}

void Room::Describe(KindBuilder<Room>& k) {
  k.Field("paths", &Room::paths);
  k.Field("settings", &Room::settings);
  k.Field("onRoomGenerated", &Room::onRoomGenerated);
  k.Field("raiseEventOnStart", &Room::raiseEventOnStart);
  k.Op("SetAutoPath", &Room::SetAutoPath);
  k.Op("ApplySettings", &Room::ApplySettings);
}

}  // namespace yg
