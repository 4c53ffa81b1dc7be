// Takes every errand of the tour: once in each language, and once for each way in which each of its commands can fail.

#include "driver/tour.h"

#include "app/services/locale_manager.h"
#include "cheat/view/cheat.h"
#include "planet/model/special_planet_manager.h"
#include "support/never_stuck.h"
#include "ui/widgets/expand_button.h"

namespace orbit {

void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.Name; }

namespace {

using Exchange = SandboxTransport::Exchange;

constexpr Fault kFaults[] = {Fault::NoConnection, Fault::Timeout,     Fault::ServerError, Fault::NotJson,
                             Fault::ErrorReply,   Fault::EmptyResult, Fault::ReplyLost};

// The buttons that a tap would reach and whose label says nothing.
std::vector<std::string> BlankButtons() {
  std::vector<std::string> blank;
  for (const Sight::Spot& spot : Sight::Spots()) {
    const auto* button = spot.Pressed->Get<ExpandButton>();
    if (button && button->Text().empty()) blank.push_back(Sight::PathOf(*spot.Pressed));
  }
  return blank;
}

// Leaves the errand, whose later steps count on the request that has just failed.
struct Interrupted {};

class Touring : public NeverStuck, public testing::WithParamInterface<Errand> {
 protected:
  Touring() { m_Options.Game.HasCheats = GetParam().WithCheats; }

  void Look(const std::string& language) {
    Drive();
    LocaleManager::SetLanguage(language);
    Prepare(Drive(), GetParam());
    const size_t before = Drive().Network().History().size();
    TakeSteps(Drive(), GetParam(), [&](int step) {
      Shot(fmt::format("{}_{}_{:02}", language, GetParam().Name, step));
      EXPECT_LE(Drive().GetEngine().BuildDrawList().DrawCalls, 40) << "after " << GetParam().Steps[step];
      EXPECT_THAT(BlankButtons(), testing::IsEmpty()) << "after " << GetParam().Steps[step];
      return true;
    });
    Wait(5);
    std::vector<int> sent;
    for (const Exchange& each : std::span(Drive().Network().History()).subspan(before)) sent.push_back(each.Method);
    EXPECT_THAT(sent, testing::IsSupersetOf(GetParam().Commands));
  }

  // `earlier` requests of the same method pass first.
  void RunUntilItFails(int method, int earlier, Fault fault) {
    bool hasFailed = false;
    Prepare(Drive(), GetParam());
    Drive().Network().Breaks = [&](const Exchange& exchange) {
      const bool fails = exchange.Method == method && earlier-- == 0;
      hasFailed |= fails;
      return fails ? std::optional(fault) : std::nullopt;
    };
    Drive().AfterFrame = [&] {
      if (hasFailed) throw Interrupted();
    };
    try {
      TakeSteps(Drive(), GetParam(), [](int) { return true; });
      Wait(10);
      ADD_FAILURE() << "The request was never sent";
    } catch (const Interrupted&) {
      Drive().AfterFrame = nullptr;
    }
    Drive().WaitUntil([&] { return Drive().Network().IsIdle(); }, "the failure to arrive");
    ExpectThePlayerCanSpinAgain();
  }
};

TEST_P(Touring, NoTextIsMissingOrCutOffInEitherLanguage) {
  for (const char* language : {"US", "ES"}) {
    EarlierRun([&] { Look(language); });
    ForgetEarlierRuns();
  }
}

// As against a server whose text table holds none of the texts that only this client asks for.
TEST_P(Touring, NoTextIsMissingWhenTheTableLacksTheClientsOwnTexts) {
  LeaveOutTheClientsTexts();
  Look("ES");
}

TEST_P(Touring, NoFailedRequestGetsTheGameStuck) {
  const std::vector<int>& commands = GetParam().Commands;
  const int64_t start = m_Options.StartTime;
  AllowFailedRequests();
  for (auto command = commands.begin(); command != commands.end(); ++command) {
    for (const Fault fault : kFaults) {
      SCOPED_TRACE(fmt::format("command {}, fault {}", *command, static_cast<int>(fault)));
      m_Options.StartTime = start;
      EXPECT_NO_THROW({
        EarlierRun([&] { RunUntilItFails(*command, std::count(commands.begin(), command, *command), fault); });
        EarlierRun([&] {
          ArrangeServer(Server(), GetParam());
          ExpectTheNextStartEqualsTheServer();
        });
      });
      ForgetEarlierRuns();
    }
  }
}

// No button grants a special planet, so the developers' command for it is broken here rather than on the tour.
TEST_F(NeverStuck, ASpecialPlanetArrivesOnlyWithItsReplyAndAFailedGrantGetsNothingStuck) {
  constexpr int kPlanet = 10003;
  m_Options.Game.HasCheats = true;
  const int64_t start = m_Options.StartTime;
  AllowFailedRequests();
  std::vector<std::optional<Fault>> faults{std::nullopt};
  faults.insert(faults.end(), std::begin(kFaults), std::end(kFaults));
  for (const std::optional<Fault> fault : faults) {
    SCOPED_TRACE(fmt::format("fault {}", fault ? static_cast<int>(*fault) : -1));
    m_Options.StartTime = start;
    EXPECT_NO_THROW({
      EarlierRun([&] {
        Enter({.Level = 5});
        if (fault) FailNext(9995, *fault);
        bool isReported = false;
        Cheat::AddSpecialPlanet(kPlanet, {Forever(), [&] { isReported = true; }});
        Drive().WaitUntil([&] { return Drive().Network().IsIdle(); }, "the reply");
        Wait(1);
        // Developer commands take their reply unexamined, so only a request that failed outright reports nothing.
        if (!fault) EXPECT_TRUE(isReported);
        const auto owned = std::ranges::count_if(SpecialPlanetManager::Instance().GetItems(), [](const auto& planet) {
          return planet->Id() == kPlanet && !planet->IsLocked();
        });
        EXPECT_EQ(owned, fault ? 0 : 1);
        ExpectThePlayerCanSpinAgain();
      });
      EarlierRun([&] { ExpectTheNextStartEqualsTheServer(); });
    });
    ForgetEarlierRuns();
  }
}

INSTANTIATE_TEST_SUITE_P(Errands, Touring, testing::ValuesIn(Tour()), [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace orbit
