#pragma once
// ShopAutopilot: the player's part in merchant and mystery rooms of a headless run, played
// through the interface's event system with taps, as a player would.
//
// In a merchant room (a level scene with a ShopBuyPopup) it reads the greeting, then buys one
// offer at a time, tapping the slot and then the popup's confirm button, as its ShopOptions say:
//   - careful: health while it is down by at least the slot's gain, then a skill while it holds
//     none, then the cheapest skill or item it can afford (never the skill already equipped);
//   - dearest first: the dearest offer it can afford (health only while it is down by at least
//     the slot's gain, never the skill already equipped).
// It leaves when nothing affordable is left. In a mystery room (a
// ContextChoiceUI) it taps one of the action buttons, drawn from the engine's generator. It
// reports each purchase (what, price, gold left), each choice and its consequences, and the
// encyclopedia entries unlocked (the shared event "EntryUnlocked").

#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/reactive/callback_list.h"

namespace yg {
class ShopSlot;
}  // namespace yg

namespace yg::scenarios {

// How the autopilot spends its gold at a merchant.
struct ShopOptions {
  enum class Spending { Careful, DearestFirst };
  Spending spending = Spending::Careful;
};

class ShopAutopilot {
 public:
  using Report = std::function<void(const std::string&)>;
  ShopAutopilot(Engine& engine, Report report, ShopOptions options = {});
  ~ShopAutopilot();
  ShopAutopilot(const ShopAutopilot&) = delete;
  ShopAutopilot& operator=(const ShopAutopilot&) = delete;

  // Listens to the encyclopedia's unlocks.
  void Start();
  // Takes this frame's step; taps are played in the next frame.
  void Act();
  // Whether a merchant or mystery room is still being played (the run waits at its exit).
  bool Busy() const { return busy_; }
  int Purchases() const { return purchases_; }
  int Choices() const { return choices_; }

 private:
  enum class Stage { None, Shopping, Confirming, Choosing, Chosen };
  void Shop(SceneObject& canvas);
  void Choose(SceneObject& canvas);
  void Tap(SceneObject& object);
  int Gold();
  int Health();
  ShopSlot* Pick(SceneObject& canvas);

  Engine& engine_;
  Report report_;
  ShopOptions options_;
  Stage stage_ = Stage::None;
  bool busy_ = false;
  Ref<SceneObject> room_;
  Ref<ShopSlot> buying_;
  std::string offer_;
  int offerPrice_ = 0;
  int goldBefore_ = 0;
  int healthBefore_ = 0;
  std::string choice_;
  int purchases_ = 0;
  int choices_ = 0;
  CallbackId unlockSubscription_ = 0;
};

}  // namespace yg::scenarios
