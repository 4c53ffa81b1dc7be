/*
 * Keeps the player's friends, who are drawn from the simulated players, with their spin gifts, the
 * invitations, the news and the star rankings. Gifts wait in a set until they are collected, while
 * BeginDay clears the daily counts. Accepted invitations add up until RewardInvites turns them
 * into friends and rewards, which stay in HeldExtra until News hands them over. The gift commands
 * change this state first and then answer with a fresh list.
 */
#include "sandbox/rules/social.h"

#include "sandbox/rules/cards.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/user.h"

namespace sandbox::social {
namespace {

constexpr int kFirstFriends = 8;
constexpr int kSpinGiftsADay = 100;
constexpr int kSpinGiftPercent = 60;
constexpr int kCardGiftPercent = 25;
constexpr size_t kNewsKept = 30;

// The two gifts are rolled separately, so a friend may send both or neither. SpinsWaiting is a
// set: a friend whose last spin is still uncollected adds no second one.
void FriendsSendGifts(Call& call) {
  if (!call.Server.Arranged.AreRivalsActive) return;
  for (const int id : call.Me.Social.Friends) {
    if (call.Me.Luck.Chance(kSpinGiftPercent)) call.Me.Social.SpinsWaiting.insert(id);
    if (call.Me.Luck.Chance(kCardGiftPercent)) cards::AddRandomGift(call, id);
  }
}

Json WithGiftCounts(Call& call, const Json& list) {
  const SocialState& social = call.Me.Social;
  return {{"list", list}, {"ugift", {{"sendCount", social.SpinsSent}, {"recvCount", social.SpinsCollected}}}};
}

// Each friend can be sent one spin a day, up to 100 in all. The id is recorded after the limit and
// the friendship are checked, so a refused send leaves no trace.
bool TrySend(SocialState& social, int id) {
  if (social.SpinsSent >= kSpinGiftsADay || !social.Friends.contains(id)) return false;
  if (!social.SpinsSentTo.insert(id).second) return false;
  ++social.SpinsSent;
  return true;
}

bool TryCollect(Call& call, int id) {
  SocialState& social = call.Me.Social;
  // The limit is tested before the erase, so a gift beyond the day's 100 stays waiting instead of
  // being lost.
  if (social.SpinsCollected >= kSpinGiftsADay || !social.SpinsWaiting.erase(id)) return false;
  ++social.SpinsCollected;
  Grant(call, RewardType::Spin, 1);
  return true;
}

}  // namespace

void RequireFacebook(Call& call) { Require(call.Me.Platforms.contains(Platform::Facebook), "Facebook is not linked"); }

std::set<int> FirstRivals(Call& call, int count) {
  Require(count <= std::ssize(call.Server.Rivals), "there are not that many simulated players");
  std::set<int> ids;
  for (int i = 0; i < count; ++i) ids.insert(call.Server.Rivals[i].Id);
  return ids;
}

void MeetFriends(Call& call) {
  call.Me.Social.Friends.merge(FirstRivals(call, kFirstFriends));
  FriendsSendGifts(call);
}

void BeginDay(Call& call) {
  SocialState& social = call.Me.Social;
  // SpinsWaiting is not cleared, so uncollected gifts carry over to the new day.
  social.SpinsSentTo.clear();
  social.SpinsSent = social.SpinsCollected = social.CardSends = 0;
  FriendsSendGifts(call);
}

// Rivals who are not yet friends join in the server's order until the invitations are used up:
// with the first 8 as friends, 2 invitations bring in the ninth and tenth. The count is zeroed at
// the start, so none is paid twice, and those for which no rival is left lapse.
void RewardInvites(Call& call) {
  SocialState& social = call.Me.Social;
  int accepted = std::exchange(social.AcceptedInvites, 0);
  for (const Rival& rival : call.Server.Rivals) {
    // The count is tested first, because the insert by itself already makes the rival a friend.
    if (accepted == 0 || !social.Friends.insert(rival.Id).second) continue;
    --accepted;
    AddNews(call, NewsType::Friend, rival.Id, call.Now);
    const Json spins = Grant(call, RewardType::Spin, call.Level().InviteSpins);
    Push(call.Me.HeldExtra, "friend", spins, rivals::Profile(call, rival.Id));
  }
}

Json AddNews(Call& call, NewsType type, int rival, int64_t time, int64_t coins) {
  const Json sender = rivals::Profile(call, rival);
  const std::string name = sender["name"];
  const Json item = {{"type", type},
                     {"thumbtyp", sender["thumbtyp"]},
                     {"thumb", sender["thumb"]},
                     {"var", type == NewsType::Raid ? name + "|" + std::to_string(coins) : name},
                     {"time", time}};
  Json& news = call.Me.Social.News;
  news.push_back(item);
  if (news.size() > kNewsKept) news.erase(0);
  return item;
}

Json Ranked(std::vector<Json> profiles) {
  // The map points into `profiles`, which must not be resized from here on. A multimap keeps equal
  // keys in the order of their insertion, which settles the order of equals.
  std::multimap<int, Json*, std::greater<>> byStars;
  for (Json& profile : profiles) byStars.emplace(profile["star"], &profile);
  Json list = Json::array();
  for (const auto& [stars, profile] : byStars)
    list.push_back({{"user", std::move(*profile)}, {"rank", list.size() + 1}});
  return list;
}

Json Friends(Call& call) {
  Json list = Json::array();
  for (const int id : call.Me.Social.Friends) {
    list.push_back(Merged({rivals::Profile(call, id), {{"sendspin", call.Me.Social.SpinsSentTo.count(id)}}}));
  }
  return WithGiftCounts(call, list);
}

Json Visit(Call& call) {
  const int id = Number(call.Params, "tuno");
  if (id == call.Me.Id) return {{"user", user::Profile(call)}, {"plntPart", planets::Describe(call.Me.Parts)}};
  return rivals::WithPlanet(call, id);
}

// Everyone invited for the first time has joined by the player's next sign-in.
Json Invite(Call& call) {
  RequireFacebook(call);
  SocialState& social = call.Me.Social;
  // The insert reports true only for a new id, so a repeated one adds nothing: new ids a, b, a
  // raise the count by 2.
  for (const Json& id : List(call.Params, "ids")) social.AcceptedInvites += social.Invited.insert(Text(id)).second;
  return Json::object();
}

Json SendSpin(Call& call) {
  Require(TrySend(call.Me.Social, Number(call.Params, "tuno")), "no spin can be sent to that player today");
  return Friends(call);
}

Json SendAllSpins(Call& call) {
  for (const int id : call.Me.Social.Friends) TrySend(call.Me.Social, id);
  return Friends(call);
}

Json WaitingSpins(Call& call) {
  Json list = Json::array();
  for (const int id : call.Me.Social.SpinsWaiting) list.push_back(rivals::Profile(call, id));
  return WithGiftCounts(call, list);
}

Json CollectSpin(Call& call) {
  Require(TryCollect(call, Number(call.Params, "tuno")), "no spin of that player can be collected");
  return Merged({user::State(call), WaitingSpins(call)});
}

Json CollectAllSpins(Call& call) {
  // The loop runs over a copy, since TryCollect erases from the set itself and would invalidate
  // the iterator.
  for (const int id : std::set(call.Me.Social.SpinsWaiting)) TryCollect(call, id);
  return Merged({user::State(call), WaitingSpins(call)});
}

// This is the client's first request after its managers exist, so it carries what the sign-in had to hold back.
Json News(Call& call) {
  call.Extra.update(std::exchange(call.Me.HeldExtra, Json::object()));
  call.Server.Players.TakePushes(call.Me.Id);  // The feed has them all, and the client would list them twice.
  return {{"news", call.Me.Social.News}};
}

Json WorldRanking(Call& call) {
  // The player goes in first and so ranks ahead of rivals with equal stars.
  std::vector<Json> profiles = {user::Profile(call)};
  for (const Rival& rival : call.Server.Rivals) profiles.push_back(rivals::Profile(call, rival.Id));
  return {{"list", Ranked(std::move(profiles))}};
}

Json FriendRanking(Call& call) {
  std::vector<Json> profiles;
  if (call.Me.Platforms.contains(Platform::Facebook)) profiles.push_back(user::Profile(call));
  for (const int id : call.Me.Social.Friends) profiles.push_back(rivals::Profile(call, id));
  Json list = Json::array();
  for (const Json& row : Ranked(std::move(profiles))) list.push_back(Merged({row["user"], {{"rank", row["rank"]}}}));
  return {{"list", list}};
}

}  // namespace sandbox::social
