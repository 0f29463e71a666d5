#include "runmap/node_blueprint.h"

#include "platform/reflect.h"

namespace yg {

namespace {
// The kind of the room settings assets, which the level side registers.
constexpr const char* kRoomSettingsKind = "RoomSettings";
}  // namespace

void NodeBlueprint::Describe(KindBuilder<NodeBlueprint>& k) {
  k.Field("mapIcon", &NodeBlueprint::mapIcon);
  k.Field("mapIconColor", &NodeBlueprint::mapIconColor);
  k.Field("mapIconGlyph", &NodeBlueprint::mapIconGlyph);
  k.Field("mapTemplate", &NodeBlueprint::mapTemplate);
  k.Field("typeName", &NodeBlueprint::typeName);
  // Held as a plain asset handle (the level side defines RoomSettings on top of the map), but
  // read as strictly as a typed reference: only an asset of the RoomSettings kind, or null.
  FieldDesc room;
  room.name = "roomSettings";
  room.typeName = std::string("Ref<") + kRoomSettingsKind + ">";
  room.read = [](void* self, const Json& j, LoadContext& ctx) {
    auto& blueprint = *static_cast<NodeBlueprint*>(self);
    if (j.is_null()) {
      blueprint.roomSettings = nullptr;
      return;
    }
    const KindDesc* wanted = ctx.Types().Find(kRoomSettingsKind);
    blueprint.roomSettings = detail::ResolveAsset(
        j, ctx,
        [&ctx, wanted](DataAsset& asset) {
          const KindDesc* kind = ctx.Types().KindOfObject(asset);
          return wanted && kind && kind->IsA(*wanted);
        },
        kRoomSettingsKind);
  };
  room.write = [](const void* self, WriteContext&) -> Json {
    const DataAsset* asset = static_cast<const NodeBlueprint*>(self)->roomSettings.Get();
    return asset ? Json(asset->Name()) : Json(nullptr);
  };
  room.remap = [](void*, const ReferenceMap&) {};
  k.Desc().fields.push_back(std::move(room));
  k.Field("scenes", &NodeBlueprint::scenes);
}

}  // namespace yg
