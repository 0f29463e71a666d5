#pragma once
// SerializedStringVariable: the current value of a string shared value.

#include <string>

#include "platform/reactive/shared_value.h"

namespace yg {

struct SerializedStringVariable {
  SerializedStringVariable() = default;
  explicit SerializedStringVariable(const SharedValue<std::string>& source) : value(source.Value()) {}
  static SerializedStringVariable FromJson(const std::string& text);
  std::string ToJson() const;
  void Overwrite(SharedValue<std::string>& source) const {
    if (hasValue) source.SetValue(value);
  }

  std::string value;
  bool hasValue = true;
};

}  // namespace yg
