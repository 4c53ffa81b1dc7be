/*
 * Tests what the engine exchanges with the device: settings saved to disk, copies that may be
 * dropped for room, addresses handed to the desktop, and HTTP over a real socket. The storage
 * tests limit the room by hand and check which files remain and which errors were logged. The HTTP
 * tests run a local server on its own thread and pass frames until the requests end. Some checks
 * depend on time, so their limits leave a margin.
 */
#include <httplib.h>

#include <thread>

#include "driver/sandbox_transport.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/io/system.h"
#include "support/scripted_world.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using Device = ScriptedWorld;

TEST_F(Device, SavedSettingsSurviveARestartAndAreTheOwnersAlone) {
  const fs::path file = m_Folder / "new" / "prefs.json";
  Prefs::Open(file);
  Prefs::SetString("GuestId", "secret");
  Prefs::SetInt("Gone", 1);
  Prefs::DeleteKey("Gone");
  Prefs::Save();
  // Set after the save, so opening the file again must forget it.
  Prefs::SetInt("Unsaved", 1);

  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("GuestId"), "secret");
  // "GuestId" holds text, so asking for it as a number gives the default, just like the deleted
  // and the unsaved key.
  EXPECT_THAT((std::array{Prefs::GetInt("GuestId", 5), Prefs::GetInt("Gone", 5), Prefs::GetInt("Unsaved", 5)}),
              ElementsAre(5, 5, 5));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // One entry in the folder: the save leaves no temporary file beside the settings.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

// The seen ids of a long news feed are one such value.
TEST_F(Device, ALongSettingCostsTheSavesOfTheOthersLittleAndIsKeptAsItWas) {
  const fs::path file = m_Folder / "prefs.json";
  Prefs::Open(file);
  Json ids = Json::array();
  for (int n = 0; n < 30'000; ++n) ids.push_back(fmt::format("Rival {}_RAID_{}", n, 1768384800 + n));
  Prefs::SetString("7_News", ids.dump());
  Prefs::SetInt("7_Bet", 1);
  Prefs::Save();

  // Processor time rather than time on the clock, so waiting for the disk does not count.
  const double start = CpuSeconds();
  for (int bet = 2; bet <= 50; ++bet) {
    Prefs::SetInt("7_Bet", bet);
    Prefs::Save();
  }
  // About 0.13 s with sanitizers, and ten times that when every save quotes the long value anew.
  EXPECT_LT(CpuSeconds() - start, 0.5);
  Prefs::DeleteKey("7_Bet");
  Prefs::SetString("Ünïcode", "\u00e9\u4e00\"");
  // The length is given because the text ends in a zero byte, which would otherwise be cut off.
  // The characters are those that Json escapes, and some next to them that it does not.
  const std::string plain("\"\\/\b\f\n\r\t\x01\x1f\x7f ~\0", 14);
  Prefs::SetString("Plain", plain);
  Prefs::Save();
  const std::string text = Files::Read(file).value_or("");
  // Read and written anew by Json, the text must come out byte for byte the same, whichever way
  // the store put it together.
  EXPECT_EQ(text, ReadJson(text).dump(2));
  Prefs::Open(file);
  EXPECT_EQ(Prefs::GetString("7_News"), ids.dump());
  EXPECT_EQ(Prefs::GetString("Plain"), plain);
}

// Whatever the file holds, another version's values included, is written back as Json writes the whole store.
TEST_F(Device, SettingsOfEveryKindAreWrittenBackAsTheyWere) {
  const fs::path file = m_Folder / "prefs.json";
  // Left without its closing brace, so the same text serves as the file before and after a key is
  // added. The first number is 2^64 - 1, which fits neither a signed integer nor a double exactly.
  const std::string stored = R"({
  "Coin": 18446744073709551615,
  "Rate": 1.5e+300,
  "Sound": true,
  "Faces": {
    "7": [
      1,
      {
        "time": 0.1
      }
    ],
    "8": {}
  },
  "Gone": [],
  "Name": "\u0001é\t")";
  Files::WriteAtomically(file, stored + "\n}");
  Prefs::Open(file);
  Prefs::SetInt("Bet", 2);
  Prefs::Save();
  // The new key goes to the end and the old ones keep their order and their spelling.
  EXPECT_EQ(Files::Read(file), stored + ",\n  \"Bet\": 2\n}");
}

TEST_F(Device, UnreadableSettingsAreSetAsideAndNeverOverwritten) {
  const fs::path file = m_Folder / "prefs.json";
  // The first is Json that breaks off; the second is sound Json but a list instead of an object.
  // Both count as unreadable.
  for (const char* damaged : {R"({"GuestId": "first)", R"(["second"])"}) {
    Files::WriteAtomically(file, damaged);
    Prefs::Open(file);
    Prefs::SetInt("Policy", 1);
    Prefs::Save();
  }
  EXPECT_THAT(m_Errors.Take(), SizeIs(2));
  EXPECT_EQ(Files::Read(m_Folder / "prefs.json.unreadable-1"), R"({"GuestId": "first)");
  // The second damaged file gets the next number, so the first one set aside is not overwritten.
  EXPECT_EQ(Files::Read(m_Folder / "prefs.json.unreadable-2"), R"(["second"])");
}

