// The enumerations that the server's replies and the data tables are written in.
#pragma once

#include <string>
#include <string_view>

#include "foundation/named_enum.h"

namespace orbit {

// clang-format off
NAMED_ENUM(ServerType, DEV, QA, SUBMISSION, LIVE)
NAMED_ENUM(PlatformType, GOOGLE = 1, APPLE, FACEBOOK, GUEST = 9)
// I: the id of a built-in picture. F: a picture's address in Base64.
NAMED_ENUM(ProfileType, I, F)
NAMED_ENUM(RewardType, SPIN, COIN, COIN_FORMULA, SHIELD, CARD, CARDPACK, MINION_SNCK, MINION_XP, PLANET, GIFTBOX,
           SYMBOL, SPECIAL)

NAMED_ENUM(SymbolType, SMALL_COIN = 1, BIG_COIN, SHIELD, ATTACK, RAID, SPIN, EVENT, MAX)
NAMED_ENUM(PayTableType, SMALL_COIN_3, SMALL_COIN_2, SMALL_COIN_1, BIG_COIN_3, BIG_COIN_2, BIG_COIN_1, SHIELD, ATTACK,
           RAID, SPIN, EVENT, NONE)
NAMED_ENUM(RaidRewardType, COIN_SMALL = 1, COIN_LARGE, NONE, BRONZE_CARD_PACK, SAPPHIRE_CARD_PACK, ROYAL_CARD_PACK)

// NORMAL planets form the level chain; the others are the special planets.
NAMED_ENUM(PlanetType, NORMAL, REWARD, CASH)
NAMED_ENUM(MinionType, ATTACK, RAID)
NAMED_ENUM(MinionUnlockType, LEVEL, COLLECTION)
NAMED_ENUM(MinionItemType, SNACK, FEED, POTION)

NAMED_ENUM(CardFrameType, GOLD, NORMAL)
NAMED_ENUM(NewsType, ATTACK = 1, BLOCK, RAID, FRIEND)

NAMED_ENUM(EventType, SHOP_BONUS = 1, SHOP_GIFT, PACKAGE, PLANET_MASTER, STAR_RACE, SYMBOL, DAILY_REWARD,
           REWARD_CALENDAR, RANDOM_PACKAGE)
NAMED_ENUM(SymbolRuleType, SMALL_COIN_3 = 1, BIG_COIN_3, SPIN, SHIELD, EVENT_3, EVENT_1, EVENT_2,
           ATTACK = 11, ATTACK_SUCCESS, ATTACK_FAILURE, ATTACK_WITH_MINION,
           RAID = 21, RAID_NOT_PERFECT, RAID_PERFECT, RAID_WITH_MINION)
NAMED_ENUM(ProductViewType, SPECIAL, SPIN, COIN, MINION, CARDPACK, PLANET, NOSPIN, NOCOIN, HIDDEN)
NAMED_ENUM(GoodsTag, NONE, BEST, HOT)
// AdType1 is the daily bonus's second chance, AdType2 the advert that pays spins.
NAMED_ENUM(eAdType, AdType1, AdType2, AdTest)
// clang-format on

namespace PayTableTypeExtensions {
// The class of a spin's result from the server's key; NONE for any key that is not known.
PayTableType Parse(std::string_view key);
std::string_view ToKey(PayTableType type);
}  // namespace PayTableTypeExtensions

namespace PlatformTypeExtensions {
std::string Name(PlatformType type);
// The event that tells the attribution service of a sign-in on this platform.
std::string ToAttributionToken(PlatformType type);
}  // namespace PlatformTypeExtensions

namespace AdTypeExtensions {
std::string ToAdUnitID(eAdType type);
}

}  // namespace orbit
