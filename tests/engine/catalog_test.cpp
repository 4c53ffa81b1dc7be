/*
 * Runs the asset catalog against a scripted web server and a cache folder on disk. The server
 * hands out a list of files and assets, then the files themselves, and the tests count the
 * requests to tell a download from a cached copy or one held in memory. Reopening the catalog on
 * the same folder plays the part of a restart. Other cases cover refused lists, templates built
 * under a parent, and how long sounds play.
 */
#include "engine/assets/catalog.h"

#include <thread>

#include "engine/assets/sprite_data.h"
#include "engine/assets/templates.h"
#include "engine/audio/audio_data.h"
#include "engine/engine.h"
#include "engine/io/digest.h"
#include "engine/io/files.h"
#include "engine/render/texture.h"
#include "support/scripted_world.h"

namespace orbit {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class Assets : public ScriptedWorld {
 protected:
  // The server closure looks at the members when a request comes in, so a test may change the
  // list, the served bytes or the outage after this constructor. The entry's size and digest
  // belong to "pixels"; other bytes fail the check.
  Assets() {
    m_Server = [this](const HttpRequest& request) {
      if (m_IsDown) return HttpResponse{503};
      return HttpResponse{200, request.Url == "http://cdn.test/bundle/catalog.json" ? m_List.dump() : m_Served};
    };
    m_List["files"]["atlases/cards.png"] = {{"bytes", 6}, {"sha256", Digest::ToHex(Digest::Sha256("pixels"))}};
    // Listed with 10 ahead of 2, which is also their order as plain text, so a result of 2 before
    // 10 shows that numbers in addresses are compared as numbers.
    for (const char* address : {"card/10", "card/2"}) {
      m_List["assets"].push_back({{"address", address},
                                  {"kind", "sprite"},
                                  {"labels", {"card", "remote"}},
                                  {"file", "atlases/cards.png"},
                                  {"rect", {0, 0, 4, 4}},
                                  {"size", {8, 9}}});
    }
    m_List["assets"].push_back({{"address", "1/Settings"}, {"kind", "data"}, {"data", {{"Icon", "card/2"}}}});
    Launch();
  }

  // Keeps the cache folder but starts the request count at zero, so each count in a test covers
  // the time since the latest launch.
  void Launch() {
    Catalog::Open(Engine::BuiltAssets() / "client", m_Folder / "cache");
    Catalog::SetRemotePath("http://cdn.test/bundle");
    m_Requests.clear();
  }

