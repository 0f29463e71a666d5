#pragma once
// The engine layer: scene objects, components and their lifecycle, scenes,
// the frame loop, timed routines and the asset registry.

#include "platform/engine/asset_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/engine.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_reference.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/object/object.h"