// A nearly full device: two copies of what can be fetched again fill the two blocks that are left.
TEST_F(Device, TheStoreDropsTheCopiesForRoomAndWithoutRoomStaysWholeAndPendingUntilThereIsSome) {
  const fs::path store = m_Folder / "prefs.json", own = m_Folder / "saved" / "game";
  int warned = 0, refused = 0;
  Files::AddCacheFolder("copies", [&] { ++warned; });
  Prefs::OnNoRoom().Subscribe(Forever(), [&] { ++refused; });
  Prefs::Open(store);
  Files::WriteAtomically(own, "not a copy");
  // Two blocks of 4096 bytes. Each copy of 500 bytes takes a whole block, so nothing is left for
  // the settings.
  Files::SetRoomForTests(8192);
  for (const char* name : {"a/level.json", "b.png"}) {
    EXPECT_TRUE(Files::WriteCopy(m_Folder / "copies" / name, std::string(500, 'x')));
  }
  Prefs::SetString("GuestId", "first");
  Prefs::Save();
  EXPECT_THAT(Files::Read(store), testing::Optional(HasSubstr("first")));
  EXPECT_TRUE(fs::is_empty(m_Folder / "copies"));
  // This file lies outside the copies folder, so making room must not touch it.
  EXPECT_EQ(Files::Read(own), "not a copy");
  EXPECT_EQ(warned, 1);

  // Too little for the settings even once the copies are gone, so each of the two saves is refused
  // and the file keeps its earlier content.
  Files::SetRoomForTests(10);
  Prefs::SetString("GuestId", "second");
  Prefs::Save();
  Prefs::SetInt("Policy", 1);
  Prefs::Save();
  EXPECT_EQ(refused, 2);
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("not kept"), HasSubstr("not kept")));
  EXPECT_THAT(Files::Read(store), testing::Optional(HasSubstr("first")));
  // The settings, the folder of copies and "saved": a refused save leaves no half-written file
  // behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_Folder), {}), 3);

  Files::SetRoomForTests(std::nullopt);
  // No value is set before this save. The refused ones are still pending, and this writes them.
  Prefs::Save();
  Prefs::Open(store);
  EXPECT_EQ(Prefs::GetString("GuestId"), "second");
  EXPECT_EQ(Prefs::GetInt("Policy"), 1);
}

TEST_F(Device, ACopyWithoutRoomIsLetGoUntilRoomHasBeenMade) {
  Files::AddCacheFolder(m_Folder / "copies");
  const fs::path copy = m_Folder / "copies" / "face";
  // One byte less than "face" needs.
  Files::SetRoomForTests(3);
  EXPECT_FALSE(Files::WriteCopy(copy, "face"));
  Files::SetRoomForTests(std::nullopt);
  // Refused though there is room again: a copy that once failed is given up until MakeRoom is
  // called. Other names are not affected, as "other" shows.
  EXPECT_FALSE(Files::WriteCopy(copy, "face"));
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_TRUE(Files::WriteCopy(m_Folder / "copies" / "other", "other"));
  Files::MakeRoom();
  EXPECT_FALSE(fs::exists(m_Folder / "copies" / "other"));
  EXPECT_TRUE(Files::WriteCopy(copy, "face"));
  EXPECT_EQ(Files::Read(copy), "face");
}

// The store makes room on the main thread while pictures and art are written on others.
TEST_F(Device, ACopyDroppedWhileItIsWrittenIsLetGoWithoutAFailure) {
  Files::AddCacheFolder(m_Folder / "copies");
  std::atomic<bool> isWriting = true;
  std::optional<std::string> failure;
  std::thread writer([&] {
    for (int n = 0; n < 300 && !failure; ++n) {
      try {
        // The result is ignored, since a copy may be refused or dropped here at any time. Only an
        // exception counts as a failure.
        Files::WriteCopy(m_Folder / "copies" / std::to_string(n), std::string(64 << 10, 'x'));
      } catch (const std::exception& thrown) {
        // Caught on this thread, because an exception that left the thread's function would end
        // the whole program.
        failure = thrown.what();
      }
    }
    // Reached after a failure too, or the loop on the main thread would never end.
    isWriting = false;
  });
  while (isWriting) Files::MakeRoom();
  // The failure may be read only after this, since the writer sets it without a lock.
  writer.join();
  EXPECT_EQ(failure, std::nullopt);
}

