#pragma once
// SerializedIntVariable: the current value of an int shared value.

#include <string>

#include "platform/reactive/shared_value.h"

namespace yg {

struct SerializedIntVariable {
  SerializedIntVariable() = default;
  explicit SerializedIntVariable(const SharedValue<int>& source) : value(source.Value()) {}
  static SerializedIntVariable FromJson(const std::string& text);
  std::string ToJson() const;
  // Sets the shared value (its changed events are raised when the value differs).
  void Overwrite(SharedValue<int>& source) const {
    if (hasValue) source.SetValue(value);
  }

  int value = 0;
  bool hasValue = true;
};

}  // namespace yg
