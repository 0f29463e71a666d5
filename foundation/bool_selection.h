#pragma once
// Keeps one of several shared bools true at a time, each known by its asset name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BoolSelection : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "BoolSelection"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BoolSelection>& k);

  // The values to choose among, in order.
  std::vector<Ref<SharedValue<bool>>> bools;
  // Raised after a selection, and after every unselection (a selection starts with one).
  Signal<> onSelect;
  Signal<> onUnselect;
  // Whether a value was selected since the last Unselect.
  bool selected = false;
  // The values by asset name, filled from `bools` on use; created empty.
  std::map<std::string, Ref<SharedValue<bool>>> selections;

  // Select(name).
  void Do(const std::string& name) override;
  // Sets every value false, then the one named `name` true. A name that is not among the
  // values logs an error and changes nothing.
  void Select(const std::string& name);
  // Sets every value false, in order, and raises onUnselect.
  void Unselect();
  // When selected, sets the active value false (and no other).
  void SelectNext();
  // The name of the first true value, or the empty string.
  std::string GetActiveKey() const;

 private:
  void Register();
};

}  // namespace yg
