#include <gmock/gmock.h>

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
};

TEST_F(SceneHelpers, TheLatestWebPictureWinsAndADestroyedViewIsLeftAlone) {
  Drive().Network().Latency = [](const auto& exchange) { return exchange.Url == Face(1) ? 2 : 0.1; };
  Image &recycled = NewImage(), &second = NewImage(), &doomed = NewImage();
  UIExtensions::SetTexture(recycled, Face(1), false);
  UIExtensions::SetTexture(doomed, Face(1), false);
  UIExtensions::SetTexture(recycled, Face(2), false);
  UIExtensions::SetTexture(second, Face(2), false);
  doomed.GetNode().Destroy();
  Wait(3);
  ASSERT_TRUE(second.GetSprite());
  EXPECT_EQ(recycled.GetSprite(), second.GetSprite());
  EXPECT_THAT(Drive().Network().History(), SizeIs(2));
}

TEST_F(SceneHelpers, ADamagedCacheFileIsFetchedAgainAndOnlyTheWebIsAsked) {
  const std::filesystem::path file = UIExtensions::GetCachePath(Face(3)), halved = UIExtensions::GetCachePath(Face(4));
  const std::string whole = *Files::Read(Engine::BuiltAssets() / "server/profile/4.png");
  Files::WriteAtomically(file, "not a picture");
  Files::WriteAtomically(halved, whole.substr(0, whole.size() / 2));
  Image &image = NewImage(), &cut = NewImage(), &local = NewImage();
  UIExtensions::SetTexture(image, Face(3), false);
  UIExtensions::SetTexture(cut, Face(4), false);
  UIExtensions::SetTexture(local, "file://" + (Engine::BuiltAssets() / "server/profile/3.png").string(), false);
  Wait(1);
  EXPECT_TRUE(image.GetSprite() && cut.GetSprite());
  EXPECT_THAT(*Files::Read(file), testing::StartsWith("\x89PNG"));
  EXPECT_TRUE(Sprite::Decode(*Files::Read(halved), 192));
  EXPECT_FALSE(local.GetSprite());
  EXPECT_THAT(Drive().TakeErrors(), SizeIs(1));
  EXPECT_EQ(UIExtensions::GetCachePath("abc").filename(), "qZk+NkcGgWq6PiVxeFDCbJzQ2J0=");
}

TEST_F(SceneHelpers, AGroupFillsByTagAndPositionAndPassesOverWhatIsNotThere) {
  Node& node = Stage::Instance().Root().AddChild("Group");
  Label& untagged = *node.Add<Label>("Untagged");
  Label &first = *Tagged(node.Add<Label>("First")), &second = *Tagged(node.Add<Label>("Second"));
  second.SetActive(false);
  ComponentGroup& group = *node.Attach<ComponentGroup>();
  group.SetValue("Label", "two", 1);
  group.SetValue("Label", "three", 2);
  group.SetValue("label", "other case");
  group.SetValue("Label", Sprite("icon/coin"));
  EXPECT_THAT((std::array{untagged.Text(), first.Text(), second.Text()}), ElementsAre("", "", "two"));
  EXPECT_TRUE(second.IsActive());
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
  EXPECT_EQ(node.GetGraphic(), nullptr);
  EXPECT_EQ(node.Get<ComponentGroup>(), &group);
  SceneObjectExtensions::RemoveComponent<Label>(node);
  Drive().Frame();
  EXPECT_TRUE(node.IsAlive());
  EXPECT_EQ(node.Get<ComponentGroup>(), &group);
}

TEST_F(SceneHelpers, ColoursGoToAndFromHexadecimal) {
  using namespace SceneObjectExtensions;
  EXPECT_EQ(ToHexString(ToColor32("0xFF0080FF")), "#FF0080FF");
  EXPECT_EQ(ToColor32(int64_t{0}), kWhite);
  EXPECT_THROW(ToColor32("#FF0000FF"), std::invalid_argument);
}

TEST_F(SceneHelpers, ATextTooLongForItsLabelEndsInDots) {
  Label& label = *Stage::Instance().Root().Add<Label>("Label", Sized({200, 60}));
  UIExtensions::SetTextWithEllipsis(label, "Fits");
  EXPECT_EQ(label.Text(), "Fits");
  UIExtensions::SetTextWithEllipsis(label, "Mañana será otro día, y otro más después");
  EXPECT_THAT(label.Text(), testing::AllOf(testing::StartsWith("Mañana"), testing::EndsWith("...")));
  EXPECT_FALSE(label.IsTruncated());
}

}  // namespace
}  // namespace orbit
