/*
 * Converts an object to JSON text and back, choosing an adapter by the object's runtime type. Try
 * falls back to the fields known to reflection when no adapter fits, and text in that form is read
 * by OverwriteFields, not by FromJson. Try and FromJson must test the types in the same order, or
 * text written by one adapter could be handed to another.
 */
#include "persistence/auto_serialized.h"

#include <stdexcept>
#include <typeinfo>

#include <fmt/format.h>

#include "persistence/serialized_character_data.h"
#include "persistence/serialized_encyclopedia_entry.h"
#include "persistence/serialized_int_variable.h"
#include "persistence/serialized_json.h"
#include "persistence/serialized_string_variable.h"
#include "persistence/serialized_transform.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "progression/character_data_database.h"
#include "progression/encyclopedia_entry_database.h"

namespace yg {

namespace {

// Finds the type registry through the object's engine. An asset may have no engine yet, and other
// kinds of object have no route to one; both give nullptr, which callers must handle.
const TypeRegistry* TypesOf(Object& object) {
  if (auto* asset = dynamic_cast<DataAsset*>(&object)) return asset->GetEngine() ? &asset->GetEngine()->Types() : nullptr;
  if (auto* component = dynamic_cast<Component*>(&object)) return &component->GetEngine().Types();
  if (auto* scene = dynamic_cast<SceneObject*>(&object)) return &scene->GetEngine().Types();
  return nullptr;
}

// Only assets and components yield an engine here; with nullptr, FieldsContext::FindAsset finds
// nothing.
Engine* EngineOf(Object& object) {
  if (auto* asset = dynamic_cast<DataAsset*>(&object)) return asset->GetEngine();
  if (auto* component = dynamic_cast<Component*>(&object)) return &component->GetEngine();
  return nullptr;
}

// Reads fields of a saved object: references to assets resolve by id; errors are collected.
class FieldsContext : public LoadContext {
 public:
  FieldsContext(const TypeRegistry& types, Engine* engine) : LoadContext(types), engine_(engine) {}
  // Collects instead of throwing, so one bad field does not stop the rest from loading. Path()
  // puts the failing member in front of the message.
  void Error(std::string message) override { errors.push_back(Path() + ": " + std::move(message)); }
  DataAsset* FindAsset(std::string_view id) override { return engine_ ? engine_->Assets().Find(id) : nullptr; }
  // References to scene objects are not resolved from saved fields.
  SceneObject* FindObject(std::string_view) override { return nullptr; }
  std::vector<std::string> errors;

 private:
  Engine* engine_;
};

// typeid compares the dynamic type, so a class derived from SharedValue<int> does not match and is
// written as its fields, whereas the dynamic_cast tests also accept derived classes.
bool IsExactlyIntValue(Object& object) { return typeid(object) == typeid(SharedValue<int>); }

}  // namespace

std::optional<std::string> AutoSerialized::Try(Object* object) {
  if (!object) return std::nullopt;
  if (auto* scene = dynamic_cast<SceneObject*>(object)) return SerializedTransform(*scene).ToJson();
  if (auto* characters = dynamic_cast<CharacterDataDatabase*>(object)) return SerializedCharacterData(*characters).ToJson();
  if (IsExactlyIntValue(*object)) return SerializedIntVariable(static_cast<SharedValue<int>&>(*object)).ToJson();
  if (auto* text = dynamic_cast<SharedValue<std::string>*>(object)) return SerializedStringVariable(*text).ToJson();
  if (auto* entries = dynamic_cast<EncyclopediaEntryDatabase*>(object)) return SerializedEncyclopediaEntry(*entries).ToJson();
  return FieldsJson(*object);
}

bool AutoSerialized::FromJson(const std::string& json, Object* object) {
  if (!object) return false;
  auto* scene = dynamic_cast<SceneObject*>(object);
  // Each test runs only if the earlier ones failed, so at most one of the five results is set.
  auto* characters = scene ? nullptr : dynamic_cast<CharacterDataDatabase*>(object);
  const bool isInt = !scene && !characters && IsExactlyIntValue(*object);
  auto* text = scene || characters || isInt ? nullptr : dynamic_cast<SharedValue<std::string>*>(object);
  auto* entries = scene || characters || isInt || text ? nullptr : dynamic_cast<EncyclopediaEntryDatabase*>(object);
  // Comes before the empty-text test, so that even for an empty text the result tells whether an
  // adapter fits the object.
  if (!scene && !characters && !isInt && !text && !entries) return false;
  if (json.empty()) return true;
  // The text is parsed in full before Overwrite runs, so a text that makes the parse throw leaves
  // the object untouched.
  if (scene) SerializedTransform::FromJson(json).Overwrite(*scene);
  else if (characters) SerializedCharacterData::FromJson(json).Overwrite(*characters);
  else if (isInt) SerializedIntVariable::FromJson(json).Overwrite(static_cast<SharedValue<int>&>(*object));
  else if (text) SerializedStringVariable::FromJson(json).Overwrite(*text);
  else SerializedEncyclopediaEntry::FromJson(json).Overwrite(*entries);
  return true;
}

std::string AutoSerialized::FieldsJson(Object& object) {
  const TypeRegistry* types = TypesOf(object);
  return serialized::Dump(types ? FieldsToJson(object, *types) : serialized::Json::object());
}

void AutoSerialized::OverwriteFields(const std::string& json, Object& object) {
  if (json.empty()) return;
  const serialized::Json j = serialized::ParseObject(json);
  const TypeRegistry* types = TypesOf(object);
  const KindDesc* kind = types ? types->KindOfObject(object) : nullptr;
  // Without a described kind no member name can be matched, so this fails as a whole instead of
  // reporting member by member.
  if (!kind) throw std::runtime_error(fmt::format("{} has no described fields to load", object.Name()));
  FieldsContext ctx(*types, EngineOf(object));
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Adds the member's name to the context's path for this pass of the loop, so that errors
    // raised below name it.
    LoadContext::Scope scope(ctx, it.key());
    const KindDesc* declaring = nullptr;
    const FieldDesc* field = kind->FindField(it.key(), &declaring);
    if (!field) {
      ctx.Error(fmt::format("{} has no field \"{}\"", kind->name, it.key()));
      continue;
    }
    // The field may be declared by a base kind; `declaring->self` gives the reader the object as
    // that kind sees it.
    field->read(declaring->self(object), it.value(), ctx);
  }
  // Thrown only after the loop: with three members of which one is unknown, the other two have
  // already been handled when the exception leaves.
  if (!ctx.errors.empty()) {
    std::string message = "some fields could not be loaded:";
    for (const std::string& e : ctx.errors) message += " " + e + ";";
    throw std::runtime_error(message);
  }
}

}  // namespace yg
