/*
 * Draws small scenes and judges the pixels, the number of quads and draw calls, and how pictures
 * decode. Scenes are built under m_Root in world units; Shoot writes a screenshot to a file and
 * reads it back into m_Shot, and Shows compares single points of it. Shoot must therefore run
 * after a change to the scene and before Shows. Counts from BuildDrawList need no screenshot.
 */
#include "engine/assets/sprite_data.h"
#include "engine/engine_fixture.h"
#include "engine/io/files.h"
#include "engine/render/screen.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orbit {
namespace {

// Opaque black is what a screenshot holds where nothing was drawn.
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kNothing{0, 0, 0, 255};

// 64 pixels square, with a left and a right half.
Sprite Halves(Rgba left, Rgba right) {
  Bitmap bitmap({64, 64}, left);
  // The run of 32 from column 32 ends with the row; a longer one would spill into the next row, or
  // past the bitmap in the last.
  for (int y = 0; y < 64; ++y) std::fill_n(&bitmap.At(32, y), 32, right);
  return Sprite::Decode(bitmap.EncodePng(), 64);
}

// Adds its colour to what lies beneath, so green over red shows as {255, 255, 0}.
struct Light : Image {
  using Image::Image;
  void Draw(Painter& painter) override {
    painter.DrawSprite(GetSprite(), GetNode().LocalRect(), GetNode().World(), kWhite, Blend::Additive);
  }
};

class Drawing : public EngineFixture {
 protected:
  void Shoot() {
    m_Engine.SaveScreenshot(Files::DataFolder() / "shot.png");
    m_Shot = Bitmap::Decode(*Files::Read(Files::DataFolder() / "shot.png"), 4096);
  }

  testing::AssertionResult Shows(Vec2 world, Rgba wanted) {
    // The world's origin is the middle of the picture and its y points up, while pixel rows count
    // down. At one pixel per unit in a 1000 by 800 picture, (100, 50) is pixel (600, 350).
    const glm::ivec2 pixel = Vec2(m_Shot.Size) / 2.f + Vec2(world.x, -world.y) * Screen::PixelsPerUnit();
    const glm::vec4 seen = m_Shot.At(pixel.x, pixel.y);
    // The distance spans all four channels; under 5 forgives rounding in blending, such as 127 for
    // 128.
    return testing::AssertionResult(glm::distance(seen, glm::vec4(wanted)) < 5)
           << "At " << world.x << ", " << world.y << " it is " << seen.r << ", " << seen.g << ", " << seen.b;
  }

  Image& Add(Node& parent, Vec2 at, Sprite sprite) { return *parent.Add<Image>("", Centered(at, {200, 200}), sprite); }

