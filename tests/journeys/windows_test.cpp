/*
 * Checks how panels, popups, the message box, the loading overlay and the speech bubble stack,
 * block one another and close. The scene holds only a sky, and two small windows defined here are
 * registered so that the managers can open them by type. The tests drive them both through taps
 * and through direct calls, and many results depend on the order in which windows are opened and
 * closed.
 */
#include "app/services/input_manager.h"
#include "app/services/scene_manager.h"
#include "engine/io/http.h"
#include "support/journey.h"
#include "ui/kit/kit.h"
#include "ui/widgets/check_mark_view.h"
#include "ui/widgets/gauge_view.h"
#include "ui/widgets/profile_view.h"
#include "ui/widgets/tab_view.h"
#include "ui/widgets/toggle_setting_view.h"
#include "ui/windows/panel.h"
#include "ui/windows/speech_bubble.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkyScene : public Scene {
  void Build() override { kit::Sky(GetNode()); }
};
// Registration runs during static initialization, so the scene is known by name before any test
// starts the game.
const RegisterScene<SkyScene> kScene;

// Holds one of each widget for the screenshots and value checks. The pointers refer to widgets in
// the popup's own nodes: they are null until Build has run and must not outlive the popup.
class WidgetPopup : public Popup<WidgetPopup> {
 public:
  TabView* Tabs = nullptr;
  GaugeView* Gauge = nullptr;
  ToggleSettingView* Toggle = nullptr;
  BadgeView* Badge = nullptr;
  // Ends almost at once by default. A test can put its own task here from the callback that Open
  // runs before the preload, and so hold the opening up or make it fail.
  Task<> Fetch = Delay(0);

 private:
  Task<> Preload() override { return Fetch; }

  void Build() override {
    Node& body = kit::Dialog(*this, {.width = 980, .height = 1400});
    Tabs = body.Add<TabView>("Tabs", AcrossTop(110, 120, 40));
    Tabs->Set({"Friends", "World"});
    Toggle = body.Add<ToggleSettingView>("Toggle", AcrossTop(270, 130, 30));
    Toggle->SetHeader("Sound");
    body.Add<CheckMarkView>("Check", AcrossTop(420, 130, 30))->SetText("English");
    Gauge = body.Add<GaugeView>("Gauge", AtTop(560, {560, 64}));
    Node& row = kit::Row(body, "Row", AcrossTop(720, 160), 50);
    row.Add<ProfileView>("Profile", Sized({130, 130}));
    const kit::SideButtonParts side = kit::SideButton(row, "Side", "icon/trophy");
    kit::SideCaption(side.Button->GetNode())->SetText("05:41:10");
    Badge = side.Badge;
    kit::Counter(row, "Stars", "icon/star", Sized({240, 72}))->SetText("1,204");
    kit::Amount(body, "Coins", "icon/coin", kit::Prize, AcrossTop(900, 90))->SetText("842,000");
    // The two buttons are 400 wide and sit 215 to either side of the middle, which leaves a gap of
    // 30 between them.
    kit::Button(body, "Buy", kit::Green, "icon/coin", AtBottom(120, {400, 136}, -215))->SetText("250K");
    ExpandButton* sold = kit::Button(body, "Sold", kit::Green, AtBottom(120, {400, 136}, 215));
    sold->SetText("Sold out");
    sold->SetInteractable(false);
  }
};
const RegisterPopup<WidgetPopup> kPopup;

class PlainPanel : public Panel<PlainPanel> {
  void Build() override {
    Node& page = kit::Page(*this);
    kit::PageTitle(page)->SetText("Galaxy");
    OnTap(kit::PageClose(page), *this, [this] { Close(); });
  }
};
const RegisterPanel<PlainPanel> kPanel;

class WindowFrame : public Journey {
 protected:
  // The scene has to be chosen before WaitFor gets the game running. Input is then switched on by
  // hand, since SkyScene does nothing but draw.
  WindowFrame() {
    m_Options.Game.StartScene = "SkyScene";
    WaitFor("SkyScene");
    InputManager::Instance().SetActive(true);
  }
};

