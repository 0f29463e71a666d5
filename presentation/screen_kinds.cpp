/*
 * Registers the kinds used by the screens outside the run, each under its class name.
 * RegisterPresentationKinds calls it last, with the registry that already holds the animator and
 * widget kinds.
 */
#include "presentation/screen_kinds.h"

#include "platform/reflect.h"
#include "presentation/character_card_ui.h"
#include "presentation/entry_preview_lock.h"
#include "presentation/float_step_ui.h"
#include "presentation/language_linker.h"
#include "presentation/localized_text_mesh.h"
#include "presentation/lootbox_offer.h"
#include "presentation/lootbox_tier_text.h"
#include "presentation/save_on_leave.h"
#include "presentation/string_value_listener.h"

namespace yg {

void RegisterScreenKinds(TypeRegistry& types) {
  types.Register<CharacterCardUI>("CharacterCardUI");
  types.Register<EntryPreviewLock>("EntryPreviewLock");
  types.Register<FloatStepUI>("FloatStepUI");
  types.Register<LanguageLinker>("LanguageLinker");
  types.Register<LocalizedTextMesh>("LocalizedTextMesh");
  types.Register<LootboxOffer>("LootboxOffer");
  types.Register<LootboxTierText>("LootboxTierText");
  // Not a visible widget but a component placed in the scene; its string equals the class's
  // kKindName, so a rename has to touch both.
  types.Register<SaveOnLeave>("SaveOnLeave");
  types.Register<StringValueListener>("StringValueListener");
}

}  // namespace yg
