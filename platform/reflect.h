#pragma once
// Reflection: kind descriptions (fields, signals, operations), the type
// registry and the codecs that read and write authored values.

#include "platform/reflect/arg_value.h"
#include "platform/reflect/codec.h"
#include "platform/reflect/connection.h"
#include "platform/reflect/dump.h"
#include "platform/reflect/enum_names.h"
#include "platform/reflect/kind_builder.h"
#include "platform/reflect/kind_desc.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/type_registry.h"
