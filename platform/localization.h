#pragma once
// Localization: texts looked up by key in the current language, from tables loaded as content.

#include "platform/localization/localization.h"
#include "platform/localization/localization_table.h"
