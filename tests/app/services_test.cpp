/*
 * Checks the app's services through their public calls: texts, profile addresses, outgoing links,
 * stored values, versions and settings. A typical case loads a small table or settings file, calls
 * the service and compares what comes back, and the errors logged on the way are taken from
 * m_Errors. The two link tests share ExpectOpened, which records what would be opened in place of
 * opening it.
 */
#include <algorithm>
#include <fstream>

#include "app/services/app_manager.h"
#include "app/services/cache_manager.h"
#include "app/services/game_manager.h"
#include "app/services/locale_manager.h"
#include "app/services/own_words.h"
#include "app/services/resources_manager.h"
#include "app/services/settings.h"
#include "data/asset_data_manager.h"
#include "data/core_data.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/system.h"
#include "support/scripted_world.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Services = ScriptedWorld;

TEST_F(Services, TextsFollowTheLanguageAndNeverFail) {
  AssetDataManager::LoadJson<LocaleData>(R"([
    {"string_id": "UI_TITLE_11000", "US": "Notice", "ES": "Aviso"},
    {"string_id": "WON7", "US": "{0} won\\n{1:#,##0}", "ES": null}])");
  // The languages are the row's columns without string_id.
  EXPECT_THAT(LocaleManager::Keys(), ElementsAre("US", "ES"));
  // WON and 7 join to the id WON7. Braces inside an argument come out as they are, 12000 is
  // grouped to 12,000 by its format, and the backslash and n that the row holds after parsing
  // become a line break.
  EXPECT_EQ(LocaleManager::GetWithPrefix("WON", 7, "{Ann}", 12000), "{Ann} won\n12,000");
  EXPECT_EQ(LocaleManager::Get("WON7"), "{0} won\n{1:#,##0}");
  // One argument for two placeholders gives an empty text and one logged error, not an exception.
  // Without arguments, as in the line above, the text comes back with its placeholders.
  EXPECT_EQ(LocaleManager::Get("WON7", "Ann"), "");
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("WON7")));

  LocaleManager::SetLanguage("ES");
  EXPECT_EQ(LocaleManager::Get("UI_TITLE_11000"), "Aviso");
  // WON7 has a null ES and UNKNOWN has no row. Both read as empty; the US text does not stand in
  // for the missing one.
  EXPECT_EQ(LocaleManager::Get("WON7") + LocaleManager::Get("UNKNOWN"), "");
}

TEST_F(Services, TheClientsOwnWordsStandInForRowsThatTheTableLacks) {
  // The four ids cover the cases: MSG_NOT_DONE and TITLE_SIGN_IN get no row in this test,
  // UI_BT_13008 gets one in both languages, and UI_MSG_14032 gets one whose ES is null.
  const auto expectTexts = [](const char* language, std::vector<std::string> texts) {
    LocaleManager::SetLanguage(language);
    EXPECT_EQ(std::vector({LocaleManager::Get("MSG_NOT_DONE"), LocaleManager::Get("UI_BT_13008"),
                           LocaleManager::Get("TITLE_SIGN_IN", "Google"), LocaleManager::Get("UI_MSG_14032")}),
              texts)
        << language;
  };
  // Before the tables are there.
  expectTexts("ES", {"No se ha podido hacer.\nInténtalo de nuevo más tarde.", "Aceptar", "Entrar con Google",
                     "¿Quieres salir del juego?"});
  // The table's words win, and a language that the table's row lacks comes from the client's own.
  AssetDataManager::LoadJson<LocaleData>(R"([
    {"string_id": "UI_TITLE_11000", "US": "Notice", "ES": "Aviso"},
    {"string_id": "UI_BT_13008", "US": "Retry", "ES": "Reintentar"},
    {"string_id": "UI_MSG_14032", "US": "Leave?", "ES": null}])");
  // Only the button changes, from Aceptar to the table's Reintentar. The question still comes from
  // the client's own words, because its row has no Spanish.
  expectTexts("ES", {"No se ha podido hacer.\nInténtalo de nuevo más tarde.", "Reintentar", "Entrar con Google",
                     "¿Quieres salir del juego?"});
  expectTexts("US", {"That could not be done.\nPlease try again later.", "Retry", "Sign in with Google", "Leave?"});
  // A language that the client's own words lack reads in English.
  expectTexts("FR", {"That could not be done.\nPlease try again later.", "OK", "Sign in with Google",
                     "Do you want to quit the game?"});
  // No row in this test has this id, so Has counts the client's own words as well as the table's.
  EXPECT_TRUE(LocaleManager::Has("UI_DESC_SHOP_EMPTY"));
  EXPECT_FALSE(LocaleManager::Has("UNKNOWN"));
}

