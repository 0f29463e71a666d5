#pragma once
// Rendering data: materials and the global render settings (fog, sky).

#include "platform/render/material.h"