TEST_F(WindowFrame, WindowsStackCloseAndBackOutInOrder) {
  std::vector<std::string> heard;
  PanelManager::OnFocusChanged().Subscribe(Forever(), [&](bool focus) { heard.push_back(focus ? "focus" : "free"); });
  // The second argument runs on closing. It notes the top window at that moment, which shows
  // whether the panel is still listed.
  PanelManager::Open<PlainPanel>({}, {Forever(), [&] { heard.push_back("panel over " + Windows().back()); }});
  Wait(0.5);
  Shot("page");
  const Task<bool> answer = SystemPopup::Show({"Well done!", "Every part of this planet is built.", "Go on", "Stay"});
  Wait(0.5);
  Shot("message_box");
  EXPECT_THAT(Windows(), ElementsAre("PlainPanel", "SystemPopup"));
  EXPECT_FALSE(CanTap("PlainPanel/Close"));
  Tap("SystemPopup/Close");
  EXPECT_FALSE(answer.Result());
  Back();
  // The closing callback comes while the panel is still the top window, and focus is given up only
  // after it. Code that opens another window from such a callback depends on this order.
  EXPECT_THAT(heard, ElementsAre("free", "focus", "panel over PlainPanel", "free"));
  // Two windows opened and closed but only one pair of sounds is heard, so the panel is silent.
  EXPECT_THAT(Sounds(), ElementsAre("sfx_popup_on", "sfx_popup_off"));
  WaitUntilGone("SystemPopup");
}

TEST_F(WindowFrame, ClosingAWindowFromBelowRemovesThatOneOnceAndTheNextStillOpensOnTop) {
  int closes = 0;
  PopupManager::Open<WidgetPopup>({}, {Forever(), [&] { ++closes; }});
  // The reference is taken now because the popup is closed later from beneath the panel, where no
  // tap could reach it.
  WidgetPopup& lower = View<WidgetPopup>();
  PanelManager::Open<PlainPanel>();
  WaitFor("PlainPanel");
  lower.Close();
  // A second Close on a popup that is already closing must do nothing, so the callback count stays
  // at 1.
  lower.Close();
  EXPECT_EQ(closes, 1);
  // The closed popup lay below the panel; the next window must still land above the panel, where
  // it can be tapped.
  const Task<bool> answer = SystemPopup::Show({.Message = "On top?", .Confirm = "Yes"});
  Tap("SystemPopup/Confirm");
  EXPECT_TRUE(answer.Result());
  EXPECT_THAT(Windows(), ElementsAre("PlainPanel"));
}

TEST_F(WindowFrame, AQuestionThatHoldsOthersBackIsAnsweredBeforeTheyOpen) {
  const Task<bool> answer =
      SystemPopup::Show({.Message = "Leave?", .Confirm = "Yes", .Cancel = "No", .HoldsOthersBack = true});
  WaitFor("SystemPopup");
  // The overlay is up as well, and still the question must take the tap that answers it. The panel
  // requested next has to wait until then.
  LoadingIndicator::Show();
  PanelManager::Open<PlainPanel>();
  Wait(1);
  EXPECT_THAT(Windows(), ElementsAre("SystemPopup"));
  Tap("SystemPopup/Cancel");
  WaitFor("PlainPanel");
  EXPECT_FALSE(answer.Result());
  EXPECT_THAT(Windows(), ElementsAre("PlainPanel"));
}

TEST_F(WindowFrame, AFailedPreloadTellsThePlayerAndLetsTheOpenerGoOn) {
  AllowErrors("unreachable");
  // Stays pending until the test fails it, which keeps the popup in its preload with the overlay
  // showing.
  const Promise<> fetch;
  // Optional, so that a callback that never ran can be told from one that reported false.
  std::optional<bool> wasOpened;
  LoadingIndicator::Show();
  PopupManager::Open<WidgetPopup>({Forever(), [&](WidgetPopup& popup) { popup.Fetch = fetch.GetTask(); }},
                                  {Forever(), [&](WidgetPopup& popup) { wasOpened = popup.WasOpened(); }});
  Wait(0.8);
  Shot("overlay");
  fetch.Fail(std::make_exception_ptr(HttpError("unreachable")));
  Wait(0.5);
  Shot("connection_lost");
  EXPECT_THAT(TextOf("SystemPopup/Message"), testing::HasSubstr("connection"));
  Tap("SystemPopup/Confirm");
  // The opener's closing callback runs even though the popup was never built, so code waiting for
  // it is not left hanging.
  EXPECT_EQ(wasOpened, false);
  EXPECT_FALSE(Drive().IsBusy());
  EXPECT_THAT(Scene::RootCanvas().GetAll<WidgetPopup>(), IsEmpty());
}

