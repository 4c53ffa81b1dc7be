/*
 * Creates the simulated players and carries out their strikes. Land does the work of a strike: it
 * remembers the rival for revenge, changes the player and writes the news. StrikeWhileAway calls
 * it for the time since the player was last seen, and MaybeStrike reaches it through StrikeNow,
 * which also queues a push message. Those two ask MayStrike first, while StrikeNow strikes without
 * asking.
 */
#include "sandbox/rules/rivals.h"

#include "sandbox/rules/planets.h"
#include "sandbox/rules/social.h"

namespace sandbox::rivals {
namespace {

// A name's position decides the rival's id, picture and level. Inserting or reordering names would
// give the ids in saved players to other people.
constexpr const char* kNames[] = {"Mira",  "Otto", "Luna",  "Kenji", "Zoe",    "Pablo", "Nia",   "Felix", "Aiko",
                                  "Bruno", "Cleo", "Diego", "Elsa",  "Farid",  "Greta", "Hugo",  "Ines",  "Jonas",
                                  "Kira",  "Leo",  "Maya",  "Nico",  "Olga",   "Priya", "Quinn", "Rosa",  "Sami",
                                  "Tess",  "Umar", "Vera",  "Wes",   "Ximena", "Yuki",  "Zane",  "Amara", "Bo"};

constexpr int kFirstId = 101;
constexpr int kSafeLevel = 1;  // Nobody strikes a player on the first planet.
constexpr int64_t kAwayPerStrike = 2 * kHour;
constexpr int kMostStrikesWhileAway = 4;
constexpr int64_t kPeaceAfterStrike = 5 * 60;
constexpr int kStrikePercent = 20;
constexpr int kRaidPercent = 35;
constexpr int kMostRaidedUnits = 10;
constexpr size_t kRevengesKept = 10;

bool MayStrike(Call& call) { return call.Server.Arranged.AreRivalsActive && call.Me.Level > kSafeLevel; }

Strike ChooseStrike(Call& call) {
  // A player without coins is always attacked, since a raid would find nothing, and no luck is
  // drawn for it.
  return call.Me.Coins > 0 && call.Me.Luck.Chance(kRaidPercent) ? Strike::Raid : Strike::Attack;
}

bool HasBrokenPart(const Planet& parts) {
  return std::ranges::any_of(parts, [](const auto& entry) { return entry.second.Broken; });
}

// Returns the news item.
Json Land(Call& call, Strike strike, int64_t time) {
  using social::NewsType;
  Player& me = call.Me;
  std::vector<int>& revenges = me.Battle.Revenges;
  // The latest striker is left out, so two strikes in a row come from different rivals. Ids start
  // at 101, so the 0 for an empty list excludes nobody.
  const int rival = AnyBut(call, revenges.empty() ? 0 : revenges.front()).Id;
  // Erasing before inserting moves a known rival to the front instead of listing it twice.
  std::erase(revenges, rival);
  revenges.insert(revenges.begin(), rival);
  if (revenges.size() > kRevengesKept) revenges.pop_back();
  me.StruckAt = time;

  if (strike == Strike::Raid) {
    // A raid takes a tenth of the coins, up to 10 times DefaultCoins, and shields do not stop it.
    // With DefaultCoins of 1,000, a player with 50,000 coins loses 5,000 and one with 300,000
    // loses 10,000.
    const int64_t taken = std::min(me.Coins / 10, kMostRaidedUnits * call.Level().DefaultCoins);
    me.Coins -= taken;
    return social::AddNews(call, NewsType::Raid, rival, time, taken);
  }
  if (me.Shields > 0) {
    --me.Shields;
    return social::AddNews(call, NewsType::Block, rival, time);
  }
  std::vector<int> parts = planets::Unfinished(call, me.Level, me.Parts);
  // A part that is already broken cannot be hit again. When none remains, nothing breaks, but the
  // attack still makes the news.
  std::erase_if(parts, [&](int number) { return me.Parts.at(number).Broken; });
  if (!parts.empty()) me.Parts.at(me.Luck.Pick(parts)).Broken = true;
  return social::AddNews(call, NewsType::Attack, rival, time);
}

}  // namespace

// The same people under every seed, since saved players know them by number.
std::vector<Rival> Create(Content& tables) {
  const int pictures = tables.Table("profile_image").size();
  std::vector<Rival> rivals;
  for (const char* name : kNames) {
    const int index = rivals.size();
    // For example, with 10 pictures and 20 levels, index 2 gets id 103, picture 5 and level 11.
    Rival rival{kFirstId + index, name, index * 7 % pictures + 1, index * 5 % tables.LastLevel() + 1};
    Dice dice = Dice::For(0, rival.Id);
    rival.Parts = tables.Unbuilt(rival.Level);
    // Only finished parts are drawn and only unfinished ones can be attacked, so every planet has both.
    std::vector<int> grades = {5, 5, dice.Between(1, 4), dice.Between(1, 4), dice.Between(0, 5)};
    dice.Shuffle(grades);
    // Part numbers start at 1 and there are five grades to hand out, so a sixth part would make
    // at() throw. The stars below are counted from these grades.
    for (auto& [number, part] : rival.Parts) part.Grade = grades.at(number - 1);
    rival.Stars = tables.StarsBelow(rival.Level) + tables.Stars(rival.Level, rival.Parts);
    rivals.push_back(std::move(rival));
  }
  return rivals;
}

const Rival& Find(Call& call, int id) {
  const auto rival = std::ranges::find(call.Server.Rivals, id, &Rival::Id);
  Require(rival != call.Server.Rivals.end(), "no such player", ErrorCode::BadRequest);
  return *rival;
}

const Rival& AnyBut(Call& call, int id) {
  const std::vector<Rival>& all = call.Server.Rivals;
  const size_t index = call.Me.Luck.Between(0, all.size() - 1);
  // When the draw hits the excluded id, the next rival steps in, and the first one follows the
  // last.
  return all[all[index].Id == id ? (index + 1) % all.size() : index];
}

Json Profile(Call& call, int id) {
  const Rival& rival = Find(call, id);
  return {{"uno", id},
          {"name", rival.Name},
          {"thumbtyp", "I"},
          {"thumb", std::to_string(rival.Picture)},
          {"level", rival.Level},
          {"coin", call.Tables.Level(rival.Level).DefaultCoins * rival.Stars},
          {"star", rival.Stars}};
}

Json WithPlanet(Call& call, int id) {
  // This is a copy because the damage belongs to this player's view, while the rival is shared
  // through the server.
  Planet parts = Find(call, id).Parts;
  const auto& broken = call.Me.Battle.BrokenParts;
  if (broken.contains(id)) parts.at(broken.at(id)).Broken = true;
  return {{"user", Profile(call, id)}, {"plntPart", planets::Describe(parts)}};
}

void StrikeNow(Call& call, Strike strike) {
  // A push message carries texts only.
  Json message = Land(call, strike, call.Now);
  for (Json& value : message) {
    if (!value.is_string()) value = value.dump();
  }
  call.Server.Players.AddPush(call.Me.Id, message);
}

void StrikeWhileAway(Call& call) {
  if (!MayStrike(call)) return;
  Player& me = call.Me;
  const bool wasBroken = HasBrokenPart(me.Parts);
  const int64_t away = call.Now - me.SeenAt;
  const int64_t strikes = std::min<int64_t>(away / kAwayPerStrike, kMostStrikesWhileAway);
  // The strikes are spread evenly inside the absence. Away for 9 hours, a player gets 4 of them,
  // after 1.8, 3.6, 5.4 and 7.2 hours.
  for (int64_t i = 1; i <= strikes; ++i) Land(call, ChooseStrike(call), me.SeenAt + away * i / (strikes + 1));
  // A planet that was broken before the absence earns no kit here, even if more parts broke since.
  if (!wasBroken && HasBrokenPart(me.Parts)) me.IsOwedRepairKit = true;
}

void MaybeStrike(Call& call) {
  // Luck is drawn last, only when a strike is possible at all. The five minutes count from
  // StruckAt, which Land sets for strikes during an absence too.
  if (MayStrike(call) && call.Now - call.Me.StruckAt >= kPeaceAfterStrike && call.Me.Luck.Chance(kStrikePercent)) {
    StrikeNow(call, ChooseStrike(call));
  }
}

}  // namespace sandbox::rivals
