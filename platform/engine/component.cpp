/*
 * Gives components their link to the owning object and the engine. Naming, the transform, logging
 * and routines are forwarded to one of the two, so a component has to be attached before it uses
 * them, except for its name and enabled flag. The helpers at the end number the types used in cast
 * lookups and shorten C++ type names for display.
 */
#include "platform/engine/component.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "platform/engine/engine.h"

namespace yg {

Component::~Component() = default;

const std::string& Component::Name() const { return owner_ ? owner_->Name() : Object::Name(); }

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A detached component has no engine yet, so only the flag is stored; Engine::Activate reads it
  // later.
  if (engine_) engine_->ComponentEnabledChanged(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineHandle handle) { GetEngine().StopRoutine(handle); }

void Component::StopAllRoutines() { GetEngine().StopRoutinesOf(*this); }

void Component::LogInfo(std::string_view message) const { GetEngine().Log().Info(message, owner_); }
void Component::LogWarning(std::string_view message) const { GetEngine().Log().Warning(message, owner_); }
void Component::LogError(std::string_view message) const { GetEngine().Log().Error(message, owner_); }

namespace detail {

uint32_t NextCastSlot() {
  static std::atomic<uint32_t> next{0};
  // Relaxed order is enough because callers need only distinct numbers.
  return next.fetch_add(1, std::memory_order_relaxed);
}
std::string ShortTypeName(const std::type_info& type) { return ShortTypeName(type.name()); }

std::string ShortTypeName(const char* mangledName) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangledName;
  // Drop namespaces of the outermost name ("yg::TimerComponent" -> "TimerComponent").
  const size_t angle = name.find('<');
  // Searching back from the first '<' leaves template arguments alone: "yg::Box<yg::Item>" becomes
  // "Box<yg::Item>".
  const size_t scope = name.rfind("::", angle);
  if (scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}
}  // namespace detail

}  // namespace yg
