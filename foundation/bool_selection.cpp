/*
 * Switches a list of shared bools so that a chosen one ends up true, finding it by name in a map
 * filled from the list on use. Select checks the name, clears the list through Unselect and then
 * sets the target, so listeners hear the clearing before the choice. GetActiveKey reads the values
 * themselves and ignores the selected flag.
 */
#include "foundation/bool_selection.h"

#include "platform/reflect.h"

namespace yg {

void BoolSelection::Register() {
  // Null entries are skipped, and try_emplace keeps the first value stored under a name. A second
  // value with the same name is still cleared by Unselect, but Select cannot reach it.
  for (const auto& value : bools)
    if (SharedValue<bool>* v = value.Get()) selections.try_emplace(v->Name(), v);
}

void BoolSelection::Do(const std::string& name) { Select(name); }

void BoolSelection::Select(const std::string& name) {
  Register();
  auto it = selections.find(name);
  SharedValue<bool>* target = it == selections.end() ? nullptr : it->second.Get();
  // Checked before anything changes, so a bad name does not leave every value off.
  if (!target) {
    LogError("BoolSelection couldn't select '" + name + "' because no value of that name is registered");
    return;
  }
  // Must come before the flag is set, because Unselect resets it. With A true and B chosen, A goes
  // false, onUnselect fires, B goes true, then onSelect fires.
  Unselect();
  selected = true;
  target->SetValue(true);
  onSelect.Invoke();
}

void BoolSelection::Unselect() {
  Register();
  selected = false;
  for (const auto& value : bools)
    if (SharedValue<bool>* v = value.Get()) v->SetValue(false);
  onUnselect.Invoke();
}

std::string BoolSelection::GetActiveKey() const {
  for (const auto& value : bools)
    if (SharedValue<bool>* v = value.Get(); v && v->Value()) return v->Name();
  return {};
}

void BoolSelection::SelectNext() {
  if (!selected) return;
  for (const auto& value : bools)
    if (SharedValue<bool>* v = value.Get(); v && v->Value()) {
      v->SetValue(false);
      return;
    }
}

void BoolSelection::Describe(KindBuilder<BoolSelection>& k) {
  k.Base<SharedAction>();
  k.Field("bools", &BoolSelection::bools);
  k.Field("onSelect", &BoolSelection::onSelect);
  k.Field("onUnselect", &BoolSelection::onUnselect);
  k.Field("selected", &BoolSelection::selected);
  k.Op("Select", &BoolSelection::Select);
  k.Op("Unselect", &BoolSelection::Unselect);
  k.Op("SelectNext", &BoolSelection::SelectNext);
}

}  // namespace yg