TEST_F(Device, OnlyWebAndMailAddressesAreOpened) {
  std::vector<std::string> opened;
  System::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  // The first three pass and the other seven are refused, with one logged error each. The scheme
  // may be in capitals, shell signs go through unchanged and ñ is allowed, but control characters
  // are not, be they line breaks, 0x7F or those from U+0080 to U+009F.
  for (const char* url : {"HTTPS://a.example/?q=$(x)", "mailto:help@a.example", "https://a.example/espa\u00f1a",
                          "file:///etc/passwd", "--help", "", "http://a.example/\nx", "http://a.example/\x7f",
                          "http://a.example/\u0085x", "http://a.example/\u009bx"}) {
    System::OpenUrl(url);
  }
  EXPECT_THAT(opened,
              ElementsAre("HTTPS://a.example/?q=$(x)", "mailto:help@a.example", "https://a.example/espa\u00f1a"));
  EXPECT_THAT(m_Errors.Take(), SizeIs(7));
}

// The desktop's own opener, here a script that notes what it is given. Without one, the address is logged, not lost.
TEST_F(Device, AnAddressGoesToTheDesktopsOpenerOrIntoTheLog) {
  const fs::path bin = m_Folder / "bin", opened = m_Folder / "opened.txt";
  fs::create_directories(bin);
  // Copied into a string at once, as the pointer from getenv may not outlive the setenv below.
  const std::string path = std::getenv("PATH");
  // Only the empty folder is searched now, so no opener can be found.
  setenv("PATH", bin.c_str(), 1);
  System::OpenUrl("https://a.example/privacy");
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("https://a.example/privacy")));

  // Writes under another name and then renames, so that the file is complete as soon as the wait
  // below sees it.
  Files::WriteAtomically(bin / "xdg-open",
                         fmt::format("#!/bin/sh\necho \"$1\" > {0}.new && mv {0}.new {0}\n", opened.string()));
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  // The script's folder comes first and hides a real opener. The old path stays behind it because
  // the script needs mv.
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  System::OpenUrl("https://a.example/terms");
  setenv("PATH", path.c_str(), 1);
  for (int wait = 0; wait < 100 && !fs::exists(opened); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Files::Read(opened), "https://a.example/terms\n");
  EXPECT_THAT(m_Errors.Take(), SizeIs(0));
}

