// What is chosen for a run rather than written in the code: servers, service ids and developer switches.
// A JSON file gives any of them; the rest keep the values here.
#pragma once

#include <filesystem>

#include "data/enums.h"
#include "foundation/record.h"

namespace orbit {

// The phone that the game behaves as. It decides whether Google or Apple sign-in is offered.
NAMED_ENUM(DevicePlatform, android, iphone)

using TextMap = OrderedMap<std::string>;

struct SignInSettings : Record {
  using Record::Record;
  std::string GoogleAppId = Key("googleAppId");
  std::string GoogleWebClientId = Key("googleWebClientId");
  std::string FacebookAppId = Key("facebookAppId");
  std::string NonceAlphabet =
      KeyOr<std::string>("nonceAlphabet", "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-_");
  // The identity service's own id for each platform.
  TextMap ProviderIds =
      KeyOr<TextMap>("providerIds", {{"GOOGLE", "google-games"}, {"APPLE", "apple"}, {"FACEBOOK", "facebook"}});
};

struct AdvertSettings : Record {
  using Record::Record;
  std::string UnitPrefix = KeyOr<std::string>("unitPrefix", "rewarded-");
  TextMap UnitIds = KeyOr<TextMap>("unitIds", {{"AdType1", "5081920474615203/1472093856"},
                                               {"AdType2", "5081920474615203/6290413578"},
                                               {"AdTest", "7105839261048305/9037162548"}});
  std::vector<std::string> TestDeviceIds = KeyOr<std::vector<std::string>>("testDeviceIds", {"SIMULATOR"});
};

struct AttributionSettings : Record {
  using Record::Record;
  std::string AppToken = KeyOr<std::string>("appToken", "k3pz9wq1ty6d");
  std::vector<int64_t> AppSecret = Key("appSecret");  // Its id and four numbers.
  TextMap LoginTokens = KeyOr<TextMap>(
      "loginTokens", {{"Google", "b3vzk9"}, {"Apple", "m7hcx4"}, {"Facebook", "d2fwj6"}, {"Guest", "q8rtw2"}});
  TextMap EnterLogTable = KeyOr<TextMap>(
      "enterTokens", {{"FirstOpen", "b5kq2m"}, {"Splash", "r8tz1w"}, {"TurmsAgress", "h2vy7c"}, {"Intro", "p9dx3n"}});
  TextMap TutorialLogTable = KeyOr<TextMap>("tutorialTokens", {{"TutorialStart", "s4wk8e"},
                                                               {"TutorialPlanetUpgrade", "u6mq0z"},
                                                               {"TutorialSlotSpin1", "c1rb5t"},
                                                               {"TutorialSlotAttack", "y7gn2f"},
                                                               {"TutorialSlotSpin2", "e3ha9v"},
                                                               {"TutorialSlotSpin3", "w0ju4k"},
                                                               {"TutorialSlotSpin4", "z5lc6p"},
                                                               {"TutorialSlotRaid", "f8xe1s"},
                                                               {"TutorialEnd", "t2ko7b"}});
};

struct Settings : Record {
  using Record::Record;
  orbit::ServerType ServerType = Key("serverType");
  std::string DevelopmentEntry = KeyOr<std::string>("developmentEntry", "https://dev.reel-orbit.example/verify.php");
  std::string LiveEntry = KeyOr<std::string>("liveEntry", "https://play.reel-orbit.example/verify.php");
  std::string StorePage = KeyOr<std::string>("storePage", "https://store.example/apps/details?id=reel-orbit");
  std::string AppVersion = KeyOr<std::string>("appVersion", "1.0");
  DevicePlatform Platform = Key("platform");
  bool HasCheats = Key("cheats");
  std::string StartScene = KeyOr<std::string>("startScene", "EntryScene");
  SignInSettings SignIn = Key("signIn");
  AdvertSettings Adverts = Key("adverts");
  AttributionSettings Attribution = Key("attribution");

  // The settings of this run. Change them before the game starts.
  static Settings& Current();
  // Throws when the file is missing or wrong.
  static Settings Read(const std::filesystem::path& file);
};

}  // namespace orbit
