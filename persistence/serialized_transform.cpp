/*
 * Copies a scene object's transform into plain float arrays and moves those arrays to and from
 * JSON text. FromJson notes for each of the three members whether the text had it, and Overwrite
 * applies just those, so a partial text changes only part of the transform.
 */
#include "persistence/serialized_transform.h"

#include "persistence/serialized_json.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace yg {

using serialized::Json;

SerializedTransform::SerializedTransform(const SceneObject& source) {
  const Transform& t = source.GetTransform();
  const Vector3 p = t.Position();
  const Quaternion q = t.Rotation();
  const Vector3 s = t.LocalScale();
  position = {p.x, p.y, p.z};
  rotation = {q.x, q.y, q.z, q.w};
  scale = {s.x, s.y, s.z};
}

SerializedTransform SerializedTransform::FromJson(const std::string& text) {
  const Json j = serialized::ParseObject(text);
  SerializedTransform out;
  // A member that is present but malformed makes ReadFloats throw, so the caller gets no
  // half-filled result; an absent one only clears its flag.
  out.hasPosition = serialized::ReadFloats(j, "position", out.position.data(), 3);
  out.hasRotation = serialized::ReadFloats(j, "rotation", out.rotation.data(), 4);
  out.hasScale = serialized::ReadFloats(j, "scale", out.scale.data(), 3);
  return out;
}

std::string SerializedTransform::ToJson() const {
  Json j = Json::object();
  const auto array = [](const float* v, size_t n) {
    Json a = Json::array();
    // FloatJson turns NaN and the infinities into strings, since JSON numbers cannot express them.
    for (size_t i = 0; i < n; ++i) a.push_back(serialized::FloatJson(v[i]));
    return a;
  };
  j["position"] = array(position.data(), 3);
  j["rotation"] = array(rotation.data(), 4);
  j["scale"] = array(scale.data(), 3);
  return serialized::Dump(j);
}

void SerializedTransform::Overwrite(SceneObject& source) const {
  Transform& t = source.GetTransform();
  if (hasPosition) t.SetPosition(Vector3(position[0], position[1], position[2]));
  if (hasRotation) t.SetRotation(Quaternion(rotation[0], rotation[1], rotation[2], rotation[3]));
  if (hasScale) t.SetLocalScale(Vector3(scale[0], scale[1], scale[2]));
}

}  // namespace yg
