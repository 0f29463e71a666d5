/*
 * Writes a text, with an optional suffix from a shared string, to the engine's log, or to a
 * fallback sink when there is no engine. The no-argument and bool forms prepare their text and
 * hand it to the string form, which filters by level and writes.
 */
#include "foundation/debug_action.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string DebugAction::OtherMessage() const {
  if (SharedValue<std::string>* other = otherMessage.Get()) return " | " + other->Value();
  return {};
}

void DebugAction::Do(const std::string& text) {
  // Assert and values outside the list leave here, before the line is built.
  switch (logType) {
    case LogLevel::Error:
    case LogLevel::Warning:
    case LogLevel::Info:
    case LogLevel::Exception: break;
    case LogLevel::Assert:
    default: return;
  }
  const std::string line = text + OtherMessage();
  if (Engine* engine = GetEngine()) engine->Log().Write(logType, line, context.Get());
  else StderrSink().Write({logType, line, context ? context->Name() : std::string()});
}

void DebugAction::Do() { Do(message); }

// The text starts as a std::string so that the string overload is chosen; a plain character
// pointer would convert to bool and call this form again.
void DebugAction::Do(bool b) { Do(std::string("Bool testing : ") + (b ? "true" : "false")); }

void DebugAction::Describe(KindBuilder<DebugAction>& k) {
  k.Base<SharedAction>();
  k.Field("logType", &DebugAction::logType);
  k.Field("message", &DebugAction::message);
  k.Field("otherMessage", &DebugAction::otherMessage);
  k.Field("context", &DebugAction::context);
  k.Field("assertCondition", &DebugAction::assertCondition);
}

}  // namespace yg
