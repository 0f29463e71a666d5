#pragma once
// Names of the log levels for authored content ("logType": "Warning"), found by
// argument-dependent lookup from the codecs.

#include <span>

#include "platform/log/logger.h"
#include "platform/reflect/enum_names.h"

namespace yg {

inline constexpr EnumValue kLogLevelNames[] = {
    {"Error", 0}, {"Assert", 1}, {"Warning", 2}, {"Info", 3}, {"Exception", 4}};

// The level names, by the numbers LogLevel gives them.
inline std::span<const EnumValue> EnumNames(LogLevel) { return kLogLevelNames; }

}  // namespace yg
