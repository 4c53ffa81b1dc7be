/*
 * Shows one card in a bubble under a chosen node. g_Instance holds the window, and Show hands it a
 * callback that lets Refresh fill and place the bubble. A tap on the blocker leads to Hide, which
 * releases the window.
 */
#include "planet/view/planet_reward_window.h"

#include "card/model/card_model.h"
#include "card/view/card_view.h"
#include "planet/model/planet_model.h"
#include "ui/kit/kit.h"
#include "ui/windows/sole_bubble.h"

namespace orbit {
namespace {

const RegisterTemplate<PlanetRewardWindow> kTemplate;
SoleBubble<PlanetRewardWindow> g_Instance;

}  // namespace

void PlanetRewardWindow::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice});
  m_Blocker = GetNode().Add<Button>("Blocker");
  m_Layout = &kit::Picture(GetNode(), "Layout", "ui/bubble", Sized({400, 520}).WithPivot(kTop))->GetNode();
  m_Title = kit::Text(*m_Layout, "Title", kit::Paper.Sized(40), AcrossTop(58, 60, 24));
  m_CardView = m_Layout->Add<CardView>("CardView", Centered({0, -32}, {256, 356}));
}

void PlanetRewardWindow::Awake() {
  SetActive(false);
  m_Blocker->OnClick().Subscribe(*this, [] { Hide(); });
}

PlanetRewardWindow* PlanetRewardWindow::Instance() { return g_Instance.Get(); }

void PlanetRewardWindow::Show(Node& target, const PlanetModel& planet) {
  if (planet.Card()) Show(target, std::make_shared<CardModel>(planet.Card(), std::nullopt));
}

Task<> PlanetRewardWindow::Show(Ref<Node> target, std::shared_ptr<const ICard> card) {
  // The capture is by value, so the shared pointer keeps the card alive until the callback has
  // run.
  return g_Instance.Show(target, [=](PlanetRewardWindow& window) { window.Refresh(*target, *card); });
}

void PlanetRewardWindow::Hide() { g_Instance.Release(); }

void PlanetRewardWindow::Refresh(const Node& target, const ICard& card) {
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11124"));
  m_CardView->ShowFront(card);

  const Rect screen = GetNode().WorldBounds(), bounds = target.WorldBounds();
  const Vec2 size = m_Layout->Size();
  // The bubble hangs from the middle of the target's lower edge, as its pivot is at the top. The
  // clamp leaves half its width at either side and its full height below: with a width of 400 on a
  // screen from 0 to 1080, a target at x 50 gives 200, and a lower edge at 300 is raised to 520.
  m_Layout->SetWorldPosition(glm::clamp(Vec2(bounds.Center().x, bounds.Min.y), screen.Min + Vec2(size.x / 2, size.y),
                                        screen.Max - Vec2(size.x / 2, 0)));
  kit::PopIn(*m_Layout);
}

}  // namespace orbit