TEST_F(WindowFrame, TheOverlayHoldsOffTheBackKeyAtOnceAndDimsOnlyAfterItsDelay) {
  PanelManager::Open<PlainPanel>();
  LoadingIndicator::Show(true);
  // At 0.3 seconds input is already blocked but no icon shows; at 0.6 the icon is there. The delay
  // applies to the looks alone.
  Wait(0.3);
  Back();
  EXPECT_THAT(Windows(), ElementsAre("PlainPanel"));
  EXPECT_FALSE(CanTap("PlainPanel/Close"));
  EXPECT_FALSE(Sees("LoadingIndicator/Icon"));
  Wait(0.3);
  EXPECT_TRUE(Sees("LoadingIndicator/Icon"));
  LoadingIndicator::Hide();
  EXPECT_TRUE(CanTap("PlainPanel/Close"));
}

TEST_F(WindowFrame, ThereIsOneBubbleEvenWhileItIsBeingCreated) {
  PopupManager::Open<WidgetPopup>();
  Wait(0.5);
  Node& target = View<Button>("Side").GetNode();
  SpeechBubble::Show("Unlocks on planet 4", target, SpeechBubbleType::LEFT);
  // Comes before the first bubble has been built. It is dropped, neither queued nor put in the
  // first one's place.
  SpeechBubble::Show("Second", target, SpeechBubbleType::RIGHT);
  Wait(0.5);
  Shot("bubble");
  EXPECT_THAT(TextsOf("SpeechBubble"), ElementsAre("Unlocks on planet 4"));
  Tap("SpeechBubble/Blocker");
  Wait(0.3);
  EXPECT_EQ(SpeechBubble::Instance(), nullptr);
}

TEST_F(WindowFrame, WidgetsShowTheirValuesWithinTheirLimits) {
  PopupManager::Open<WidgetPopup>();
  WidgetPopup& popup = View<WidgetPopup>();
  std::vector<int> heard;
  popup.Tabs->OnValueChanged().Subscribe(popup, [&](int index) { heard.push_back(index); });
  // On and off are noted as 100 and -100, so they cannot be confused with tab indices in the
  // shared list.
  popup.Toggle->OnValueChanged().Subscribe(popup, [&](bool on) { heard.push_back(on ? 100 : -100); });
  // Two tabs allow the indices 0 and 1, so 5 is cut down to 1.
  popup.Tabs->SetValue(5);
  EXPECT_EQ(popup.Tabs->Value(), 1);
  popup.Toggle->SetIsOn(true);
  for (const char* target : {"Tabs/1", "Toggle/On", "Toggle/Off"}) Tap(target);
  // Tab 1 is reported once, although both SetValue(5) and the tap lead to it. Tapping On while the
  // toggle is on turns it off, giving -100, and tapping Off turns it on again, giving 100. SetIsOn
  // itself reports nothing.
  EXPECT_THAT(heard, ElementsAre(1, -100, 100));

  // A maximum of zero must give an empty bar instead of a division by zero.
  popup.Gauge->SetValue(3, 0);
  EXPECT_EQ(popup.Gauge->GetImage().FillAmount(), 0);
  popup.Gauge->SetValue(18, 30);
  // Badges stop at two digits, so 150 shows as 99.
  popup.Badge->SetValue(150);
  popup.SetTitle("Leaderboard");
  Wait(0.5);
  Shot("widgets");
  EXPECT_EQ(TextOf("Gauge"), "18/30");
  EXPECT_EQ(TextOf("Badge"), "99");
}

}  // namespace
}  // namespace orbit
