/*
 * Shows a character's icon, ID and lock state, and can write that ID to a shared variable.
 * OnFirstRun has to find the record before UpdateUI has an effect; after that the record's
 * onUpdate drives the refresh until OnDestroyed removes the listener.
 */
#include "progression/character_data_ui.h"

#include "platform/reflect.h"
#include "progression/character_data_database.h"

namespace yg {

void CharacterDataUI::OnFirstRun() {
  if (!character) return;
  data_ = CharacterDataDatabase::GetData(character->ID());
  if (!data_) return;
  subscription_ = data_->onUpdate.AddListener([this] { UpdateUI(); });
  // The listener hears only later changes, so the initial state is drawn here.
  UpdateUI();
}

void CharacterDataUI::OnDestroyed() {
  // data_ points at a record of the shared lookup, so it is dereferenced only while that lookup is
  // still initialized.
  if (data_ && CharacterDataDatabase::Initialized()) data_->onUpdate.RemoveListener(subscription_);
  data_ = nullptr;
}

void CharacterDataUI::UpdateUI() {
  if (!character || !data_) return;
  if (icon) icon->SetSprite(character->icon);
  if (characterName) characterName->SetText(character->ID());
  locked_ = data_->unlockValue == 0;
  if (lockedUI) lockedUI->SetInteractable(!locked_);
}

void CharacterDataUI::SetCharacter() {
  if (character && currentCharater) currentCharater->SetValue(character->ID());
}

void CharacterDataUI::Describe(KindBuilder<CharacterDataUI>& k) {
  k.Field("icon", &CharacterDataUI::icon);
  k.Field("characterName", &CharacterDataUI::characterName);
  k.Field("lockedUI", &CharacterDataUI::lockedUI);
  k.Field("currentCharater", &CharacterDataUI::currentCharater);
  k.Field("character", &CharacterDataUI::character);
  k.Op("UpdateUI", &CharacterDataUI::UpdateUI);
  k.Op("SetCharacter", &CharacterDataUI::SetCharacter);
}

}  // namespace yg
