/*
 * Builds, repairs and completes planets. The planet of the chain has the player's level as its
 * number and keeps its parts in Me.Parts, while special planets keep theirs in Me.SpecialPlanets;
 * PartsOf finds either. Upgrade and Repair both work on the step that NextStepOf returns, and
 * Complete demands that all parts are finished. Finishing a chain planet ends in MoveTo, which
 * replaces the parts, so whatever depends on the old planet is settled before that.
 */
#include "sandbox/rules/planets.h"

#include "sandbox/rules/battle.h"
#include "sandbox/rules/cards.h"
#include "sandbox/rules/events.h"
#include "sandbox/rules/rewards.h"
#include "sandbox/rules/rivals.h"
#include "sandbox/rules/shop.h"
#include "sandbox/rules/star_race.h"
#include "sandbox/rules/user.h"

namespace sandbox::planets {
namespace {

constexpr int kNormalType = 0;
constexpr int kSpecialLevel = 5;
constexpr int kFirstSpecialPlanet = 10001;
constexpr int kWelcomeSpins = 20;
constexpr int kWelcomeUnits = 15;
constexpr int kCompletionSpins = 40;
constexpr int kCompletionUnits = 10;

Planet& PartsOf(Call& call, int planet) {
  if (planet == call.Me.Level) return call.Me.Parts;
  Require(call.Me.SpecialPlanets.contains(planet), "that planet is not the player's");
  return call.Me.SpecialPlanets.at(planet);
}

bool IsFinished(Call& call, int planet, int number, const Part& part) {
  // Grade counts the grades built so far, so it is also the index of the next row. With 5 rows, a
  // part at grade 5 is finished.
  return part.Grade == std::ssize(call.Tables.Grades(planet, number));
}

// Built refers to the player's own part, so a change made through it is kept.
struct NextStep {
  Part& Built;
  const GradeRow& Grade;
};

NextStep NextStepOf(Call& call, int planet) {
  Planet& parts = PartsOf(call, planet);
  const int number = Number(call.Params, "ppid");
  Require(parts.contains(number), "no such part", ErrorCode::BadRequest);
  Part& part = parts.at(number);
  // A finished part has no next row, so this check has to precede the lookup by Grade below.
  Require(!IsFinished(call, planet, number, part), "that part is finished");
  return {part, call.Tables.Grades(planet, number).at(part.Grade)};
}

Json CompleteChainPlanet(Call& call) {
  const int level = call.Me.Level;
  Require(level < call.Tables.LastLevel(), "there is no next planet yet");
  events::PayPlanetMaster(call);
  // The coins are granted before MoveTo so that they follow the DefaultCoins of the planet just
  // finished.
  Json rewards = {Grant(call, RewardType::Spin, kCompletionSpins),
                  Grant(call, RewardType::Coin, kCompletionUnits * call.Level().DefaultCoins)};
  MoveTo(call, level + 1);
  if (level >= cards::kUnlockLevel) rewards.push_back(Grant(call, RewardType::CardPack, 1, "cp2"));
  // The new level counts here, so finishing planet 4 brings the first special planet. On later
  // levels Award finds it owned and pays nothing.
  if (call.Me.Level >= kSpecialLevel) Award(call, kFirstSpecialPlanet);
  // Offers are made after the move because their events are matched against the player's level.
  shop::MakeOffers(call);
  return rewards;
}

Json CompleteSpecialPlanet(Call& call, int planet) {
  // The insert succeeds only for a number that is new to the set, so each special planet pays its
  // card once.
  Require(call.Me.CompletedSpecialPlanets.insert(planet).second, "that planet has paid its reward");
  const int card = call.Tables.Row("planet", planet).at("special_reward_id");
  return Json::array({Grant(call, RewardType::Card, 1, std::to_string(card))});
}

}  // namespace

Json Describe(const Planet& parts) {
  Json described = Json::object();
  for (const auto& [number, part] : parts) {
    described[std::to_string(number)] = {{"tier", part.Grade}, {"broken", part.Broken}};
  }
  return described;
}

std::vector<int> Unfinished(Call& call, int planet, const Planet& parts) {
  std::vector<int> numbers;
  for (const auto& [number, part] : parts) {
    if (part.Grade > 0 && !IsFinished(call, planet, number, part)) numbers.push_back(number);
  }
  return numbers;
}

void MoveTo(Call& call, int level) {
  call.Me.Level = level;
  call.Me.Parts = call.Tables.Unbuilt(level);
  call.Me.Shields = std::min(call.Me.Shields, call.Level().MaxShields);
  battle::ChooseRaidTarget(call);
}

void JumpTo(Call& call, int level) {
  Require(level >= 1 && level <= call.Tables.LastLevel(), "no such level", ErrorCode::BadRequest);
  Player& me = call.Me;
  // The total becomes what full building below the target would give, and it must be worked out
  // before MoveTo discards the parts. With 40 stars below the target, 10 below the current level
  // and 4 on its parts, 26 are added: 10 + 4 + 26 = 40. Stars from special planets stay.
  me.Stars += call.Tables.StarsBelow(level) - call.Tables.StarsBelow(me.Level) - call.Tables.Stars(me.Level, me.Parts);
  MoveTo(call, level);
  // Own gives the planet without the welcome gift that Award would pay.
  if (level >= kSpecialLevel) Own(call, kFirstSpecialPlanet);
}

bool Own(Call& call, int planet) {
  Require(call.Tables.Row("planet", planet).at("type") != kNormalType, "that is no special planet");
  // An existing entry is left alone, so asking again returns false and keeps what was built there.
  return call.Me.SpecialPlanets.emplace(planet, call.Tables.Unbuilt(planet)).second;
}

void Award(Call& call, int planet) {
  if (!Own(call, planet)) return;
  call.Extra["spplnt"] = {Grant(call, RewardType::Spin, kWelcomeSpins),
                          Grant(call, RewardType::Coin, kWelcomeUnits * call.Level().DefaultCoins)};
}

Json State(Call& call) {
  // Any "spPlnt" makes the client select a special planet, and so opens that layer.
  Json state = call.Me.SpecialPlanets.empty() ? Json::object() : SpecialPlanets(call);
  state["plntPart"] = Describe(call.Me.Parts);
  return state;
}

Json StateWithUser(Call& call) { return Merged({user::State(call), State(call)}); }

Json SpecialPlanets(Call& call) {
  Json list = Json::array();
  for (const auto& [id, parts] : call.Me.SpecialPlanets) list.push_back({{"pid", id}, {"plntPart", Describe(parts)}});
  return {{"spPlnt", list}};
}

Json Upgrade(Call& call) {
  const auto [part, grade] = NextStepOf(call, Number(call.Params, "pid"));
  // A client that asks this of a broken part has not heard of the attack. The reply tells it, at no charge.
  if (!part.Broken) {
    Pay(call, grade.Price);
    ++part.Grade;
    call.Me.Stars += grade.Stars;
    star_race::Score(call, grade.Stars);
    // The strike comes last, as it can take coins or break a part, and the reply built below has
    // to show that.
    rivals::MaybeStrike(call);
  }
  return Merged({StateWithUser(call), events::State(call)});
}

Json Repair(Call& call) {
  const auto [part, grade] = NextStepOf(call, call.Me.Level);
  Require(part.Broken, "that part is not broken");
  // A repair costs half the price of the part's next grade, rounded down: 75 makes 37. The grade
  // itself stays as it was.
  Pay(call, grade.Price / 2);
  part.Broken = false;
  return StateWithUser(call);
}

Json Complete(Call& call) {
  const int planet = Number(call.Params, "pid");
  for (const auto& [number, part] : PartsOf(call, planet)) {
    Require(IsFinished(call, planet, number, part), "that planet is not finished");
  }
  const Json rewards = planet == call.Me.Level ? CompleteChainPlanet(call) : CompleteSpecialPlanet(call, planet);
  return Merged({StateWithUser(call), events::State(call), shop::State(call), {{"reward", rewards}}});
}

}  // namespace sandbox::planets
