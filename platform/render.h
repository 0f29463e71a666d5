#pragma once
// Rendering data: materials, renderers with per-renderer property blocks, the global render
// settings (fog, sky).

#include "platform/render/material.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"
#include "platform/render/particle_system.h"
