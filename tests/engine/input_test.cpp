/*
 * Sends touches, text and keys through the engine's input and checks which node receives them.
 * Positions count from the middle of the screen, so a 200-wide button reaches from -100 to 100.
 * Presses and releases are queued and take effect as frames pass, which lets a test change or
 * destroy nodes between the two.
 */
#include "engine/engine_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace orbit {
namespace {

using testing::ElementsAre;

class Pointer : public EngineFixture {
 protected:
  Button& AddButton(Node& parent, Placement placement = Sized({200, 200})) {
    Button& button = *parent.Add<Button>("Button", placement);
    button.OnClick().Subscribe(m_Root, [this] { ++m_Clicks; });
    return button;
  }

  int m_Clicks = 0;
};

TEST_F(Pointer, TheTopmostNodeIsHitMindingSortingClippingAndTransforms) {
  Node& first = AddButton(m_Root).GetNode();
  Node& frame = m_Root.AddChild("Frame", Sized({100, 100}));
  Node& second = AddButton(frame).GetNode();
  // The point lies outside the frame, which ends at 50, but inside its child, which ends at 100.
  // It hits the child until the frame clips.
  EXPECT_EQ(Input::HitTest({80, 0}), &second);

  frame.SetClips(true);
  EXPECT_EQ(Input::HitTest({80, 0}), &first);
  EXPECT_EQ(Input::HitTest({0, 0}), &second);

  // The layer decides before the order within it: Popup at -5 lies above Default at 9.
  first.SetSorting(Sorting{SortingLayer::Popup, -5});
  frame.SetSorting(Sorting{SortingLayer::Default, 9});
  EXPECT_EQ(Input::HitTest({0, 0}), &first);

  first.SetAngle(45);
  first.SetScale({-1, 1});
  // Turned by 45 degrees, the square's corner reaches 141 along the axis, so 130 hits. The point
  // (90, 90) is 127 from the middle, straight out through a side that lies at 100, and misses.
  EXPECT_EQ(Input::HitTest({130, 0}), &first);
  EXPECT_EQ(Input::HitTest({90, 90}), nullptr);

  first.SetScale(0);
  frame.SetActive(false);
  EXPECT_EQ(Input::HitTest({0, 0}), nullptr);
}

TEST_F(Pointer, AButtonClicksOnlyWhenItIsPressedAndReleasedInReach) {
  Button& button = AddButton(m_Root);
  const auto clicks = [&](Vec2 release, const std::function<void()>& meanwhile) {
    Input::PressPointer({95, 0});
    Frames();
    meanwhile();
    Input::ReleasePointer(release);
    Frames();
    EXPECT_NE(button.CurrentState().Value(), Button::State::Pressed);
    // Hands back the count and resets it, so each case starts from zero.
    return std::exchange(m_Clicks, 0);
  };
  EXPECT_EQ(clicks({-50, 0}, [&] { EXPECT_EQ(button.CurrentState().Value(), Button::State::Pressed); }), 1);
  EXPECT_EQ(clicks({300, 0}, [] {}), 0);
  EXPECT_EQ(clicks({95, 0}, [&] { button.SetActive(false), button.SetActive(true); }), 0);
  EXPECT_EQ(clicks({95, 0}, [&] { button.SetInteractable(false); }), 0);
  // The button was disabled by the case before, so the press fell on a dead button. Enabling it
  // while the finger is down must not make a click of it.
  EXPECT_EQ(clicks({95, 0}, [&] { button.SetInteractable(true); }), 0);
  // The shrunken button ends at 90, yet a release at 95 still counts, so a button that shrinks
  // when pressed does not lose clicks at its edge.
  EXPECT_EQ(clicks({95, 0}, [&] { button.GetNode().SetScale(0.9f); }), 1);
  button.GetNode().SetScale(1);
  EXPECT_EQ(clicks({95, 0}, [&] { m_Root.AddChild("Cover").SetCatchesPointer(true); }), 0);
}

TEST_F(Pointer, AButtonMayBeDestroyedAtAnyPointOfATap) {
  Button& whenPressed = AddButton(m_Root);
  whenPressed.CurrentState().Changed().Subscribe(m_Root, [&] { whenPressed.GetNode().Destroy(); });
  Tap({0, 0});

  Button& whileHeld = AddButton(m_Root);
  Drag({0, 0}, {5, 0}, 2);
  whileHeld.GetNode().Destroy();
  Frames();
  Input::ReleasePointer({60, 0});
  Frames();
  EXPECT_EQ(m_Clicks, 0);

  Button& whenClicked = AddButton(m_Root);
  whenClicked.OnClick().Subscribe(m_Root, [&] { whenClicked.GetNode().Destroy(); });
  // No frame passes before the next press, so the click destroys the button while more input is
  // waiting. That input must find nothing, which leaves one click.
  Input::PressPointer({0, 0});
  Input::ReleasePointer({0, 0});
  Tap({0, 0});
  EXPECT_EQ(m_Clicks, 1);
}

TEST_F(Pointer, ATextFieldTakesTheKeysWhileItHasTheFocus) {
  TextField& field = *m_Root.Add<TextField>("Field", Sized({400, 80}), TextStyle(), 4);
  std::vector<std::string> heard;
  Input::OnKeyDown().Subscribe(m_Root, [&](std::string_view key) { heard.emplace_back(key); });

  Input::TypeText("lost");
  Tap({0, 0});
  Input::TypeText("a\nb<ñ and more");
  Frames();
  // The line break is dropped and the limit of 4 counts characters, not bytes: ñ is one, though it
  // takes two bytes in UTF-8. Backspace below removes it whole.
  EXPECT_EQ(field.Text(), "ab<ñ");
  for (const char* key : {"Backspace", "Escape", "Return", "A"}) Input::PressKey(key);
  Frames();
  EXPECT_EQ(field.Text(), "ab<");
  Tap({0, 0});
  Tap({0, 500});
  Input::PressKey("B");
  Tap({0, 0});
  // Destroyed while it has the focus. The keys must go back to the listener, as "C" shows.
  field.GetNode().Destroy();
  Input::TypeText("x");
  Input::PressKey("C");
  Frames();
  EXPECT_THAT(heard, ElementsAre("Escape", "A", "B", "C"));
}

}  // namespace
}  // namespace orbit
