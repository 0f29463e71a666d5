#pragma once
// Shared actions: data assets that perform an operation when invoked.

#include <string>

#include "platform/engine/data_asset.h"

namespace yg {

class SharedAction : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SharedAction"; }

  virtual void Do() {}
  // The one-argument forms; an action that takes no argument ignores it.
  virtual void Do(bool) { Do(); }
  virtual void Do(int) { Do(); }
  virtual void Do(float) { Do(); }
  virtual void Do(const std::string&) { Do(); }
};

}  // namespace yg