  Bitmap m_Shot;
};

TEST_F(Drawing, ThePixelsFollowOrderAlphaClippingAndFills) {
  const Sprite red = Halves(kRed, kRed), green = Halves(kGreen, kGreen), both = Halves(kRed, kBlue);
  // Each picture is 200 wide and 100 further on, so neighbours overlap by half and the later one
  // must cover the earlier: green at -350, red at -250.
  Add(m_Root, {-400, 700}, red);
  Add(m_Root, {-300, 700}, green);
  Add(m_Root, {-200, 700}, red);
  // Added before the red one in the same place, this shows on top only through its sorting layer.
  Add(m_Root, {300, 700}, green).GetNode().SetSorting(Sorting{SortingLayer::Popup});
  Add(m_Root, {300, 700}, red);

  Node& group = m_Root.AddChild("Group", Centered({-300, 300}, {100, 100}));
  group.SetAlpha(0.5f);
  group.SetClips(true);
  // The group clips to 100 by 100, so the point at -240 is empty though the turned picture reaches
  // it. The two coloured points lie on opposite sides of the tilted middle line and would swap
  // colours if it turned the other way.
  Add(group, {0, 0}, both).GetNode().SetAngle(60);
  Add(m_Root, {0, 300}, both).GetNode().SetScale({-1, 1});
  // Grey keeps brightness: pure red gives 0.299 * 255, about 76, in each channel.
  Add(m_Root, {300, 300}, both).SetGrey(true);

  // Shows 0.7 * 200 = 140 units, from -400 to -260. The picture is cut, not squeezed: squeezed,
  // its middle would lie at -330 and the point at -310 would be blue.
  Add(m_Root, {-300, 0}, both).SetFillAmount(0.7f);
  Image& dial = Add(m_Root, {0, 0}, green);
  dial.SetFill(Image::Fill::Clockwise);
  // 0.3 of a turn is 108 degrees clockwise from the top. The point (80, -10) lies at about 97 and
  // shows; (80, -50), at about 122, doesn't.
  dial.SetFillAmount(0.3f);
  Add(m_Root, {300, 0}, red);
  m_Root.Add<Light>("Light", Centered({300, 0}, {200, 200}), green);

  const std::pair<Vec2, Rgba> expected[] = {
      {{-450, 700}, kRed},
      {{-350, 700}, kGreen},
      {{-250, 700}, kRed},
      {{300, 700}, kGreen},
      {{-330, 270}, {128, 0, 0, 255}},
      {{-270, 330}, {0, 0, 128, 255}},
      {{-240, 300}, kNothing},
      {{-50, 300}, kBlue},
      {{250, 300}, {76, 76, 76, 255}},
      {{-310, 0}, kRed},
      {{-270, 0}, kBlue},
      {{-250, 0}, kNothing},
      {{80, -10}, kGreen},
      {{80, -50}, kNothing},
      {{-50, 50}, kNothing},
      {{300, 0}, {255, 255, 0, 255}},
  };
  for (int pass = 0; pass < 2; ++pass) {
    Shoot();
    for (const auto& [point, color] : expected) EXPECT_TRUE(Shows(point, color));
    Texture::DropAll();  // As after a reset of the renderer.
  }
}

TEST_F(Drawing, ATranslucentNineSliceHasNeitherGapsNorOverlaps) {
  SpriteData sliced = *Halves(kGreen, kGreen).Data();
  sliced.Border = {21, 13, 17, 19};
  Node& frame = m_Root.AddChild("Frame", Sized({301.3f, 301.3f}));
  frame.SetClips(true);
  Image& image =
      *frame.Add<Image>("", Centered({30.3f, 0.7f}, {300, 250}), Sprite(std::make_shared<SpriteData>(sliced)));
  image.SetAlpha(0.5f);
  image.GetNode().SetScale(1.13f);
  Shoot();
  // Half-transparent green over black is 128. Overlapping slices would blend twice, to about 191,
  // and a gap would be darker. The uneven sizes and scale put the seams between pixels, and the
  // diagonal crosses both rows and columns of slices.
  for (float step = -134; step < 136; step += 2) ASSERT_TRUE(Shows({step, step}, {0, 128, 0, 255}));
}

TEST_F(Drawing, RowsOfPicturesAndTextShareBatchesAndWhatIsUnseenCostsNothing) {
  for (int row = 0; row < 40; ++row) {
    Node& slab = m_Root.Add<Image>("", AtTop(100 + row * 192, {900, 160}), "ui/slab_green")->GetNode();
    slab.Add<Label>("", Stretched(), TextStyle(), "Row");
    slab.Add<Image>("", Sized({60, 60}), "icon/coin");
  }
  EXPECT_EQ(m_Engine.BuildDrawList().DrawCalls, 3);
  // A visible row has 9 quads for the slab's slices, 3 for the letters and 1 for the coin. Ten
  // rows are seen; the eleventh would start 100 + 10 * 192 = 2020 units down.
  EXPECT_EQ(m_Engine.BuildDrawList().Quads, 10 * (9 + 3 + 1));
  m_Root.Children()[0]->SetAlpha(0);
  EXPECT_EQ(m_Engine.BuildDrawList().Quads, 9 * (9 + 3 + 1));
}

TEST_F(Drawing, TextIsCentredAndSurvivesAFullAtlasAndAResize) {
  const TextStyle style{
      .Size = 200, .Fill = Color::Rgb(0x00FF00), .Outline = Color::Rgb(0x0000FF), .OutlineWidth = 0.1f};
  m_Root.Add<Label>("", Sized({400, 300}), style, "I");
  const auto check = [&] {
    Shoot();
    for (const float side : {-1, 1}) {
      EXPECT_TRUE(Shows({0, side * 64}, kGreen));
      EXPECT_TRUE(Shows({0, side * 80}, kBlue));
      EXPECT_TRUE(Shows({0, side * 96}, kNothing));
    }
  };
  check();

  const uint32_t generation = GlyphAtlas::Instance().Generation();
  Node& crowd = m_Root.AddChild("Crowd", AtTop(0, {1080, 400}));
  for (int size = 300; size < 340; ++size) crowd.Add<Label>("", Stretched(), TextStyle().Sized(size), "MWO");
  // The outlined letter takes 2 quads and the forty labels without outline 3 each. Their large
  // sizes force the atlas to start a new generation, after which the first letter must still draw
  // correctly.
  EXPECT_EQ(m_Engine.BuildDrawList().Quads, 2 + 40 * 3);
  EXPECT_NE(GlyphAtlas::Instance().Generation(), generation);
  check();

  crowd.Destroy();
  Screen::Resize({801, 701});
  check();
}

TEST_F(Drawing, OnlyWholePicturesOfABoundedSizeDecode) {
  const std::string png = Bitmap({40, 20}, kRed).EncodePng();
  EXPECT_EQ(Sprite::Decode(png, 40).Size(), Vec2(40, 20));
  EXPECT_EQ(Sprite::Decode(png, 40).EncodePng(), png);
  // The limit applies to the longer side and includes it: 40 passes at 40 but not at 39.
  EXPECT_FALSE(Sprite::Decode(png, 39));
  for (const std::string& bytes :
       {std::string(), png.substr(0, 40), std::string("\xFF\xD8\xFF\xE0"), std::string("<svg/>")}) {
    EXPECT_FALSE(Sprite::Decode(bytes, 100));
  }
}

// With a window the pixels made ahead wait for their first draw, which then need not make them again; without one
// nothing would take them.
TEST_F(Drawing, APictureDecodedLaterTellsWhetherItsPixelsCouldBeMade) {
  Bitmap halves({64, 64}, kRed);
  for (int y = 0; y < 64; ++y) std::fill_n(&halves.At(32, y), 32, kBlue);
  const std::string png = halves.EncodePng();
  std::string scrambled = png;
  // Skips the four letters of the chunk type and the first four data bytes, then spoils 16 bytes
  // of compressed pixels. The header stays whole, so the size can still be read and only making
  // the pixels fails.
  for (size_t at = scrambled.find("IDAT") + 8, end = at + 16; at < end; ++at) scrambled[at] ^= 0x5A;
  for (const bool ahead : {false, true}) {
    SCOPED_TRACE(ahead);
    Texture::SetDecodingAhead(ahead);
    const DeferredSprite good = Sprite::DecodeLater(png, 64), bad = Sprite::DecodeLater(scrambled, 64);
    ASSERT_TRUE(good.Picture && bad.Picture);
    EXPECT_EQ(bad.Picture.Size(), Vec2(64));
    Add(m_Root, {-200, 0}, good.Picture);
    Add(m_Root, {200, 0}, bad.Picture);
    Frames();
    ASSERT_TRUE(good.Decoded.IsEnded() && bad.Decoded.IsEnded());
    EXPECT_TRUE(good.Decoded.Result());
    EXPECT_FALSE(bad.Decoded.Result());
    EXPECT_EQ(good.Picture.Data()->Sheet->IsPreloaded(), ahead);
    Shoot();
    EXPECT_TRUE(Shows({-250, 0}, kRed));
    EXPECT_TRUE(Shows({-150, 0}, kBlue));
    EXPECT_TRUE(Shows({200, 0}, kNothing));
    m_Root.DestroyChildren();
    Frames();
  }
  // The setting is static and would otherwise carry over into later tests.
  Texture::SetDecodingAhead(false);
}

}  // namespace
}  // namespace orbit
