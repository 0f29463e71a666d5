#pragma once
// Logging at information, warning and error level, with pluggable sinks.

#include "platform/log/logger.h"
