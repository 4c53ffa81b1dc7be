/*
 * Checks the helpers that scene code uses on nodes: loading web pictures through a cache, filling
 * groups of components by tag, removing components, converting colours and shortening text.
 * Picture tests write files into the cache or set the network's latency and faults, call
 * SetTexture, let time pass with Wait, and then compare sprites, cache files, request history and
 * logged errors. Pictures are compared by their decoded pixels, so a file may differ in its bytes
 * and still count as the same.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/assets/sprite_data.h"

#include "engine/io/files.h"
#include "engine/scene/stage.h"
#include "foundation/component_group.h"
#include "foundation/scene_object_extensions.h"
#include "foundation/ui_extensions.h"
#include "support/journey.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class SceneHelpers : public Journey {
 protected:
  SceneHelpers() {
    m_Options.Game.StartScene = "";
    Drive();
  }

  static std::string Face(int id) { return fmt::format("http://sandbox.test/cdn/profile/{}.png", id); }
  static Image& NewImage() { return *Stage::Instance().Root().Add<Image>("Image"); }
  static std::string Served(int id) {
    // The file has to exist, since the result is dereferenced unchecked.
    return *Files::Read(Engine::BuiltAssets() / fmt::format("server/profile/{}.png", id));
  }
  static std::vector<Rgba> PixelsOf(const Image& image) {
    // No pixels when there is no sprite, so a picture that failed to load fails the comparison
    // instead of crashing the test.
    return image.GetSprite() ? image.GetSprite().Data()->Sheet->Load().Pixels : std::vector<Rgba>();
  }
  // Its header and its closing chunk stay whole, so that only decoding its pixels tells the damage.
  static std::string Scrambled(std::string png) {
    // The 8 skips the chunk's four-letter name and the first four bytes of its data. The picture
    // needs at least 64 more bytes after that, and the XOR changes each of them.
    for (size_t at = png.find("IDAT") + 8, end = at + 64; at < end; ++at) png[at] ^= 0x5A;
    return png;
  }
  // The picture as a photo, which the cache may hold from another writer.
  static std::string Photo(const std::string& png) {
    Bitmap pixels = Bitmap::Decode(png, 4096);
    // The surface borrows the pixels without copying them, so the bitmap has to outlive it. A row
    // takes four bytes per pixel.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels.data(), pixels.Size.x, pixels.Size.y, 32,
                                                              pixels.Size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const std::filesystem::path file = Files::DataFolder() / "photo.jpg";
    IMG_SaveJPG(surface, file.c_str(), 90);
    SDL_FreeSurface(surface);
    return Files::Read(file).value_or("");
  }
};

TEST_F(SceneHelpers, TheLatestWebPictureWinsAndADestroyedViewIsLeftAlone) {
  // Face 1 arrives long after face 2, so the older request of the recycled image finishes last and
  // must not replace the newer picture.
  Drive().Network().Latency = [](const auto& exchange) { return exchange.Url == Face(1) ? 2 : 0.1; };
  Image &recycled = NewImage(), &second = NewImage(), &doomed = NewImage();
  UIExtensions::SetTexture(recycled, Face(1), false);
  UIExtensions::SetTexture(doomed, Face(1), false);
  UIExtensions::SetTexture(recycled, Face(2), false);
  UIExtensions::SetTexture(second, Face(2), false);
  // Its request is still under way; the reply then finds no view to fill.
  doomed.GetNode().Destroy();
  Wait(3);
  ASSERT_TRUE(second.GetSprite());
  EXPECT_EQ(recycled.GetSprite(), second.GetSprite());
  // Four calls name two addresses, and each is fetched once, with the result shared.
  EXPECT_THAT(Drive().Network().History(), SizeIs(2));
}

TEST_F(SceneHelpers, ADamagedCacheFileIsFetchedAgainAndOnlyTheWebIsAsked) {
  const std::string scrambled = Scrambled(Served(3));
  const std::string photo = Photo(Served(4)), face = Served(5);
  // One copy per face from 3 on: a PNG with damaged pixels, half a photo, half a PNG, plain text
  // and an empty file. The first three derive from the same face whose cache entry they replace.
  const std::vector<std::string> copies{scrambled, photo.substr(0, photo.size() / 2), face.substr(0, face.size() / 2),
                                        "not a picture", ""};
  std::vector<Image*> images;
  for (int at = 0; at < std::ssize(copies); ++at) {
    Files::WriteAtomically(UIExtensions::GetCachePath(Face(3 + at)), copies[at]);
    UIExtensions::SetTexture(*images.emplace_back(&NewImage()), Face(3 + at), false);
  }
  Image& local = NewImage();
  // The file exists and is a whole picture, yet it must not load, because only web addresses are
  // served.
  UIExtensions::SetTexture(local, "file://" + (Engine::BuiltAssets() / "server/profile/3.png").string(), false);
  Wait(1);

  for (int at = 0; at < std::ssize(copies); ++at) {
    SCOPED_TRACE(at);
    const int id = 3 + at;
    const std::vector<Rgba> served = Bitmap::Decode(Served(id), 192).Pixels;
    // The damage leads to one fetch. Afterwards both the image and the cache file must match what
    // the server gave.
    EXPECT_EQ(std::ranges::count(Drive().Network().History(), Face(id), &SandboxTransport::Exchange::Url), 1);
    EXPECT_TRUE(PixelsOf(*images[at]) == served);
    EXPECT_TRUE(Bitmap::Decode(*Files::Read(UIExtensions::GetCachePath(Face(id))), 192).Pixels == served);
    // Nothing remembers the damaged copy.
    Image& later = NewImage();
    // Checked without waiting, so the picture has to come from what is already held.
    UIExtensions::SetTexture(later, Face(id), false);
    EXPECT_TRUE(PixelsOf(later) == served);
  }
  EXPECT_THAT(Drive().Network().History(), SizeIs(copies.size()));
  EXPECT_FALSE(local.GetSprite());
  // One error for six pictures: a damaged copy that could be replaced logs nothing.
  EXPECT_THAT(Drive().TakeErrors(), SizeIs(1));
  // Pins the file name, because under another one the pictures cached so far would no longer be
  // found.
  EXPECT_EQ(UIExtensions::GetCachePath("abc").filename(), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

// Offline, a face whose cached copy turns out damaged keeps the stand-in that it showed rather than a hole.
TEST_F(SceneHelpers, ADamagedCacheFileThatCannotBeFetchedAgainLeavesWhatWasShown) {
  Drive().Network().Breaks = [](const auto&) { return std::optional(Fault::NoConnection); };
  Files::WriteAtomically(UIExtensions::GetCachePath(Face(3)), Scrambled(Served(3)));
  Image& image = NewImage();
  const Sprite standIn = Sprite::Decode(Served(1), 192);
  image.SetSprite(standIn);
  UIExtensions::SetTexture(image, Face(3), false);
  Wait(1);
  EXPECT_EQ(image.GetSprite(), standIn);
  // The damaged copy is removed even though nothing replaces it, so a later call does not meet it
  // again.
  EXPECT_FALSE(std::filesystem::exists(UIExtensions::GetCachePath(Face(3))));
  EXPECT_THAT(Drive().TakeErrors(), SizeIs(1));
}

TEST_F(SceneHelpers, AGroupFillsByTagAndPositionAndPassesOverWhatIsNotThere) {
  Node& node = Stage::Instance().Root().AddChild("Group");
  Label& untagged = *node.Add<Label>("Untagged");
  // Positions count tagged labels only, so position 1 is Second and the untagged label takes none.
  Label &first = *Tagged(node.Add<Label>("First")), &second = *Tagged(node.Add<Label>("Second"));
  // Inactive at first, to show that giving a value also makes the label active.
  second.SetActive(false);
  ComponentGroup& group = *node.Attach<ComponentGroup>();
  group.SetValue("Label", "two", 1);
  // There is no third label, tags are case-sensitive, and a label cannot show a sprite, so these
  // three calls change nothing.
  group.SetValue("Label", "three", 2);
  group.SetValue("label", "other case");
  group.SetValue("Label", Sprite("icon/coin"));
  EXPECT_THAT((std::array{untagged.Text(), first.Text(), second.Text()}), ElementsAre("", "", "two"));
  EXPECT_TRUE(second.IsActive());
  // A label beyond the end of the list is switched off here, whereas a missing colour below leaves
  // the label's own.
  group.SetActives("Label", std::vector{true});
  group.SetColors("Label", std::vector{kBlack});
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(second.GetColor(), Color());
}

TEST_F(SceneHelpers, RemovingAComponentDestroysOnlyThatOneAndLeavesTheNode) {
  Node& node = Stage::Instance().Root().AddChild("Holder");
  Label& label = *node.Attach<Label>();
  ComponentGroup& group = *node.Attach<ComponentGroup>();
  Drive().Frame();
  ASSERT_EQ(node.GetGraphic(), &label);

  SceneObjectExtensions::RemoveComponent<Label>(node);
  EXPECT_EQ(node.Get<Label>(), nullptr);
  // The node forgets its graphic at once, before the next frame runs.
  EXPECT_EQ(node.GetGraphic(), nullptr);
  EXPECT_EQ(node.Get<ComponentGroup>(), &group);
  // A second call finds no Label and must do nothing, in particular not take the group or the node
  // with it.
  SceneObjectExtensions::RemoveComponent<Label>(node);
  Drive().Frame();
  EXPECT_TRUE(node.IsAlive());
  EXPECT_EQ(node.Get<ComponentGroup>(), &group);
}

TEST_F(SceneHelpers, ColoursGoToAndFromHexadecimal) {
  using namespace SceneObjectExtensions;
  EXPECT_EQ(ToHexString(ToColor32("0xFF0080FF")), "#FF0080FF");
  // The number 0 means white here, not transparent black.
  EXPECT_EQ(ToColor32(int64_t{0}), kWhite);
  // Input needs the 0x form; the # that ToHexString writes is refused.
  EXPECT_THROW(ToColor32("#FF0000FF"), std::invalid_argument);
}

TEST_F(SceneHelpers, ATextTooLongForItsLabelEndsInDots) {
  Label& label = *Stage::Instance().Root().Add<Label>("Label", Sized({200, 60}));
  UIExtensions::SetTextWithEllipsis(label, "Fits");
  EXPECT_EQ(label.Text(), "Fits");
  // The letters ñ and í take two bytes each in UTF-8, so the cut has to fall between characters.
  UIExtensions::SetTextWithEllipsis(label, "Mañana será otro día, y otro más después");
  EXPECT_THAT(label.Text(), testing::AllOf(testing::StartsWith("Mañana"), testing::EndsWith("...")));
  // The dots count towards the length as well: the shortened text must fit without the label
  // cutting it again.
  EXPECT_FALSE(label.IsTruncated());
}

}  // namespace
}  // namespace orbit
