// The slot machine: its pay table, its luck and the spin command.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::slot {

bool IsPayTableKey(std::string_view key);
Json Spin(Call& call);

}  // namespace sandbox::slot
