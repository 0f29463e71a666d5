#pragma once
// Rendering data: materials, renderers with per-renderer property blocks, sprite and line
// renderers, particle systems, cameras, the screen, the global render settings (fog, sky).

#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
