#include "app/services/game_manager.h"
#include "engine/core/json.h"
#include "engine/io/files.h"
#include "slot/model/user_manager.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Plays on a device with little room left.
class FullDevice : public Journey {
 protected:
  // For the files at the top of the data folder and the game's copies.
  void LeaveRoom(std::optional<uintmax_t> bytes) {
    DataFolder();
    Files::SetRoomForTests(bytes);
  }

  Json Stored() { return ReadJson(Files::Read(DataFolder() / "prefs.json").value_or("{}")); }

  void Spin(std::string_view after) {
    Tap("SpinButton");
    WaitForText("SpinGauge/Label", after);
  }
};

// The tables alone would fill the room; the store is written once the copies have been dropped.
TEST_F(FullDevice, AGuestWhoPlaysOnANearlyFullDeviceIsTheSameGuestAtTheNextStart) {
  EarlierRun([&] {
    LeaveRoom(100'000);
    Enter({.Spins = 77});
    Spin("76/50");
    EXPECT_EQ(Stored()["Policy"], 1);
    EXPECT_EQ(Stored()["GuestId"], GameManager::Instance().GuestId());
  });
  LeaveRoom(100'000);
  Tap("TitleScene/GUEST");
  EXPECT_FALSE(Sees("PolicyPopup"));
  Tap("GuestPopup/Guest");
  Drive().Enter();
  EXPECT_EQ(UserManager::Instance().Spin(), 76);
  EXPECT_THAT(Windows(), Not(testing::Contains("SystemPopup")));
}

// A switch is kept with the next save, which may be the last one, as the game ends (here with the test) on a device
// that has filled meanwhile. Nobody is left to tell, and no window can open.
TEST_F(FullDevice, AGameWhoseLastSaveFindsNoRoomEndsQuietly) {
  DataFolder();
  Enter();
  OpenFromMenu("SettingMenuItem");
  WaitFor("SettingPopup");
  LeaveRoom(0);
  Tap("SettingPopup/Sound/On");
  Wait(1);
  EXPECT_THAT(Windows(), Not(testing::Contains("SystemPopup")));
  EXPECT_FALSE(Stored().contains("Setting_Sound"));
}

// Only files of others fill the device. Once the player has been told, play goes on in silence, and the first save
// after room has been made keeps all that was pending.
class NoRoomAtAll : public FullDevice, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NoRoomAtAll, TellsThePlayerOnceWhoPlaysOnAndAllIsKeptOnceThereIsRoom) {
  const auto [language, words] = GetParam();
  Files::WriteAtomically(DataFolder() / "prefs.json", Json{{"LanguageCode", language}}.dump());
  // A server's text table need not hold the client's own words.
  Server().LeaveOutTexts({"MSG_NO_STORAGE"});
  LeaveRoom(0);
  AllowErrors("The stored settings are not kept");
  WaitFor("SystemPopup");
  Wait(1);
  Shot(fmt::format("no_storage_{}", language));
  EXPECT_THAT(TextOf("SystemPopup/Message"), HasSubstr(words));
  Tap("SystemPopup/Confirm");
  Enter({.Level = 2, .Spins = 50});
  Spin("49/50");
  WaitForIdle();
  Tap("BetBoard/Button");
  Wait(1);
  EXPECT_THAT(Windows(), Not(testing::Contains("SystemPopup")));
  EXPECT_EQ(Stored(), Json({{"LanguageCode", language}}));

  LeaveRoom(std::nullopt);
  Tap("BetBoard/Button");
  EXPECT_EQ(Stored()["Policy"], 1);
  EXPECT_EQ(Stored()["GuestId"], GameManager::Instance().GuestId());
  EXPECT_THAT(GameManager::Instance().GuestId(), Not(IsEmpty()));
  EXPECT_EQ(Stored()[std::to_string(Player()) + "_Bet"], 3);
}

INSTANTIATE_TEST_SUITE_P(FullDevice, NoRoomAtAll,
                         testing::Values(std::pair("US", "storage space"), std::pair("ES", "espacio")),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
}  // namespace orbit
