// Replies and files that no sound server sends: broken characters, nesting deep enough to exhaust the stack, and
// replies larger than any real one.
#include "app/services/locale_manager.h"
#include "engine/io/files.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// U+FFFD, the Unicode replacement character, encoded in UTF-8.
constexpr char kReplacement[] = "\xEF\xBF\xBD";
// Half an emoji, as a server that cuts names by their length leaves it, and a byte that UTF-8 never has.
constexpr char kBrokenName[] = R"(Eve\ud83d and Bob)"
                               "\xFF";
// Each defect turns into one replacement character: the lone half of the emoji after "Eve" and the
// stray byte at the end. The text between them is kept.
const std::string kMendedName = std::string("Eve") + kReplacement + " and Bob" + kReplacement;

// The brackets balance, so this is well-formed JSON and can be refused for nothing but its depth.
const std::string kDeep = std::string(100'000, '[') + std::string(100'000, ']');

// Searching goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty: it would match at each position and the text would
// grow without end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

class HostileText : public Journey {};

TEST_F(HostileText, ANameWithBrokenCharactersShowsWithThemReplaced) {
  // Broken characters cannot pass through a Json value and its serialisation, so the parsed reply
  // gets a plain marker here, and the hook on the finished text below swaps it for the raw bytes.
  Drive().Network().Rewrites = [](const SandboxTransport::Exchange& exchange, Json& reply) {
    if (exchange.Method == 1001) reply["result"]["raidTarget"]["user"]["name"] = "@name@";
    if (exchange.Method == 9002) {
      reply["result"]["news"] = {{{"type", 1}, {"thumbtyp", "I"}, {"thumb", 1}, {"var", "@name@"}, {"time", 0}}};
    }
  };
  Drive().Network().RewritesText = [](const SandboxTransport::Exchange&, std::string& body) {
    ReplaceAll(body, "@name@", kBrokenName);
  };
  SignIn();
  Tap("FacebookLinkedPopup/Close");
  WaitFor("NewsPopup/NewsCellView");
  EXPECT_THAT(TextsOf("NewsPopup/NewsCellView"), Contains(kMendedName + " attacked your planet!"));
  Back();
  Drive().Enter();
  EXPECT_EQ(TextOf("RaidTargetBoard/UserName"), kMendedName);
}

TEST_F(HostileText, ATextWithBrokenCharactersLeavesTheRestOfTheTable) {
  Drive().Network().RewritesText = [](const SandboxTransport::Exchange& exchange, std::string& body) {
    // The address may end with the file's name or go on with a query. Other downloads stay
    // untouched.
    if (!exchange.Url.ends_with("/locale.json") && exchange.Url.find("/locale.json?") == std::string::npos) return;
    // Put right behind the opening bracket with a comma at its end, the damaged row becomes the
    // table's first and the genuine rows follow it.
    body.insert(body.find('[') + 1, std::string(R"({"string_id":"UI_BROKEN","US":")") + kBrokenName + R"(","ES":")" +
                                        kBrokenName + R"("},)");
  };
  Tap("PolicyPopup/Confirm");
  WaitFor("TitleScene/Platforms/GUEST");
  EXPECT_EQ(TextOf("TitleScene/Platforms/FACEBOOK"), "Sign in with Facebook");
  EXPECT_EQ(TextOf("TitleScene/Platforms/GUEST"), "Play as Guest");
  EXPECT_EQ(LocaleManager::Get("UI_BROKEN"), kMendedName);
}

// What comes back in place of one answer, and what the player meets.
struct Hostile {
  const char* Name;
  int Method;       // 0 for content, found by `Url`.
  const char* Url;  // A part of the address.
  // Gets the genuine body, so a case can either build on it or ignore it. A plain function pointer
  // is enough, as the lambdas of the table capture nothing.
  std::string (*Body)(std::string real);
  enum class Step { Title, SignIn, Spin } Step = Step::Title;
  bool TellsOfTheConnection = true;  // The connection-lost box, which runs the step again; else the game goes on.
  const char* Logged = "";           // A part of each error logged, or of a warning.
};

void PrintTo(const Hostile& hostile, std::ostream* out) { *out << hostile.Name; }

class AHostileAnswer : public Journey, public testing::WithParamInterface<Hostile> {};

