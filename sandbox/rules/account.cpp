/*
 * Takes a player from a platform credential to an open session. Identify finds or creates the
 * credential's owner and issues a token; Arrive then settles what the absence brought, and SignIn
 * swaps the token for a session key and pays what is owed. Arrive only sets the comeback flag and
 * SignIn spends it, so Arrive has to run first. Secrets are bound in the Store, while other
 * changes are made on the Call's player: Create saves that player itself, and the sign-in steps
 * leave it to their caller.
 */
#include "sandbox/rules/account.h"

#include "sandbox/core/encoding.h"
#include "sandbox/rules/battle.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/minions.h"
#include "sandbox/rules/planets.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/setup.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/social.h"
#include "sandbox/rules/user.h"

namespace sandbox::account {
namespace {

// Units are multiples of the level's DefaultCoins, whereas the Facebook gift is a plain amount of
// coins.
constexpr int kStartingCoinUnits = 20;
constexpr int kFacebookSpins = 30;
constexpr int64_t kFacebookCoins = 1'000'000;
constexpr int64_t kComebackAfter = 2 * kDay;
constexpr int kComebackSpins = 25;
constexpr int kRepairKitUnits = 5;

Platform PlatformOf(const Json& params) {
  const auto platform = static_cast<Platform>(Number(params, "plfm"));
  // The cast itself checks nothing, so a number outside the enum is refused here, before
  // CredentialOf turns it into a KeyKind.
  Require((platform >= Platform::Google && platform <= Platform::Facebook) || platform == Platform::Guest,
          "no such platform", ErrorCode::BadRequest);
  return platform;
}

void Attach(Call& call, Platform platform, std::string_view credential) {
  call.Server.Players.Bind(CredentialOf(platform), credential, call.Me.Id);
  call.Me.Platforms.insert(platform);
  if (platform == Platform::Facebook) social::MeetFriends(call);
}

void PayWhatIsOwed(Call& call) {
  Player& me = call.Me;
  // The flag is cleared as it is read, so a gift is paid once however often the player signs in.
  if (std::exchange(me.IsOwedComebackGift, false)) {
    Push(me.HeldExtra, "reservation", Grant(call, RewardType::Spin, kComebackSpins), {{"id", "REWARD_COMEBACK"}});
  }
  if (std::exchange(me.IsOwedRepairKit, false)) {
    const Json coins = Grant(call, RewardType::Coin, kRepairKitUnits * call.Level().DefaultCoins);
    Push(me.HeldExtra, "emergency", coins, {{"id", "REWARD_REPAIR_KIT"}});
  }
  social::RewardInvites(call);
}

}  // namespace

Json ServerInfo(World& world) {
  Json info = {{"cs", "support@reel-orbit.example"}, {"updstat", world.Arranged.IsUpdateAvailable ? 1 : 0}};
  const std::string& base = world.Settings.BaseAddress;
  info["game"] = Base64(base + "/game");
  info["cdn"] = Base64(base + "/cdn/");
  for (const char* page : {"faq", "service", "privacy", "like"}) info[page] = Base64(base + "/page/" + page);
  return info;
}

int Create(World& world, Platform platform, std::string_view credential, const Setup& setup) {
  Call call(world, {.Id = world.Players.UnusedId(), .Language = "US"});
  Player& me = call.Me;
  // Luck is seeded before the next line draws the picture from it.
  me.Luck = Dice::For(world.Settings.Seed, me.Id);
  me.Picture = me.Luck.Between(1, call.Tables.Table("profile_image").size());
  me.SignedInAt = me.SeenAt = me.StruckAt = call.Now;
  me.Coins = kStartingCoinUnits * call.Level().DefaultCoins;
  me.Spins = call.Level().MaxSpins;
  planets::MoveTo(call, 1);
  user::CatchUp(call);
  Attach(call, platform, credential);
  // The setup follows the starting values so that what it sets stands over them, and precedes the
  // save so that it is kept.
  Apply(call, setup);
  world.Players.Save(me);
  return me.Id;
}

Json Identify(World& world, const Json& params) {
  const Platform platform = PlatformOf(params);
  std::string credential = OptionalText(params, "plid");
  Require(platform == Platform::Guest || !credential.empty(), "no credential", ErrorCode::BadRequest);
  Require(!world.Arranged.IsBlocked, "this account is blocked", ErrorCode::Blocked);

  Store& store = world.Players;
  auto id = store.Owner(CredentialOf(platform), credential);
  if (!id) {
    // A guest whose credential has no owner gets a new secret in its place and learns it from the
    // reply's "plid". Other platforms keep the credential they sent.
    if (platform == Platform::Guest) credential = NewSecret();
    id = Create(world, platform, credential, world.Arranged.NewPlayers);
  }
  if (const std::string push = OptionalText(params, "pstkn"); !push.empty()) store.Bind(KeyKind::Push, push, *id);
  const std::string token = NewSecret();
  // Unbinding comes first, because afterwards it would remove the new token as well.
  store.Unbind(KeyKind::Token, *id);
  store.Bind(KeyKind::Token, token, *id);
  world.LatestPlayer = *id;
  return {{"uno", *id}, {"plid", credential}, {"tokn", token}};
}

void Arrive(Call& call) {
  Require(Number(call.Params, "uno") == call.Me.Id, "the token is another player's", ErrorCode::BadSession);
  // SeenAt must still be that of the last visit. The limit is 172800 seconds, and an absence of
  // exactly that length counts.
  if (call.Now - call.Me.SeenAt >= kComebackAfter) call.Me.IsOwedComebackGift = true;
  rivals::StrikeWhileAway(call);
  call.Me.SignedInAt = call.Now;
}

Json SignIn(Call& call) {
  Store& store = call.Server.Players;
  const std::string session = NewSecret();
  // Dropping the token makes it good for one sign-in, and dropping the old session leaves the
  // player with just the new one.
  store.Unbind(KeyKind::Token, call.Me.Id);
  store.Unbind(KeyKind::Session, call.Me.Id);
  store.Bind(KeyKind::Session, session, call.Me.Id);
  // Gifts and offers come before State, so that the reply is built from the player as they leave
  // them.
  PayWhatIsOwed(call);
  shop::MakeOffers(call);
  return Merged({State(call), {{"sess", session}}});
}

Json State(Call& call) {
  return Merged({user::State(call),
                 planets::State(call),
                 minions::State(call),
                 battle::RaidTarget(call),
                 events::State(call),
                 shop::State(call),
                 {{"loginPlfms", call.Me.Platforms}}});
}

Json Link(Call& call) {
  const Platform platform = PlatformOf(call.Params);
  const std::string credential = Text(call.Params, "plid");
  Require(platform != Platform::Guest && !credential.empty(), "no platform account", ErrorCode::BadRequest);

  Store& store = call.Server.Players;
  const auto owner = store.Owner(CredentialOf(platform), credential);
  // A credential that leads to another player changes nothing: the reply names that player's level
  // and stars beside a false result.
  if (owner && *owner != call.Me.Id) {
    const Player other = store.Load(*owner);
    return {{"result", false}, {"plid", credential}, {"level", other.Level}, {"star", other.Stars}};
  }
  // Linking one's own account again skips this block and still succeeds, so the Facebook gift is
  // not paid twice for it.
  if (!owner) {
    Require(!call.Me.Platforms.contains(platform), "another account of that platform is linked");
    Attach(call, platform, credential);
    if (platform == Platform::Facebook) {
      Grant(call, RewardType::Spin, kFacebookSpins);
      Grant(call, RewardType::Coin, kFacebookCoins);
    }
  }
  return Merged({user::State(call), {{"result", true}}});
}

Json Time(Call& call) { return {{"time", call.Now}}; }

}  // namespace sandbox::account
