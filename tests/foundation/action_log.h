#pragma once
// A shared action that records its runs in a log, with an optional follow-up, for tests.

#include <functional>
#include <string>
#include <vector>

#include "platform/reactive/shared_action.h"

namespace yg::test {

class LoggedAction : public SharedAction {
 public:
  explicit LoggedAction(std::vector<std::string>* log, std::function<void()> then = {})
      : log_(log), then_(std::move(then)) {}
  void Do() override {
    log_->push_back(Name());
    if (then_) then_();
  }
  void Then(std::function<void()> then) { then_ = std::move(then); }

 private:
  std::vector<std::string>* log_;
  std::function<void()> then_;
};

}  // namespace yg::test
