/*
 * Keeps one shared bubble, fills it with a reward list and places it over a target node. Show()
 * hands a callback to the holder, which refreshes the rewards and then positions the window; a tap
 * on the blocker releases it again.
 */
#include "slot/view/reward_list_window.h"

#include "slot/view/reward_row.h"
#include "ui/kit/kit.h"
#include "ui/windows/sole_bubble.h"

namespace orbit {
namespace {

constexpr int kSlotCount = 4;
constexpr Vec2 kSlotSize{170, 170};
constexpr float kPadding = 28;
constexpr float kScreenMargin = 12;
constexpr float kTailMargin = 60;

SoleBubble<RewardListWindow> g_Instance;

const RegisterTemplate<RewardListWindow> kTemplate;

}  // namespace

Task<> RewardListWindow::Show(RewardList list, Ref<Node> target) {
  return g_Instance.Show(target, [=](RewardListWindow& window) {
    // Refresh() sets the width that SetPosition() then uses to keep the body on the screen, so the
    // order matters.
    window.Refresh(list);
    window.SetPosition(*target);
  });
}

void RewardListWindow::Hide() { g_Instance.Release(); }

RewardListWindow* RewardListWindow::Instance() { return g_Instance.Get(); }

void RewardListWindow::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice});
  m_Blocker = GetNode().Add<Button>("Blocker");
  // The 48 is three gaps of 16, the spacing of the reward row, which leaves each of the four views
  // its full 170.
  const Vec2 size(kSlotSize.x * kSlotCount + 48, kSlotSize.y);
  m_Layout =
      &kit::Picture(GetNode(), "Layout", "ui/bubble", Sized(size + 2 * kPadding).WithPivot({0.7f, 0}))->GetNode();
  m_Edge = kit::Picture(*m_Layout, "Edge", "ui/bubble_tail", Anchored({0.7f, 0}, {0, -10}, {56, 40}));
  m_RewardViews = AddRewardRow<NewRewardView>(*m_Layout, "RewardViews", Sized(size), kSlotCount);
}

void RewardListWindow::Awake() {
  SetActive(false);
  m_Blocker->OnClick().Subscribe(*this, [] { Hide(); });
}

void RewardListWindow::Refresh(const RewardList& list) {
  ShowRewards(m_RewardViews, list);
  // An empty list still gets a bubble one slot wide, and a long one stops at four. Two rewards
  // give 2 * 186 + 56 = 428.
  const int shown = std::clamp<int>(list.size(), 1, kSlotCount);
  m_Layout->SetSize({shown * (kSlotSize.x + 16) + 2 * kPadding, m_Layout->Size().y});
}

// The body stays on the screen, and the tail goes on pointing at the target.
void RewardListWindow::SetPosition(const Node& target) {
  const Rect screen = GetNode().WorldBounds(), bounds = target.WorldBounds(), body = m_Layout->LocalRect();
  const float aim = bounds.Center().x;
  // The pivot is at 0.7 of the width, so the body reaches further left than right. On a screen
  // from 0 to 1080, a body 428 wide goes no further than x = 1080 - 12 - 128.4 = 939.6.
  const float x = std::clamp(aim, screen.Min.x + kScreenMargin - body.Min.x, screen.Max.x - kScreenMargin - body.Max.x);
  m_Layout->SetWorldPosition({x, bounds.Max.y});
  // Makes up for the shift of the body: with a target at 1000 the tail moves to 60.4. The margin
  // keeps it off the body's ends.
  m_Edge->GetNode().SetX(std::clamp(aim - x, body.Min.x + kTailMargin, body.Max.x - kTailMargin));
  kit::PopIn(*m_Layout);
}

}  // namespace orbit
