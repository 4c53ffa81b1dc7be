// Friends, invitations, spin gifts, the star rankings and the news.
#pragma once

#include "sandbox/core/world.h"

namespace sandbox::social {

enum class NewsType { Attack = 1, Block, Raid, Friend };

void RequireFacebook(Call& call);
std::set<int> FirstRivals(Call& call, int count);
void MeetFriends(Call& call);
void BeginDay(Call& call);
void RewardInvites(Call& call);
// Returns the item.
Json AddNews(Call& call, NewsType type, int rival, int64_t time, int64_t coins = 0);
// Orders profiles by their stars, as a list of {"user", "rank"}. Of equals the earlier comes first.
Json Ranked(std::vector<Json> profiles);

Json Friends(Call& call);
Json Visit(Call& call);
Json Invite(Call& call);
Json SendSpin(Call& call);
Json SendAllSpins(Call& call);
Json WaitingSpins(Call& call);
Json CollectSpin(Call& call);
Json CollectAllSpins(Call& call);
Json News(Call& call);
Json WorldRanking(Call& call);
Json FriendRanking(Call& call);

}  // namespace sandbox::social
