/*
 * Plays merchant and mystery rooms as a small state machine: Act finds a room, then makes at most
 * one tap per call. Since a tap is played in the next frame, its effect is read on a later call,
 * against the gold and health noted before it. Shop alternates between tapping a slot and
 * confirming; Choose taps one button and reports the outcome. The stage is held until the room's
 * canvas is gone, while busy_ drops as soon as the part is played.
 */
#include "app/scenarios/shop_autopilot.h"

#include <vector>

#include <fmt/format.h>

#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "progression/context_choice_ui.h"
#include "progression/encyclopedia_entry_shared_event.h"
#include "progression/health_shop_slot.h"
#include "progression/item_shop_slot.h"
#include "progression/merchant_text.h"
#include "progression/shop_buy_popup.h"
#include "progression/skill_shop_slot.h"

namespace yg::scenarios {

namespace {
// Frames a mystery panel may take to show its buttons before the autopilot gives up on it.
constexpr int kPatienceFrames = 30;

int ValueOf(Engine& engine, const char* id) {
  const auto* value = engine.Assets().Find<SharedValue<int>>(id);
  return value ? value->Value() : 0;
}

// The price the slot asks now.
int PriceOf(const ShopSlot& slot) {
  if (const auto* skill = dynamic_cast<const SkillShopSlot*>(&slot)) return skill->shopSkill.price;
  if (const auto* item = dynamic_cast<const ItemShopSlot*>(&slot)) return item->shopItem.price;
  return slot.price;
}
}  // namespace

ShopAutopilot::ShopAutopilot(Engine& engine, Report report, ShopOptions options)
    : engine_(engine), report_(std::move(report)), options_(options) {}

// The callback holds `this`, so it must be removed before the autopilot goes; the engine therefore
// has to outlive the autopilot.
ShopAutopilot::~ShopAutopilot() {
  if (auto* unlocked = engine_.Assets().Find<EncyclopediaEntrySharedEvent>("EntryUnlocked"))
    unlocked->Unsubscribe(unlockSubscription_);
}

// Call once: a second call would overwrite the only stored id, and the destructor could no longer
// remove the first callback.
void ShopAutopilot::Start() {
  if (auto* unlocked = engine_.Assets().Find<EncyclopediaEntrySharedEvent>("EntryUnlocked"))
    unlockSubscription_ = unlocked->Subscribe(
        [this](const Ref<EncyclopediaEntry>& entry) {
          if (EncyclopediaEntry* e = entry.Get())
            report_(fmt::format("encyclopedia entry unlocked: {} ({} of {} note(s) open)", e->EntryTitle(),
                                e->UnlockedNotes(), e->EntryTexts().size()));
        },
        /*replay=*/false);
}

int ShopAutopilot::Gold() { return ValueOf(engine_, "PlayerGold"); }
int ShopAutopilot::Health() { return ValueOf(engine_, "PlayerHealth"); }

void ShopAutopilot::Tap(SceneObject& object) {
  Canvas* canvas = object.GetComponentInParent<Canvas>();
  RectTransform* rect = object.GetComponent<RectTransform>();
  if (!canvas || !rect) return;
  canvas->Elements();
  const Rect r = canvas->CanvasToScreen(rect->WorldRect());
  const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
  engine_.GetInput().PointerDown(-1, at);
  engine_.GetInput().PointerUp(-1, at);
}

void ShopAutopilot::Act() {
  // The stage is reset ahead of the search below, so a new room can be found in this same call;
  // clearing busy_ lets the run go on.
  if (stage_ != Stage::None && !room_) {
    // The room's scene went away.
    stage_ = Stage::None;
    busy_ = false;
  }
  if (stage_ == Stage::None) {
    for (int i = 0; i < engine_.Scenes().SceneCount(); ++i) {
      Scene& scene = engine_.Scenes().GetSceneAt(i);
      SceneObject* canvas = scene.Name() == "Game" ? nullptr : scene.Find("Canvas");
      if (!canvas || !canvas->ActiveInHierarchy()) continue;
      if (canvas->GetComponentInChildren<ShopBuyPopup>()) {
        room_ = canvas;
        stage_ = Stage::Shopping;
        busy_ = true;
        if (MerchantText* greeting = canvas->GetComponentInChildren<MerchantText>(); greeting && greeting->dialogueText)
          report_(fmt::format("merchant says: {}", greeting->dialogueText->GetText()));
        report_(fmt::format("merchant: {} gold to spend", Gold()));
      } else if (canvas->GetComponentInChildren<ContextChoiceUI>()) {
        room_ = canvas;
        stage_ = Stage::Choosing;
        busy_ = true;
        // In a mystery room this field counts the frames spent waiting for buttons, not a price.
        offerPrice_ = 0;
      }
      if (room_) break;
    }
    return;
  }
  SceneObject& canvas = *room_;
  if (stage_ == Stage::Shopping || stage_ == Stage::Confirming) Shop(canvas);
  else if (stage_ == Stage::Choosing || stage_ == Stage::Chosen) Choose(canvas);
}

void ShopAutopilot::Shop(SceneObject& canvas) {
  ShopBuyPopup* popup = canvas.GetComponentInChildren<ShopBuyPopup>();
  if (stage_ == Stage::Confirming) {
    // Set back before the tap, so that the next call goes straight to the gold check that settles
    // whether the purchase went through.
    stage_ = Stage::Shopping;
    if (popup && !popup->Locked() && popup->ConfirmeButton) {
      goldBefore_ = Gold();
      Tap(popup->ConfirmeButton->Owner());
      return;
    }
    // goldBefore_ is still 0 here, so the check below does not take a locked offer for a purchase.
    report_(fmt::format("merchant: {} is locked at {} gold", offer_, Gold()));
    buying_ = nullptr;
  }
  // Only a fall in gold counts as a purchase: 120 before the confirm and 80 now reports 40 spent
  // and 80 left.
  if (!offer_.empty() && Gold() < goldBefore_) {
    ++purchases_;
    report_(fmt::format("bought: {} for {} gold, {} gold left", offer_, goldBefore_ - Gold(), Gold()));
  }
  offer_.clear();
  goldBefore_ = 0;

  const int gold = Gold();
  ShopSlot* pick = Pick(canvas);
  if (!pick) {
    report_(fmt::format("merchant: leaves with {} gold", gold));
    // A finished merchant room shares this stage with a mystery choice already made; with busy_
    // false, Choose does nothing until the room goes away.
    stage_ = Stage::Chosen;
    busy_ = false;
    return;
  }
  buying_ = pick;
  offer_ = pick->slotName;
  Tap(pick->Owner());
  stage_ = Stage::Confirming;
}

// The offer to buy next, or null when nothing affordable is worth buying.
ShopSlot* ShopAutopilot::Pick(SceneObject& canvas) {
  std::vector<ShopSlot*> slots;
  canvas.GetComponentsInChildren(slots);
  const int gold = Gold();
  const int health = Health();
  const int maxHealth = ValueOf(engine_, "PlayerMaxHealth");
  const auto* equipped = engine_.Assets().Find<SharedValue<std::string>>("EquippedSkill");
  const bool holdsSkill = equipped && !equipped->Value().empty();
  const bool careful = options_.spending == ShopOptions::Spending::Careful;
  ShopSlot* pick = nullptr;
  ShopSlot* firstSkill = nullptr;
  for (ShopSlot* slot : slots) {
    const int price = PriceOf(*slot);
    if (price > gold) continue;
    if (auto* healthSlot = dynamic_cast<HealthShopSlot*>(slot)) {
      // At 70 of 100 health a gain of 30 is considered and one of 40 is not, as it would pass the
      // maximum.
      if (health + healthSlot->healthGain > maxHealth) continue;
      // Careful spending takes the first health slot that fits, whatever its price and ahead of
      // any skill.
      if (careful) return slot;
    } else if (auto* skillSlot = dynamic_cast<SkillShopSlot*>(slot)) {
      if (equipped && skillSlot->shopSkill.skill && skillSlot->shopSkill.skill->ID() == equipped->Value()) continue;
      if (!firstSkill) firstSkill = slot;
    }
    // With 100 gold and offers at 30, 90 and 120, the last is already passed over; careful picks
    // 30, dearest first picks 90. Equal prices keep the earlier slot.
    if (!pick || (careful ? price < PriceOf(*pick) : price > PriceOf(*pick))) pick = slot;
  }
  // Decided after the loop, so that a fitting health slot further down the list still comes first.
  if (careful && !holdsSkill && firstSkill) return firstSkill;
  return pick;
}

void ShopAutopilot::Choose(SceneObject& canvas) {
  ContextChoiceUI* panel = canvas.GetComponentInChildren<ContextChoiceUI>();
  if (!panel || !panel->buttonGroup || !busy_) return;
  if (stage_ == Stage::Chosen) {
    ++choices_;
    const int gold = Gold();
    const int health = Health();
    report_(fmt::format("mystery: {}: chose \"{}\": {}; gold {} -> {}, health {} -> {}",
                        panel->title ? panel->title->GetText() : std::string("?"), choice_, offer_, goldBefore_, gold,
                        healthBefore_, health));
    offer_.clear();
    busy_ = false;
    return;
  }
  const auto& children = panel->buttonGroup->Children();
  if (children.empty()) {
    // Gives up on the 31st call without buttons; once busy_ is false, buttons that come later are
    // not tapped.
    if (++offerPrice_ > kPatienceFrames) {
      report_("mystery: no choice offered");
      busy_ = false;
    }
    return;
  }
  const int index = GlobalRandom().Range(0, static_cast<int>(children.size()));
  SceneObject& button = *children[static_cast<size_t>(index)];
  const ContextChoiceButtonUI* choice = button.GetComponent<ContextChoiceButtonUI>();
  choice_ = choice && choice->action ? choice->action->GetText() : button.Name();
  offer_ = choice && choice->outcome ? choice->outcome->GetText() : std::string();
  goldBefore_ = Gold();
  healthBefore_ = Health();
  Tap(button);
  stage_ = Stage::Chosen;
}

}  // namespace yg::scenarios
