#pragma once
// ShopBuyPopup: the one confirmation popup of the shop, showing an offer and holding the
// pending confirmation.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShopBuyPopup : public Component {
 public:
  static constexpr std::string_view kKindName = "ShopBuyPopup";
  using OnConfirmed = std::function<void()>;
  static void Describe(KindBuilder<ShopBuyPopup>& k);

  Ref<Image> image;
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Text> priceText;
  // Optional: the confirm button's lock, locked while the offer cannot be bought. A LockedUI
  // (its wiring also makes the button not interactable), reached through the "SetLocked"
  // operation its kind describes since the lock overlay belongs to the presentation layer
  // above this one; a plain toolkit selectable is made not interactable instead.
  Ref<Component> ConfirmeButton;
  OnConfirmed onConfirmed;

  void SetupPopup(const std::string& texture, const std::string& name, const std::string& description, int price,
                  bool canBuy, OnConfirmed function);
  void Link(OnConfirmed function) { onConfirmed = std::move(function); }
  // Runs the pending confirmation, if any (the confirm button calls it), once: the popup is
  // then unlinked and its button locked until the next SetupPopup.
  void Confirm();
  // Whether the confirm button is locked now (always false without one).
  bool Locked() const { return ConfirmeButton && state_->locked; }

  // Checks that the confirm button can be locked (a warning when it cannot).
  void OnFirstRun() override;

 protected:
  void Show(const std::string& texture, const std::string& name, const std::string& description);

 private:
  void SetLock(bool locked);
  struct State {
    bool locked = false;
  };
  RunState<State> state_;
};

}  // namespace yg
