/*
 * Builds the overlay's node tree and sets the pointers that Awake and Start use, so it has to run
 * before them. The opening button and the window are siblings under the canvas, which lets
 * ShowWindow swap one for the other. Inside the window, grids hold the commands, the level field
 * and the results that can be forced.
 */
#include "cheat/view/cheat.h"
#include "engine/ui/text_field.h"
#include "ui/kit/kit.h"
#include "ui/widgets/check_mark_view.h"

namespace orbit {
namespace {

ExpandButton* AddCommand(Node& parent, std::string name, std::string text, const ButtonSettings& tone = kit::Blue,
                         const Placement& placement = Sized({420, 110})) {
  ExpandButton* button = kit::Button(parent, std::move(name), tone, placement);
  button->SetText(std::move(text));
  return button;
}

Node& AddGrid(Node& parent, std::string name, const Placement& placement, float rowHeight) {
  // Two cells of 420 with a gap of 20 take 860 of the board's width of 980.
  return parent.Add<Grid>(std::move(name), placement, GridOptions{2, {420, rowHeight}, {20, 14}})->GetNode();
}

}  // namespace

void Cheat::Build() {
  m_Canvas = &GetNode().AddChild("Canvas");
  m_Canvas->SetSorting(Sorting{SortingLayer::Default, 3});
  m_Button = AddCommand(kit::SafeColumn(*m_Canvas), "Button", "DEV", kit::Grey, AtBottom(44, {130, 76}, -345));

  m_Window = &m_Canvas->AddChild("Window");
  kit::Blind(*m_Window, 0.5f);
  Node& paper = kit::Board(*m_Window, "Board", Centered({0, -50}, {980, 1520}));
  // The button hangs on the paper's parent, so its corner offsets count from that node and not
  // from the paper.
  m_Close = kit::IconButton(*paper.Parent(), "Close", "ui/close", Anchored(kTopRight, {-24, -24}, {100, 104}));

  // Six commands make three rows: 3 * 110 + 2 * 14 = 358, which just fits the height of 360. A
  // seventh needs a taller grid.
  Node& commands = AddGrid(paper, "Commands", AcrossTop(240, 360), 110);
  m_Coin = AddCommand(commands, "Coin", "Coins (P)", kit::Gold);
  m_Spin = AddCommand(commands, "Spin", "Spins (O)", kit::Gold);
  m_DailyBonus = AddCommand(commands, "DailyBonus", "Daily bonus (I)");
  m_DailyReward = AddCommand(commands, "DailyReward", "Daily reward");
  m_RewardCalendar = AddCommand(commands, "RewardCalendar", "Calendar");
  m_Share = AddCommand(commands, "Share", "Share");

  Node& level = AddGrid(paper, "Level", AcrossTop(490, 110), 110);
  m_Input = kit::Picture(level, "Field", "ui/row", {})
                ->GetNode()
                .Add<TextField>("Input", Stretched({30, 8, 30, 0}), kit::Paper, 9);
  m_Input->SetPlaceholder("Level");
  m_Change = AddCommand(level, "Change", "Set level", kit::Green);

  kit::Text(paper, "Heading", kit::PaperHeading, AcrossTop(620, 80))->SetText("Forced result");
  Node& results = AddGrid(paper, "CheckMarkViews", AcrossTop(1050, 740), 110);
  // The views must be added in the order of the enum values, because Start and Force take a view's
  // position for its type. NONE has to stay the last value; it gets a view too, so "none" can be
  // forced as a result of its own. The twelve views fill six rows: 6 * 110 + 5 * 14 = 730 of 740.
  for (int value = 0; value <= static_cast<int>(PayTableType::NONE); ++value) {
    const std::string key(PayTableTypeExtensions::ToKey(static_cast<PayTableType>(value)));
    m_CheckMarkViews.push_back(results.Add<CheckMarkView>(key, Sized({420, 110})));
    m_CheckMarkViews.back()->SetText(key);
  }
}

}  // namespace orbit
