#pragma once
// The physics layer: bodies moved kinematically (colliders and contacts follow).

#include "platform/physics/rigidbody.h"
