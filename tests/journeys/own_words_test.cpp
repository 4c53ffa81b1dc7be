// Against a server whose text table holds none of the texts that only this client asks for, the client's own words
// stand in, in the player's language.

#include "app/services/locale_manager.h"
#include "engine/ui/image.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::IsSupersetOf;

// Opens four screens from the menu in one language and checks that the expected lines are among
// the texts shown there. Each Words holds one language and the lines expected in it, a list for
// each place that is read. The fixture takes the texts away and sets the language before the test
// enters the game, and each screen is closed again before the next is opened.
struct Words {
  const char* Language;
  std::vector<std::string> Minion, Galaxy, SpinGifts, SpinTakers, CardGifts;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Words; a failure
// then names the language instead of dumping bytes.
void PrintTo(const Words& words, std::ostream* out) { *out << words.Language; }

class WithoutTheClientsTexts : public Journey, public testing::WithParamInterface<Words> {
 protected:
  WithoutTheClientsTexts() {
    LeaveOutTheClientsTexts();
    LocaleManager::SetLanguage(GetParam().Language);
  }

  void Visit(std::string_view menuEntry, std::string_view window) {
    OpenFromMenu(menuEntry);
    WaitFor(window);
    Wait(1);
  }
};

TEST_P(WithoutTheClientsTexts, TheMinionScreenTheGalaxyMapTheAlbumAndTheGiftBoxShowEveryLine) {
  // The account decides which lines appear: no friends and no spin gifts bring up the empty lines
  // of the first two gift tabs, while card gift 201 fills the third.
  Enter({.Level = 14, .Cards = {{101, 1}}, .Facebook = true, .Friends = 0, .CardGifts = {201}});
  Visit("MinionMenuItem", "MinionPanel");
  Shot(fmt::format("{}_minions", GetParam().Language));
  // Other texts may be there too, but each expected line needs a match of its own, so a line
  // listed twice has to be shown twice.
  EXPECT_THAT(TextsOf("MinionPanel"), IsSupersetOf(GetParam().Minion));
  Back();
  WaitForIdle();

  Visit("PlanetMenuItem", "PlanetPanel");
  WaitForIdle();
  Tap("UIGalaxy/Button");
  WaitFor("GalaxyTopCellView");
  EXPECT_THAT(TextsOf("GalaxyTopCellView"), IsSupersetOf(GetParam().Galaxy));
  Back();
  WaitForIdle();

  // The mark of a card not yet seen is a picture that the client's own words name.
  Visit("CardCollectionMenuItem", "CardCollectionPanel");
  Tap("CardCollectionPanel/Scroller/0/0");
  EXPECT_TRUE(View<Image>("ItemViews/0/Badge").GetSprite());
  // One step back for the page that the tap opened, one for the panel itself.
  Back();
  Back();
  WaitForIdle();

  Visit("GiftMenuItem", "GiftPopup");
  EXPECT_THAT(TextsOf("GiftPopup/Received"), IsSupersetOf(GetParam().SpinGifts));
  // Tabs count from 0, and the popup opens on the received gifts, so those were read without a
  // tap.
  Tap("GiftPopup/TabView/1");
  Wait(0.5);
  EXPECT_THAT(TextsOf("GiftPopup/Sent"), IsSupersetOf(GetParam().SpinTakers));
  Tap("GiftPopup/TabView/2");
  Wait(0.5);
  Shot(fmt::format("{}_card_gifts", GetParam().Language));
  EXPECT_THAT(TextsOf("GiftPopup/Cards"), IsSupersetOf(GetParam().CardGifts));
}

// The language ends the test's name, so it has to be unique and made of letters, digits or
// underscores. A list left out of a new entry stays empty, and an empty list matches whatever is
// shown, so its check would pass without testing anything.
INSTANTIATE_TEST_SUITE_P(, WithoutTheClientsTexts,
                         testing::Values(Words{.Language = "US",
                                               .Minion = {"Select", "Feed", "Use", "Free meal", "Snack", "Potion"},
                                               .Galaxy = {"New planets coming soon!"},
                                               .SpinGifts = {"No spins are waiting for you."},
                                               .SpinTakers = {"Nobody is left to send a spin to today."},
                                               .CardGifts = {"Cards from your friends"}},
                                         Words{
                                             .Language = "ES",
                                             .Minion = {"Elegir", "Dar", "Usar", "Comida gratis", "Galleta", "Poción"},
                                             .Galaxy = {"¡Pronto habrá más planetas!"},
                                             .SpinGifts = {"No te espera ningún giro."},
                                             .SpinTakers = {"Hoy no queda nadie a quien enviar un giro."},
                                             .CardGifts = {"Cartas de tus amigos"}}),
                         [](const auto& info) { return std::string(info.param.Language); });

}  // namespace
}  // namespace orbit
