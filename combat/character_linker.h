#pragma once
// CharacterLinker<T>: keeps one thing of the fighting character in step with the chosen
// character: it looks the character up by the ID in `character` and fills `reference`.

#include <string>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "progression/character_database.h"

namespace yg {

template <typename T>
class CharacterLinker : public Component {
 public:
  Ref<CharacterDatabase> database;
  // The ID of the current character.
  Ref<SharedValue<std::string>> character;
  // What the linker fills.
  T reference{};

  virtual void SetReference(Character& c) = 0;

  // Looks the current character up and fills the reference; nothing (and the database's
  // warning) for an unknown ID.
  void OnCharacterChanged() {
    if (!database || !character) return;
    if (Character* c = database->GetData(character->Value())) SetReference(*c);
  }

  void OnCreated() override {
    if (character)
      characterSubscription_ = character->OnChanged().Subscribe([this](const std::string&) { OnCharacterChanged(); }, false);
  }
  void OnFirstRun() override { OnCharacterChanged(); }
  void OnDestroyed() override {
    if (character) character->OnChanged().Unsubscribe(characterSubscription_);
  }

  template <typename K>
  static void DescribeLinker(K& k) {
    k.Field("database", &CharacterLinker::database);
    k.Field("character", &CharacterLinker::character);
    k.Field("reference", &CharacterLinker::reference);
    k.Op("OnCharacterChanged", &CharacterLinker::OnCharacterChanged);
  }

 private:
  CallbackId characterSubscription_ = 0;
};

}  // namespace yg