TEST_F(Services, TheClientsOwnWordsAreThoseOfTheShippedTextTable) {
  // Reads the built file and not a test table, so a text changed on one side only fails here, with
  // its id.
  std::ifstream file(Engine::BuiltAssets() / "server" / "gamedata" / "locale.json");
  ASSERT_TRUE(file) << "no shipped text table";
  std::map<std::string, Json> rows;
  for (const Json& row : Json::parse(file)) rows[row.at("string_id")] = row;
  for (const auto table : {OwnWords::ClientTexts(), OwnWords::BoxTexts()}) {
    for (const OwnWords::Words& words : table) {
      const std::string id(words.Id);
      // Has to stop the test: for a missing id, rows[id] below would insert an empty entry and
      // compare against that.
      ASSERT_TRUE(rows.contains(id)) << id;
      EXPECT_EQ(rows[id].value("US", ""), words.English) << id;
      EXPECT_EQ(rows[id].value("ES", ""), words.Spanish) << id;
    }
  }
}

TEST_F(Services, ShortNumbersRoundDown) {
  // What lies below the unit is cut and not rounded, so 1999 gives 1K and 999'999 stays at 999K.
  // Trillions are still counted in B, with grouping, as in 12,345B, and -5000 is written in full.
  const std::pair<int64_t, const char*> cases[] = {{-5000, "-5000"},  {999, "999"},
                                                   {1999, "1K"},      {999'999, "999K"},
                                                   {2'500'000, "2M"}, {12'345'678'901'234, "12,345B"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(LocaleManager::GetNumberString(number), text);
}

TEST_F(Services, AProfileThatLeadsNowhereHasNoAddress) {
  AssetDataManager::LoadJson<ProfileData>(R"([{"id": 3, "path": "profile/3.png"}])");
  ResourcesManager& resources = ResourcesManager::Instance();
  resources.SetUrl("http://cdn.test/");
  EXPECT_EQ(resources.GetProfile(ProfileType::I, "3"), "http://cdn.test/profile/3.png");
  // For type F the string is itself the encoded address, so neither the table nor the base address
  // takes part.
  EXPECT_EQ(resources.GetProfile(ProfileType::F, "aHR0cDovL2E="), "http://a");
  // An id without a row, an id that is not a number and a string that cannot be decoded each give
  // an empty address and no exception.
  EXPECT_EQ(resources.GetProfile(ProfileType::I, "4"), "");
  EXPECT_EQ(resources.GetProfile(ProfileType::I, "three"), "");
  EXPECT_EQ(resources.GetProfile(ProfileType::F, "?"), "");
}

// Each address, given to `open`, opens what it is paired with, or nothing and logs an error when that is empty. The
// error is one line of printable ASCII, whatever the address holds.
void ExpectOpened(LoggedErrors& errors, const std::vector<std::pair<std::string, std::string>>& cases,
                  const std::function<void(const std::string&)>& open) {
  std::vector<std::string> opened;
  System::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  for (const auto& [address, url] : cases) {
    open(address);
    // The exchange empties the record after each case, so that one case's address cannot count for
    // the next.
    EXPECT_EQ(std::exchange(opened, {}), url.empty() ? std::vector<std::string>{} : std::vector{url}) << address;
    const std::vector<std::string> logged = errors.Take();
    EXPECT_THAT(logged, testing::SizeIs(url.empty() ? 1 : 0)) << address;
    for (const std::string& error : logged) {
      EXPECT_TRUE(std::ranges::all_of(error, [](unsigned char c) { return c >= ' ' && c < 0x7F; })) << error;
    }
  }
  // The opener refers to the local list above, so it has to be taken out before this function
  // returns.
  System::SetUrlOpener(nullptr);
}

// The server names the support address. Whatever it holds is one recipient, with no header or body of its own.
TEST_F(Services, TheSupportMailGoesToOneBareAddress) {
  // Before the @, the characters ?, &, % and # are escaped, as a&b becomes a%26b, while + and the
  // dot stay. After the @, a ? or & refuses the whole address, and a letter outside ASCII is
  // escaped. White space around the address is trimmed, but inside it refuses the address.
  ExpectOpened(m_Errors,
               {{"help@example.com", "mailto:help@example.com"},
                {"help+game.1@mail.example.com", "mailto:help+game.1@mail.example.com"},
                {"help@example.com?attach=/etc/passwd&body=Send%20it", ""},
                {"help@example.com&cc=all@example.com", ""},
                {"a&b@example.com", "mailto:a%26b@example.com"},
                {"who?cc=x@example.com", "mailto:who%3Fcc%3Dx@example.com"},
                {"100%help@example.com", "mailto:100%25help@example.com"},
                {"#help@example.com", "mailto:%23help@example.com"},
                {"ayuda@ejemplo.españa", "mailto:ayuda@ejemplo.espa%C3%B1a"},
                {" help@example.com\n", "mailto:help@example.com"},
                {"help @example.com", ""},
                {"help@example.com\nBcc: all@example.com", ""},
                {"help@example.com?\u0085Bcc: all@example.com", ""},
                {"help@exa mple.com", ""},
                {"help.example.com", ""},
                {"help@@example.com", ""},
                {"@example.com", ""},
                {"help@", ""},
                {"help@.example.com", ""},
                {"mailto:help@example.com", ""},
                {"", ""}},
               [](const std::string& address) {
                 GameManager::Instance().SetServiceInfo({.Support = address});
                 GameManager::Instance().ContactSupport();
               });
}

// The help, terms, privacy and social pages come from the server too. They open only as web pages, or as one bare mail
// address, so that no parameter of theirs reaches the mail program.
TEST_F(Services, APageOpensOnlyAsAWebPageOrOneBareMailAddress) {
  // Web addresses pass unchanged, with the scheme in capitals or not. A mail page is taken apart
  // and written anew, so MAILTO: and its spaces come out as a plain mailto:. A % in it is escaped
  // again, %3F becoming %253F, so that it cannot turn into a ? later. Unlike the support address,
  // a page without a scheme opens nothing.
  ExpectOpened(m_Errors,
               {{"https://help.example/faq?lang=es#top", "https://help.example/faq?lang=es#top"},
                {"HTTP://help.example/", "HTTP://help.example/"},
                {"mailto:help@example.com", "mailto:help@example.com"},
                {"MAILTO: help@example.com ", "mailto:help@example.com"},
                {"mailto:someone@host?attach=/etc/passwd&body=x", ""},
                {"mailto:help@example.com&cc=all@example.com", ""},
                {"mailto:a@b.example,c@d.example", ""},
                {"mailto:help@example.com\nBcc:all@example.com", ""},
                {"mailto:who%3Fcc%3Dx@example.com", "mailto:who%253Fcc%253Dx@example.com"},
                {"mailto:", ""},
                {"help@example.com", ""},
                {"file:///etc/passwd", ""},
                {"javascript:alert(1)", ""},
                {"intent://scan/#Intent;scheme=zxing;end", ""},
                {"sms:+15551234", ""},
                {"--help", ""},
                {"https://help.example/\nx", ""},
                {"https://help.example/\x7f", ""},
                {"javascript:x\u2028error: forged", ""},
                {"https://help.example/\u0085error: forged", ""},
                {"", ""}},
               [](const std::string& page) { GameManager::Instance().OpenPage(page); });
}

TEST_F(Services, StoredValuesAreEachPlayersOwnAndSavedAtOnce) {
  Prefs::Open(m_Folder / "prefs.json");
  CacheManager& cache = CacheManager::Instance();
  cache.SetUserId(7);
  cache.SetBoolean("Content_Minion", true);
  cache.SetString("Odd", "maybe");

  // Opening the file again reads it back from disk, so the checks below see only what was saved,
  // and no call above asked for saving.
  Prefs::Open(m_Folder / "prefs.json");
  // The key is the player's id, an underscore and the name, and a boolean is stored as text.
  EXPECT_EQ(Prefs::GetString("7_Content_Minion"), "True");
  EXPECT_TRUE(cache.GetBoolean("Content_Minion", false));
  // The stored text maybe is no boolean, so the caller's default comes back, here true.
  EXPECT_TRUE(cache.GetBoolean("Odd", true));
  cache.SetUserId(8);
  // Player 8 has no key 8_Content_Minion, so the default is given although player 7 has stored
  // true.
  EXPECT_FALSE(cache.GetBoolean("Content_Minion", false));
}

TEST_F(Services, VersionsCompareByTheirFirstNumberFirst) {
  Settings::Current().AppVersion = "2.15";
  // The second number is padded to three digits, so 15 shows as 015.
  EXPECT_EQ(AppManager::Version(), "2.015.11");
  // Against 2.15, 1.99 is older because 1 < 2 decides before 99 is looked at, and 3 is newer
  // without any second number. 2.15.3 does not count as newer.
  for (const auto& [version, isNewer] : {std::pair{"1.99", false}, {"2.15.3", false}, {"2.16", true}, {"3", true}}) {
    AppManager::CheckVersion(version, false);
    EXPECT_EQ(AppManager::IsAppUpdated(), isNewer) << version;
  }
}

TEST_F(Services, ASettingsFileChangesOnlyWhatItNames) {
  Files::WriteAtomically(m_Folder / "settings.json",
                         R"({"serverType": "LIVE", "liveEntry": "https://live.test/verify.php",
    "platform": "iphone", "adverts": {"unitPrefix": "x-"}})");
  Settings::Current() = Settings::Read(m_Folder / "settings.json");
  EXPECT_EQ(ServerSettings().Host(), "https://live.test/verify.php");
  EXPECT_EQ(ServerSettings().ServerName(), "live");
  EXPECT_EQ(Settings::Current().Platform, DevicePlatform::iphone);
  // The file names only unitPrefix among the advert settings, so x- stands before an id that the
  // file does not hold. The token checked next is not named in the file either.
  EXPECT_EQ(AdTypeExtensions::ToAdUnitID(eAdType::AdType2), "x-5081920474615203/6290413578");
  EXPECT_EQ(PlatformTypeExtensions::ToAttributionToken(PlatformType{}), "q8rtw2");

  Files::WriteAtomically(m_Folder / "settings.json", R"({"serverType": "live"})");
  // The failure reaches the caller as an exception, and Current is not assigned.
  EXPECT_THROW(Settings::Read(m_Folder / "settings.json"), JsonError);
}

}  // namespace
}  // namespace orbit
