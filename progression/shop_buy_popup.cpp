#include "progression/shop_buy_popup.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/selectable.h"

namespace yg {

void ShopBuyPopup::Show(const std::string& texture, const std::string& name, const std::string& description) {
  if (image) image->SetSprite(texture);
  if (nameText) nameText->SetText(name);
  if (descriptionText) descriptionText->SetText(description);
}

void ShopBuyPopup::SetupPopup(const std::string& texture, const std::string& name, const std::string& description,
                              int price, bool canBuy, OnConfirmed function) {
  Show(texture, name, description);
  if (priceText) priceText->SetText(std::to_string(price));
  SetLock(!canBuy);
  Link(std::move(function));
}

namespace {
// The "SetLocked" operation of the lock's kind, or nullptr.
const OperationDesc* LockOperation(Engine& engine, const Component& lock) {
  // Finding the operation by name and argument kind spares this code from knowing the lock's
  // class. An unknown kind gives nullptr, just as a missing operation does.
  const KindDesc* kind = engine.Types().KindOfObject(lock);
  return kind ? kind->FindOperation("SetLocked", ArgKind::Bool) : nullptr;
}
}  // namespace

void ShopBuyPopup::OnFirstRun() {
  const Component* lock = ConfirmeButton.Get();
  // Tests the same two routes that SetLock uses, so the warning means that locking would have no
  // visible effect.
  if (lock && !LockOperation(GetEngine(), *lock) && !dynamic_cast<const Selectable*>(lock))
    LogWarning("ShopBuyPopup's ConfirmeButton can be neither locked nor made not interactable");
}

void ShopBuyPopup::SetLock(bool locked) {
  Component* lock = ConfirmeButton.Get();
  if (!lock) return;
  state_->locked = locked;
  // The described operation takes precedence, even on a Selectable. The fallback has the opposite
  // sense: locked = true becomes interactable = false.
  if (const OperationDesc* setLocked = LockOperation(GetEngine(), *lock)) setLocked->invoke(*lock, ArgValue(locked));
  else if (auto* selectable = dynamic_cast<Selectable*>(lock)) selectable->SetInteractable(!locked);
}

void ShopBuyPopup::Confirm() {
  // One confirmation per setup: the pending one is taken out and the button locked before it
  // runs (it may set the popup up again), so a second tap buys nothing until a slot is tapped.
  OnConfirmed pending = std::move(onConfirmed);
  onConfirmed = nullptr;
  if (!pending) return;
  SetLock(true);
  pending();
}

void ShopBuyPopup::Describe(KindBuilder<ShopBuyPopup>& k) {
  k.Field("image", &ShopBuyPopup::image);
  k.Field("nameText", &ShopBuyPopup::nameText);
  k.Field("descriptionText", &ShopBuyPopup::descriptionText);
  k.Field("priceText", &ShopBuyPopup::priceText);
  k.Field("ConfirmeButton", &ShopBuyPopup::ConfirmeButton);
  k.Op("Confirm", &ShopBuyPopup::Confirm);
}

}  // namespace yg
