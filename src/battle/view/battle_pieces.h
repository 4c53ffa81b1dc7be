// What the attack's and the raid's screens have in common.
#pragma once

#include "ui/view.h"

namespace orbit {

void PlayBattleMusic();
void PlayMainMusic();

// Keeps the badge reading the bet multiple ("X3"), and hidden at a single bet.
void FollowBet(ComponentGroup& badge);
// Makes the button share that link, or hides it from a player who cannot share.
void InitBrag(ExpandButton& brag, std::string shareUrl);

// A small red plate, askew.
ComponentGroup* AddBetBadge(Node& parent, const Placement& placement);
// A ribbon before turning rays, which springs up when it is shown.
ComponentGroup* AddResultTitle(Node& parent, std::string name, const ButtonSettings& tone, Color light);

}  // namespace orbit
