// The two JSON endpoints: from a request's envelope to its command, and from the command's outcome to the reply.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox {

enum class Endpoint { Entry, Game };

Json Answer(World& world, Endpoint endpoint, std::string_view body);

}  // namespace sandbox
