#pragma once
// The interface toolkit and its event system: canvases and their elements (rectangle
// transforms, images, text labels, controls, canvas groups, scroll views, layout groups) as
// data a front end draws, and the event system that turns raw pointer input into events.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/physics_raycaster.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/raycast_result.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_world.h"
