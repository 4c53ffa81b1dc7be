// Server information, new accounts, the two steps of signing in, and linking.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::account {

Json ServerInfo(World& world);
int Create(World& world, Platform platform, std::string_view credential, const Setup& setup);
// The platform sign-in: trades a credential for a token that opens one session.
Json Identify(World& world, const Json& params);

// The part of the game sign-in that must see the player as they were left.
void Arrive(Call& call);
Json SignIn(Call& call);
// The start-up state.
Json State(Call& call);

Json Link(Call& call);
Json Time(Call& call);

}  // namespace sandbox::account
