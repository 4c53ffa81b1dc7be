/*
 * Builds the slot machine's layer: the cabinet with reels, display and bet controls, the spin
 * button, and the effects above them. The pointers stored here are what the panel's spin and
 * result methods work with, so all of them must be set before OnStart.
 */
#include "slot/view/main_panel.h"
#include "battle/view/attack_effect_view.h"
#include "battle/view/raid_target_board.h"
#include "slot/view/bet_views.h"
#include "slot/view/machine.h"
#include "slot/view/marquee.h"
#include "slot/view/result_effects.h"
#include "slot/view/spin_button.h"
#include "slot/view/spin_gauge.h"
#include "ui/effects/sprite_effect_view.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial_pointer.h"

namespace orbit {

void MainPanel::Build() {
  // InitMachine later adds or replaces the event's entry in this map.
  m_SymbolSprites = SymbolSprites();

  Node& screen = kit::SafeColumn(GetNode());
  m_RaidTarget = screen.Add<RaidTargetBoard>("RaidTarget", Centered({0, 460}, {560, 200}));
  Node& cabinet = kit::Picture(screen, "Cabinet", "machine/cabinet", Centered({0, -62}, {992, 888}))->GetNode();
  m_Spin = screen.Add<SpinButton>("Spin", Centered({0, -736}, {530, 256}));
  m_Spin->GetNode().Attach<TutorialPointer>("ROYALE_MACHINE_SELECT");
  m_Machine = cabinet.Add<Machine>("Machine", Centered({0, 2}, {908, 604}));
  Node& display = kit::Picture(cabinet, "Display", "ui/well_gold", AtTop(72, {644, 92}))->GetNode();
  m_Result = kit::Text(display, "Result", kit::Prize, Stretched({36, 0, 36, 0}));
  // The marquee watches the result label and shows its stars while that is empty, so the label has
  // to exist first.
  display.Add<Marquee>("Marquee", Stretched(), m_Result);
  m_Bet = cabinet.Add<SpinGauge>("Bet", AtBottom(86, {540, 66}, -80));
  m_BetBoard = cabinet.Add<UIBetBoard>("BetBoard", AtBottom(88, {236, 96}, 324));
  // No pointer is kept, as the panel never calls the toast.
  cabinet.Add<BetToast>("BetToast", Centered({0, 204}, {560, 110}));

  // The effects play over the counters and side buttons too, and let a tap through to stop auto-spin.
  Node& effects = GetNode().AddChild("Effects");
  // One above the cabinet's usual order. SetText lifts the display to 2, so the result can be read
  // over the effects.
  effects.SetSorting(Sorting{SortingLayer::Default, 1});
  m_CoinEffectView = effects.Add<CoinEffectView>("CoinEffectView");
  m_ShieldEffectView = effects.Add<ShieldEffectView>("ShieldEffectView");
  m_SpinEffectView = effects.Add<SpinEffectView>("SpinEffectView");
  m_AttackEffectView = effects.Add<AttackEffectView>("AttackEffectView");
  m_SpriteEffectView = effects.Add<SpriteEffectView>("SpriteEffectView");
  // Comes after the effects are added, so that the visit reaches their nodes.
  effects.Visit([](Node& node) { node.SetCatchesPointer(false); });
}

}  // namespace orbit
