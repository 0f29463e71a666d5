#pragma once
// A developer aid that writes an authored message to the log.

#include <string>
#include <string_view>

#include "foundation/log_level_names.h"
#include "platform/log/logger.h"
#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class DebugAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "DebugAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<DebugAction>& k);

  // Error, warning, information and exception log at that level; assert logs nothing.
  LogLevel logType = LogLevel::Error;
  std::string message;
  // Appended to every message when set.
  Ref<SharedValue<std::string>> otherMessage;
  // The object the message is about; may be none.
  Ref<Object> context;
  Ref<SharedValue<bool>> assertCondition;

  // The empty string when `otherMessage` is not set, else " | " and its value.
  std::string OtherMessage() const;

  // Logs text + OtherMessage() at `logType` with `context`.
  void Do(const std::string& text) override;
  // Do(message).
  void Do() override;
  // Do("Bool testing : " + "true" or "false").
  void Do(bool b) override;
  // Numbers are not messages: the remaining one-argument forms log `message`.
  using SharedAction::Do;
};

}  // namespace yg