// A server on this machine for tests of the real network transport, in place of the scripted one.
// Its handlers run on the server's threads, so what they share with the test is atomic.
class RealHttp : public ScriptedWorld {
 protected:
  RealHttp() {
    m_Web.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    m_Web.Get("/large", [](auto&, auto& response) { response.set_content(std::string(1 << 20, 'x'), "text/plain"); });
    m_Web.Get("/moved", [](auto&, auto& response) { response.set_redirect("/large"); });
    m_Web.Get("/local", [](auto&, auto& response) { response.set_redirect("file:///etc/passwd"); });
    // Never answers: the handler sleeps until the destructor sets the flag and wakes it.
    m_Web.Get("/stall", [this](auto&, auto&) { m_IsOver.wait(false); });
    // A picture over a poor link: a byte a second, to the end of the test.
    m_Web.Get("/trickle", [this](auto&, httplib::Response& response) {
      ++m_Trickles;
      response.set_content_provider(1 << 20, "image/png", [this](size_t, size_t, httplib::DataSink& sink) {
        // Twenty waits of 50 ms make up the second between bytes, and the flag is looked at in
        // each, so the end of a test is not held up for a whole second.
        for (int tick = 0; tick < 20 && !m_IsOver; ++tick) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return !m_IsOver && sink.write("x", 1);
      });
    });
    m_Web.Get("/cut", [](auto&, httplib::Response& response) {
      // Promises 100 bytes, sends one and gives up, so the client sees a good status and then a
      // broken body.
      response.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("[", 1);
        return false;
      });
    });
    // The system picks a free port. Binding comes before the thread starts, so the address is
    // known and requests can be built.
    m_Base = "http://127.0.0.1:" + std::to_string(m_Web.bind_to_any_port("127.0.0.1"));
    m_Thread = std::thread([this] { m_Web.listen_after_bind(); });
    while (!m_Web.is_running()) std::this_thread::yield();
    Http::SetTransport(Http::NetworkTransport());
  }

  ~RealHttp() override {
    Http::SetTransport(nullptr);
    // The flag has to be set and the sleepers woken before the server is stopped and its thread
    // joined. Otherwise a stalled handler would keep the join waiting for ever.
    m_IsOver = true;
    m_IsOver.notify_all();
    m_Web.stop();
    m_Thread.join();
  }

  static HttpResponse Fetch(HttpRequest request) {
    const Task<HttpResponse> task = Http::Send(std::move(request));
    while (!task.IsEnded()) Pass(0.1);
    return task.Result();
  }

  // Polls the network until the condition holds or the seconds have passed, and yields the seconds that it took.
  static double PollUntil(double seconds, const std::function<bool()>& isDone) {
    const auto start = std::chrono::steady_clock::now();
    const auto passed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (passed() < seconds && !isDone()) {
      Pass(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return passed();
  }

  std::string m_Base;
  std::atomic<int> m_Trickles = 0;  // Downloads of /trickle that the server has begun to answer.

 private:
  httplib::Server m_Web;
  std::thread m_Thread;
  std::atomic<bool> m_IsOver = false;
};

TEST_F(RealHttp, CarriesBodiesBothWaysAndFollowsRedirects) {
  // Three bytes with a zero in the middle; a body treated as a C string would come back as "a".
  const std::string body("a\0b", 3);
  EXPECT_EQ(Fetch({"POST", m_Base + "/echo", {{"Content-Type", "x/y"}}, body}).Body, "x/y" + body);
  EXPECT_EQ(Fetch({.Url = m_Base + "/moved"}).Body.size(), 1u << 20);
}

TEST_F(RealHttp, EveryKindOfFailureEndsWithAnError) {
  EXPECT_EQ(Fetch({.Url = m_Base + "/missing"}).Error, "HTTP 404");
  // The answer is 1,048,576 bytes long, far over the limit of 1000. The flag tells this failure
  // apart from a broken answer.
  const HttpResponse large = Fetch({.Url = m_Base + "/large", .MaxBytes = 1000});
  EXPECT_THAT(large.Error, HasSubstr("too large"));
  EXPECT_TRUE(large.IsTooLarge);
  // An answer that breaks off keeps the status that began it.
  const HttpResponse cut = Fetch({.Url = m_Base + "/cut"});
  EXPECT_EQ(cut.Status, 200);
  EXPECT_FALSE(cut.Succeeded());
  EXPECT_FALSE(cut.IsTooLarge);
  EXPECT_THAT(Fetch({.Url = m_Base + "/stall", .Timeout = 0.05}).Error, HasSubstr("Timeout"));
  // The server redirects to a file on the disk. The transport must refuse that as it refuses such
  // an address when asked directly, below.
  EXPECT_THAT(Fetch({.Url = m_Base + "/local"}).Error, HasSubstr("protocol"));
  EXPECT_THAT(Fetch({.Url = "file:///etc/passwd"}).Error, HasSubstr("http"));
}

// Slow pictures take every connection that downloads may have to a host, and more wait for one; a command to the same
// host goes out at once beside them, and its time-out counts from when it is asked, and so does a file that the game
// waits for.
TEST_F(RealHttp, ACommandOrAnAwaitedFileGoesOutAtOnceWhateverIsDownloading) {
  std::vector<Task<HttpResponse>> downloads;
  for (int picture = 0; picture < 7; ++picture) downloads.push_back(Http::Send({.Url = m_Base + "/trickle"}));
  // Waits until the five connections are taken. Asked any earlier, the command could slip in ahead
  // of the downloads and prove nothing.
  PollUntil(2, [this] { return m_Trickles == 5; });
  const Task<HttpResponse> spin = Http::Send(
      {"POST", m_Base + "/echo", {{"Content-Type", "application/json"}}, "{}", 15, kLargestReply, HttpKind::Command});
  // Stalls and gives up after one second. Had its time begun only once a download made way, it
  // would not end within the three seconds below.
  const Task<HttpResponse> unheard = Http::Send({.Url = m_Base + "/stall", .Timeout = 1, .Kind = HttpKind::Command});
  const Task<HttpResponse> table = Http::Send({.Url = m_Base + "/large", .Kind = HttpKind::Awaited});
  const double seconds = PollUntil(3, [&] { return spin.IsEnded() && unheard.IsEnded() && table.IsEnded(); });

  ASSERT_TRUE(spin.IsEnded() && unheard.IsEnded()) << "The commands waited behind the downloads";
  ASSERT_TRUE(table.IsEnded()) << "The awaited file waited behind the downloads";
  EXPECT_EQ(spin.Result().Body, "application/json{}");
  EXPECT_EQ(table.Result().Body.size(), 1u << 20);
  EXPECT_THAT(unheard.Result().Error, HasSubstr("Timeout"));
  // The slowest of the three is the stalled command with its time-out of one second, so two
  // seconds leave a margin.
  EXPECT_LT(seconds, 2);
  EXPECT_EQ(m_Trickles, 5) << "Downloads to one host go a few at a time";
  // At a byte a second the pictures cannot be done, so the requests above did not get their turn
  // because a download had ended.
  EXPECT_TRUE(std::ranges::none_of(downloads, &Task<HttpResponse>::IsEnded));
}

}  // namespace
}  // namespace orbit
