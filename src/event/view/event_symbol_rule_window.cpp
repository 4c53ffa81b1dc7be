/*
 * Shows the rules of a symbol event in a bubble that hangs below a node. Show hands the work to
 * g_Instance, which holds the single window; its callback first fills the rows through Refresh and
 * then places the bubble with SetPosition. A tap on the blocker releases the window again through
 * Hide.
 */
#include "event/view/event_symbol_rule_window.h"

#include "data/asset_data_manager.h"
#include "data/event_data.h"
#include "foundation/collections.h"
#include "ui/kit/kit.h"
#include "ui/windows/sole_bubble.h"

namespace orbit {
namespace {

// How a rule is presented: the symbol whose sprite serves as its icon, and the text beside it.
struct RuleLook {
  SymbolRuleType Rule;
  SymbolType Icon;
  const char* TextId;
};

// Refresh searches this by rule, so the order does not matter. The five rules with UI_DESC_12080
// are told apart by their icons alone, while RAID and RAID_NOT_PERFECT look the same.
constexpr RuleLook kRuleLooks[] = {
    {SymbolRuleType::SMALL_COIN_3, SymbolType::SMALL_COIN, "UI_DESC_12080"},
    {SymbolRuleType::BIG_COIN_3, SymbolType::BIG_COIN, "UI_DESC_12080"},
    {SymbolRuleType::SPIN, SymbolType::SPIN, "UI_DESC_12080"},
    {SymbolRuleType::SHIELD, SymbolType::SHIELD, "UI_DESC_12080"},
    {SymbolRuleType::EVENT_3, SymbolType::EVENT, "UI_DESC_12080"},
    {SymbolRuleType::EVENT_1, SymbolType::EVENT, "UI_DESC_12081"},
    {SymbolRuleType::EVENT_2, SymbolType::EVENT, "UI_DESC_12082"},
    {SymbolRuleType::ATTACK, SymbolType::ATTACK, "UI_DESC_12083"},
    {SymbolRuleType::ATTACK_SUCCESS, SymbolType::ATTACK, "UI_DESC_12084"},
    {SymbolRuleType::ATTACK_FAILURE, SymbolType::ATTACK, "UI_DESC_12085"},
    {SymbolRuleType::ATTACK_WITH_MINION, SymbolType::ATTACK, "UI_DESC_12086"},
    {SymbolRuleType::RAID, SymbolType::RAID, "UI_DESC_12087"},
    {SymbolRuleType::RAID_NOT_PERFECT, SymbolType::RAID, "UI_DESC_12087"},
    {SymbolRuleType::RAID_PERFECT, SymbolType::RAID, "UI_DESC_12088"},
    {SymbolRuleType::RAID_WITH_MINION, SymbolType::RAID, "UI_DESC_12089"},
};

SoleBubble<EventSymbolRuleWindow> g_Instance;

}  // namespace

Task<> EventSymbolRuleWindow::Show(int eventId, SymbolSprites sprites, Ref<Node> target) {
  // Captured by value, because the window may be filled after this function has returned.
  return g_Instance.Show(target, [=](EventSymbolRuleWindow& window) {
    window.Refresh(eventId, sprites);
    window.SetPosition(*target);
  });
}

void EventSymbolRuleWindow::Hide() { g_Instance.Release(); }

EventSymbolRuleWindow* EventSymbolRuleWindow::Instance() { return g_Instance.Get(); }

void EventSymbolRuleWindow::Awake() {
  SetActive(false);
  m_Blocker->OnClick().Subscribe(*this, [] { Hide(); });
}

void EventSymbolRuleWindow::Refresh(int eventId, const SymbolSprites& sprites) {
  auto rows = AssetDataManager::GetDatas<EventSymbolRuleData>([=](const auto& row) { return row.EventId == eventId; });
  // The bubble lists the rules from top to bottom by OrderIndex, not in the order of the table.
  std::ranges::sort(rows, {}, &EventSymbolRuleData::OrderIndex);
  ForEach(m_ItemViews, [&](EventSymbolRuleItemView* view, int index) {
    const auto row = Find(rows, index);
    // Views beyond the last rule are hidden: with four rules, views 4 to 9 of the ten go.
    view->SetActive(row != nullptr);
    if (!row) return;
    view->SetSymbol(Find(sprites, SymbolType::EVENT));
    view->SetAmount(row->Count);
    const RuleLook* look = std::ranges::find(kRuleLooks, row->Rule, &RuleLook::Rule);
    if (look == std::end(kRuleLooks)) return;
    view->SetIcon(Find(sprites, look->Icon));
    view->SetText(LocaleManager::Get(look->TextId));
  });
  // The height read below is right only after the rebuild. Three rows give 26 + 3 * 100 + 2 * 10 +
  // 26 = 372, and the bubble takes that height while keeping its width.
  Layout::Rebuild(*m_Rows);
  m_Layout->SetSize({m_Layout->Size().x, m_Rows->Size().y});
}

void EventSymbolRuleWindow::SetPosition(const Node& target) {
  const Rect bounds = target.WorldBounds();
  // The bubble's pivot goes under the middle of the target's lower edge, half the tail's height
  // further down to leave room for the tail.
  m_Layout->SetWorldPosition({bounds.Center().x, bounds.Min.y - m_Edge->GetNode().Size().y / 2});
  kit::PopIn(*m_Layout);
}

}  // namespace orbit
