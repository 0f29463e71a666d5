/*
 * Steps through a list of strings, with outputIndex as the only record of the position. Do, Next
 * and Previous read it and go through SetIndex, which brings it into range.
 */
#include "foundation/string_selection.h"

#include "platform/reflect.h"

namespace yg {

void StringSelection::Do() {
  outputString.SetValue(std::string());
  SetIndex(outputIndex.Value());
}

void StringSelection::SetIndex(int i) {
  const int n = static_cast<int>(stringReferences.size());
  if (n == 0) {
    LogWarning("StringSelection has no strings to select");
    return;
  }
  // An overshoot lands on an end, not on a remainder: with three strings, 5 becomes 0 with
  // autoLoop and 2 without, while -1 becomes 2 or 0.
  if (i > n - 1) i = autoLoop ? 0 : n - 1;
  if (i < 0) i = autoLoop ? n - 1 : 0;
  outputString.SetValue(stringReferences[static_cast<size_t>(i)].Value());
  // Written after the string, so whoever reacts to the index finds the matching text in place.
  if (outputIndex.Value() != i) outputIndex.SetValue(i);
}

void StringSelection::Next() { SetIndex(outputIndex.Value() + 1); }

void StringSelection::Previous() { SetIndex(outputIndex.Value() - 1); }

void StringSelection::Describe(KindBuilder<StringSelection>& k) {
  k.Base<SharedAction>();
  k.Field("stringReferences", &StringSelection::stringReferences);
  k.Field("outputString", &StringSelection::outputString);
  k.Field("outputIndex", &StringSelection::outputIndex);
  k.Field("autoLoop", &StringSelection::autoLoop);
  k.Op("SetIndex", &StringSelection::SetIndex);
  k.Op("Next", &StringSelection::Next);
  k.Op("Previous", &StringSelection::Previous);
}

}  // namespace yg
