/*
 * Copies the authored colours and fog values into the sky material and the engine's render
 * settings; later edits to the fields show only after another Apply.
 */
#include "levels/room_settings.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void RoomSettings::Apply() {
  if (Material* sky = skyMaterial.Get()) {
    sky->SetColor("Color_Top", skyColorTop);
    sky->SetColor("Color_Bot", skyColorBottom);
  } else {
    LogWarning("RoomSettings has no sky material to colour");
  }
  // The sky needs no engine, so it has already been coloured when this check ends the call.
  Engine* engine = GetEngine();
  if (!engine) {
    LogError("RoomSettings cannot set the fog: it is not registered with an engine");
    return;
  }
  engine->Render().fogDensity = fogDensity;
  engine->Render().fogColor = fogColor;
}

void RoomSettings::Describe(KindBuilder<RoomSettings>& k) {
  k.Field("skyMaterial", &RoomSettings::skyMaterial);
  k.Field("skyColorTop", &RoomSettings::skyColorTop);
  k.Field("skyColorBottom", &RoomSettings::skyColorBottom);
  k.Field("fogDensity", &RoomSettings::fogDensity);
  k.Field("fogColor", &RoomSettings::fogColor);
  k.Op("Apply", &RoomSettings::Apply);
}

}  // namespace yg
