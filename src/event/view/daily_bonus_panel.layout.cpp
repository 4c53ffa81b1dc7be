/*
 * Lays out the daily bonus page: a treasure picture above, a board of six cubes in the middle, and
 * a foot with texts and buttons. Build keeps pointers to the parts that change later and leaves
 * the coin fountain switched off.
 */
#include "event/view/daily_bonus_panel.h"
#include "event/view/daily_bonus_item_view.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterPanel<DailyBonusPanel> kTemplate;

void DailyBonusPanel::Build() {
  Node& page = kit::Page(*this);
  Node& treasure = page.AddChild("Treasure", Centered({0, 530}, {0, 0}));
  kit::Rays(treasure, Sized({900, 900}));
  m_CoinIcon = kit::Picture(treasure, "CoinIcon", "daily/treasure", Sized({440, 380}));
  kit::Bob(m_CoinIcon->GetNode());
  treasure.Add<ParticleSystem>("Twinkles", Sized({520, 360}), kit::Twinkles());

  // The tiles are a layer of their own, so that no cube passes under one on its way to the middle.
  Node& board = kit::Picture(page, "Board", "ui/frame", Centered({0, -110}, {1020, 830}))->GetNode();
  Node& tiles = board.AddChild("Tiles");
  Node& items = board.AddChild("ItemViews");
  for (int position = 0; position < 6; ++position) {
    // Columns are 316 apart and rows 366. Position 4 is column 1 of row 1, so it lies at x 0 and y
    // 194 - 366 = -172. The tile and its cube share this placement, so they line up while their
    // two layers do.
    const Placement place = Centered({(position % 3 - 1) * 316, 194 - position / 3 * 366}, {300, 350});
    kit::Picture(tiles, "Tile", "ui/round", place, kit::Ink.WithAlpha(0.75f));
    m_ItemViews.push_back(items.Add<DailyBonusItemView>(std::to_string(position), place));
  }

  // The label, the timer and both buttons are centred on this one spot, so they overlap if shown
  // together.
  const auto foot = [](Vec2 size) { return Centered({0, -680}, size); };
  m_Label = kit::Text(page, "Label", kit::Huge.Sized(84), foot({960, 120}));
  kit::Pulse(m_Label->GetNode());
  m_Timer = kit::Text(page, "Timer", kit::Heading, foot({960, 100}));
  m_Start = kit::Button(page, "Start", kit::Green, foot({560, 170}));
  m_Watch = kit::Button(page, "Watch", kit::Blue, "icon/video", foot({760, 170}));

  m_Title = kit::PageTitle(page);
  m_Close = kit::PageClose(page);
  m_CoinFx =
      page.Add<ParticleManager>("CoinFx", Sized({60, 0}), kit::CoinFountain(), ParticleManager::StopAction::Disable);
  m_CoinFx->SetActive(false);
}

}  // namespace orbit
