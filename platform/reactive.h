#pragma once
// Reactive values: signals, shared events, shared values and constants, value
// references, per-object instances, collections, string lists and actions.

#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_event_listener.h"
#include "platform/reactive/shared_string_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/shared_value_instance.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