  Json m_List;
  std::string m_Served = "pixels";
  bool m_IsDown = false;
};

TEST_F(Assets, ShippedOnesNeedNoNetworkAndUnknownOnesAreEmpty) {
  // Result is asked for without passing a frame: a shipped asset has to be ready at once.
  EXPECT_TRUE(Catalog::Load<Sprite>("icon/coin").Result());
  EXPECT_FALSE(Catalog::Load<AudioClip>("icon/coin").Result());
  EXPECT_THAT(Catalog::Locations("audio").Result(), testing::Contains("bgm_main"));
  EXPECT_THAT(m_Requests, SizeIs(0));

  EXPECT_FALSE(Finish(Catalog::Load<Sprite>("nothing")));
  EXPECT_FALSE(Sprite("card/2"));
  // Only the direct construction of a sprite that has not been downloaded is logged. Loading an
  // unknown address yields an empty sprite without an error.
  EXPECT_THAT(m_Errors.Take(), ElementsAre(HasSubstr("card/2")));
}

TEST_F(Assets, ARemoteFileIsDownloadedOnceAndAgainOnlyIfItsCopyIsDamaged) {
  EXPECT_THAT(Finish(Catalog::Locations("card")), ElementsAre("card/2", "card/10"));
  EXPECT_EQ(Catalog::Load<Json>("1/Settings").Result()["Icon"], "card/2");
  EXPECT_EQ(Finish(Catalog::DownloadSize("remote")), 6);
  // The task is not awaited. The load below has to join this download, which leaves two requests
  // in all: the list and the sheet.
  Catalog::Download("remote");
  EXPECT_EQ(Finish(Catalog::Load<Sprite>("card/2")).Size(), Vec2(8, 9));
  ASSERT_THAT(m_Requests, SizeIs(2));
  EXPECT_EQ(m_Requests[1].Url, "http://cdn.test/bundle/atlases/cards.png");

  Launch();
  EXPECT_EQ(Finish(Catalog::DownloadSize("remote")), 0);
  EXPECT_TRUE(Sprite("card/10"));

  // As long as "pixels", so the size still fits and only the digest can show the damage.
  Files::WriteAtomically(*fs::directory_iterator(m_Folder / "cache"), "pixelz");
  Launch();
  EXPECT_TRUE(Finish(Catalog::Load<Sprite>("card/2")));
  EXPECT_THAT(m_Requests, SizeIs(2));
}

TEST_F(Assets, AFailedOrForgedDownloadFailsItsWaitersAndMayBeTriedAgain) {
  m_IsDown = true;
  // The failed list must not be remembered, or the calls after the outage would fail without
  // asking the server again.
  EXPECT_THROW(Finish(Catalog::DownloadSize("remote")), std::runtime_error);
  m_IsDown = false;
  // Six bytes, like the real file, so the digest is what refuses it. Nothing may reach the cache
  // folder.
  m_Served = "forged";
  EXPECT_THROW(Finish(Catalog::Download("remote")), std::runtime_error);
  EXPECT_THROW(Finish(Catalog::Load<Sprite>("card/2")), std::runtime_error);
  EXPECT_FALSE(fs::exists(m_Folder / "cache"));
  m_Served = "pixels";
  EXPECT_TRUE(Finish(Catalog::Load<Sprite>("card/2")));
}

// What was handed out is read from memory, since sheets and sounds may be made again at any time.
TEST_F(Assets, ArtAndSoundsThatTheDeviceCannotKeepAreReadFromMemoryAndFetchedOnce) {
  const std::map<std::string, std::string> served = {
      {"atlases/cards.png", Bitmap(glm::ivec2(16, 8), Rgba(255)).EncodePng()},
      {"audio/far.wav", *Files::Read(Engine::BuiltAssets() / "client/audio/sfx_button.wav")}};
  for (const auto& [name, bytes] : served) {
    m_List["files"][name] = {{"bytes", bytes.size()}, {"sha256", Digest::ToHex(Digest::Sha256(bytes))}};
  }
  m_List["assets"].push_back(
      {{"address", "sfx_far"}, {"kind", "sound"}, {"labels", {"remote"}}, {"file", "audio/far.wav"}});
  // The list is copied as text now, while the files are read from the map by reference. A request
  // for a name outside the map throws.
  m_Server = [&, list = m_List.dump()](const HttpRequest& request) {
    const std::string name = request.Url.substr(std::string_view("http://cdn.test/bundle/").size());
    return HttpResponse{200, name == "catalog.json" ? list : served.at(name)};
  };
  const auto sheetSize = [](const Sprite& sprite) { return sprite.Data()->Sheet->Load().Size; };
  const auto seconds = [](const AudioClip& clip) { return clip.Data()->Seconds(); };
  Launch();
  Files::SetRoomForTests(0);
  Finish(Catalog::Download("remote"));
  // The repeated address shows that a sheet held in memory serves again and again. With the sound,
  // the count below stays at three: list, sheet and sound.
  for (const char* address : {"card/2", "card/10", "card/2"}) {
    EXPECT_EQ(sheetSize(Finish(Catalog::Load<Sprite>(address))), glm::ivec2(16, 8));
  }
  EXPECT_GT(seconds(Finish(Catalog::Load<AudioClip>("sfx_far"))), 0);
  EXPECT_EQ(Finish(Catalog::DownloadSize("remote")), 0);
  EXPECT_THAT(m_Requests, SizeIs(3));
  EXPECT_TRUE(fs::is_empty(m_Folder / "cache"));

  Files::SetRoomForTests(std::nullopt);
  // Lifting the limit is not enough, since a copy that was refused for want of room is not tried
  // again until room has been made.
  Files::MakeRoom();
  Launch();
  const Sprite card = Finish(Catalog::Load<Sprite>("card/2"));
  const AudioClip sound = Finish(Catalog::Load<AudioClip>("sfx_far"));
  EXPECT_FALSE(fs::is_empty(m_Folder / "cache"));
  // The sprite and the clip are still held while their files vanish, so reading them below has to
  // work from memory.
  Files::MakeRoom();
  EXPECT_TRUE(fs::is_empty(m_Folder / "cache"));
  EXPECT_EQ(sheetSize(card), glm::ivec2(16, 8));
  EXPECT_GT(seconds(sound), 0);
  EXPECT_TRUE(Sprite("card/10"));
  EXPECT_THAT(m_Requests, SizeIs(3));
}

// Room may be made for the store after a copy has been written on another thread and before its download ends.
TEST_F(Assets, ArtWhoseCopyIsDroppedAsItsDownloadEndsIsReadFromMemory) {
  const std::string png = Bitmap(glm::ivec2(16, 8), Rgba(255)).EncodePng();
  const std::string digest = Digest::ToHex(Digest::Sha256(png));
  m_List["files"]["atlases/cards.png"] = {{"bytes", png.size()}, {"sha256", digest}};
  m_Server = [&, list = m_List.dump()](const HttpRequest& request) {
    return HttpResponse{200, request.Url.ends_with("/catalog.json") ? list : png};
  };
  const fs::path copy = m_Folder / "cache" / (digest + ".png");
  const Task<> download = Catalog::Download("remote");
  // Stops once the second request, the one for the sheet, is out. The first was for the list.
  for (int frame = 0; frame < 10 && m_Requests.size() < 2; ++frame) Pass(0.1);
  // The frame in which the file arrives has the copy written on another thread, and the next ends the download.
  Pass(0.1);
  // Sleeps without passing a frame, for ten seconds at most, so the writer can finish while the
  // download cannot end.
  for (int wait = 0; wait < 1000 && !fs::exists(copy); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(download.IsEnded());
  // Drops the copy in the gap between its writing and the end of the download. The sheet must then
  // come from the bytes in memory, without a third request.
  Files::MakeRoom();
  Finish(download);
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(Finish(Catalog::Load<Sprite>("card/2")).Data()->Sheet->Load().Size, glm::ivec2(16, 8));
  EXPECT_THAT(m_Requests, SizeIs(2));
}

TEST_F(Assets, AListThatCouldLeadOutOfTheCacheIsRefused) {
  const Json good = m_List, file = m_List["files"]["atlases/cards.png"];
  // A climb out of the folder, an absolute path, dots hidden by percent signs, and a digest that
  // would itself be a path, since copies are named by their digest.
  const std::pair<std::string, Json> cases[] = {{"../prefs.json", file},
                                                {"/etc/passwd", file},
                                                {"a/%2e%2e/b", file},
                                                {"a.png", {{"bytes", 6}, {"sha256", "../x"}}}};
  for (const auto& [name, entry] : cases) {
    m_List = good;
    m_List["files"][name] = entry;
    Launch();
    EXPECT_THROW(Finish(Catalog::Download("remote")), std::runtime_error) << name;
    // One request means that the list was refused as a whole: even the good sheet in it was not
    // fetched.
    EXPECT_THAT(m_Requests, SizeIs(1));
  }
}

TEST_F(Assets, ATemplateIsBuiltLaterAndOnlyUnderAParentThatIsStillThere) {
  Templates::Add({"Box", "", [](Node& parent) -> Node& { return parent.AddChild("Box"); }});
  Node& parent = Stage::Instance().Root().AddChild("Parent");
  const Task<Ref<Node>> built = Catalog::Instantiate("Box", parent);
  EXPECT_TRUE(parent.Children().empty());
  EXPECT_EQ(Finish(built)->Parent(), &parent);
  EXPECT_FALSE(Finish(Catalog::Instantiate("Nothing", parent)));

  const Task<Ref<Node>> late = Catalog::Instantiate("Box", parent);
  // Takes the parent away while the build is pending. The task then ends as cancelled instead of
  // touching a node that is gone.
  Stage::Instance().Clear();
  EXPECT_THROW(Finish(late), Cancelled);
}

TEST_F(Assets, ASoundPlaysForItsLengthWithoutADevice) {
  AudioSource& source = *Stage::Instance().Root().Add<AudioSource>("Source");
  const auto secondsOf = [&](const char* address) {
    source.SetClip(Catalog::Load<AudioClip>(address).Result());
    source.Play();
    double seconds = 0;
    // Counts game time in steps of 0.1 s until the source falls silent. The cap of 200 s ends the
    // count for a loop, which is how the looping case below is recognised.
    for (; source.IsPlaying() && seconds < 200; seconds += 0.1) Pass(0.1);
    return seconds;
  };
  EXPECT_THAT(secondsOf("sfx_attack_explosion"), testing::AllOf(testing::Gt(0.3), testing::Lt(4)));
  EXPECT_THAT(secondsOf("bgm_main"), testing::AllOf(testing::Gt(10), testing::Lt(150)));
  source.SetLoop(true);
  EXPECT_GE(secondsOf("sfx_attack_explosion"), 200);
  source.SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace orbit