TEST_P(AHostileAnswer, IsUnreadableAndTheGameGoesOn) {
  const Hostile& hostile = GetParam();
  int sent = 0;
  Drive().Network().RewritesText = [&](const SandboxTransport::Exchange& exchange, std::string& body) {
    const bool isIt =
        hostile.Method ? exchange.Method == hostile.Method : exchange.Url.find(hostile.Url) != exchange.Url.npos;
    // Replaces the first matching answer and lets later ones through, so the step that runs again
    // succeeds. The counter also proves at the end that the case met its request at all.
    if (isIt && sent++ == 0) body = hostile.Body(std::move(body));
  };
  // An event, whose settings come from the remote catalogue.
  EnableEvents({sandbox::EventKind::Symbol});
  if (hostile.Step == Hostile::Step::Spin) {
    Drive().Enter();
    Tap("SpinButton");
  } else {
    Tap("PolicyPopup/Confirm");
  }
  if (hostile.Step == Hostile::Step::SignIn) {
    Tap("TitleScene/Platforms/GUEST");
    Tap("GuestPopup/Guest");
  }
  if (hostile.TellsOfTheConnection) {
    WaitForText("SystemPopup/Message", "The connection was lost.\nPlease check your network and try again.");
    Tap("SystemPopup/Confirm");
  }
  Drive().Enter();
  // Gives answers that are handled beside the game, such as the list of messages, time to arrive
  // and be logged.
  Wait(10);
  EXPECT_GT(sent, 0) << "Nothing came in its place";
  EXPECT_TRUE(Sees("GameScene"));
  std::vector<std::string> logged = Drive().TakeErrors();
  // First, no error may be about anything else. Then the warnings are added, as some cases log no
  // error, and at least one entry must carry the expected words.
  EXPECT_THAT(logged, Each(HasSubstr(hostile.Logged)));
  std::ranges::move(Drive().TakeWarnings(), std::back_inserter(logged));
  EXPECT_THAT(logged, Contains(HasSubstr(hostile.Logged)));
}

using enum Hostile::Step;

std::string DeepSettings(std::string catalogue) {
  Json list = Json::parse(catalogue);
  for (Json& asset : list["assets"]) {
    // A marker again, so that the nested text is not parsed here. It is replaced together with its
    // quotes, which turns the string into an array.
    if (asset["kind"] == "data") asset["data"] = "@deep@";
  }
  catalogue = list.dump();
  ReplaceAll(catalogue, R"("@deep@")", kDeep);
  return catalogue;
}

// DeepExtra cuts the opening brace off the real reply and puts its own member in front, so the
// genuine result is still there. The large replies are padded with blanks: they remain valid JSON
// and differ from a good answer in their size alone.
const Hostile kHostile[] = {
    {"DeepResult", 1001, "", [](std::string) { return R"({"result":)" + kDeep + "}"; }, SignIn, true,
     "not a JSON object"},
    {"DeepExtra", 1001, "", [](std::string real) { return R"({"extra":{"symbol":)" + kDeep + "}," + real.substr(1); },
     SignIn, true, "not a JSON object"},
    {"DeepSpin", 9001, "", [](std::string) { return R"({"result":{"slot":)" + kDeep + "}}"; }, Spin, true,
     "not a JSON object"},
    {"DeepVersionList", 0, "gamedata/dbList.json", [](std::string) { return R"({"level.json":)" + kDeep + "}"; }, Title,
     false, "Cannot read dbList.json"},
    {"DeepCatalogue", 0, "catalog.json", DeepSettings, Title, true, "The remote catalogue is damaged"},
    {"DeepPushList", 0, "/push?", [](std::string) { return kDeep; }, SignIn, false, "no list of messages"},
    {"LargeReply", 1001, "", [](std::string real) { return real + std::string(kLargestReply, ' '); }, SignIn, true,
     "too large"},
    {"LargePushList", 0, "/push?", [](std::string) { return "[" + std::string(kLargestReply, ' ') + "]"; }, SignIn,
     false, "too large"},
};

INSTANTIATE_TEST_SUITE_P(Answers, AHostileAnswer, testing::ValuesIn(kHostile),
                         [](const auto& info) { return info.param.Name; });

TEST_F(HostileText, StoredSettingsNestedTooDeeplyAreSetAside) {
  Files::WriteAtomically(DataFolder() / "prefs.json", R"({"GuestId":)" + kDeep + "}");
  Drive().Enter();
  EXPECT_THAT(Drive().TakeErrors(), ElementsAre(HasSubstr("The stored settings in")));
  // The unreadable file is kept whole under another name, so what it held is not lost.
  EXPECT_EQ(Files::Read(DataFolder() / "prefs.json.unreadable-1"), R"({"GuestId":)" + kDeep + "}");
}

}  // namespace
}  // namespace orbit
