#pragma once
// Effect: what an item does, at the moments the inventory drives.

#include <string_view>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

// An item is a list of effects. The inventory sets each effect's stack (the item's count),
// then calls OnAdd or OnRemove; ApplyEffect runs on the effect's own update event. Everything
// does nothing in the base.
//
// Initialize returns the effect to the state it was loaded in (stack 0, on no event, nothing
// remembered of earlier copies): an inventory that starts empty (a new run) calls it, so that
// nothing a finished run did to the shared effect asset acts in the next one. It changes none
// of the numbers the effect acted on; those belong to the run that is over.
class Effect : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Effect"; }
  // Describes the operations wiring may call.
  static void Describe(KindBuilder<Effect>& k);

  virtual void Initialize() {}
  void OnEnabled() override { Initialize(); }
  virtual void OnAdd() {}
  virtual void OnRemove() {}
  virtual void ApplyEffect() {}
  virtual void SetStack(int /*value*/) {}
};

}  // namespace yg
