// Puts a player into the state that a test asks for, without the rewards that playing there would bring.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox {

void Apply(Call& call, const Setup& setup);

}  // namespace sandbox
