/*
 * Moves a running tutorial on when the screen starts and when Back, Free or XP is tapped; without
 * an active tutorial, the calls that advance it do nothing.
 */
#include "planet/view/minion_panel.h"

#include "app/services/time_manager.h"
#include "ui/tutorial/tutorial_manager.h"

namespace orbit {
namespace {

void AdvanceTutorial() {
  if (TutorialManager::IsActive()) TutorialManager::Instance().Next();
}

}  // namespace

void MinionPanel::OnStart() { AdvanceTutorial(); }

void MinionPanel::OnRefresh() { m_Free->SetText(FormatCountdown(FreeTimestamp - TimeManager::CurrentTimestamp())); }

void MinionPanel::OnClickBack() {
  // The tutorial moves on before the panel closes.
  AdvanceTutorial();
  Close();
}

void MinionPanel::OnClickFree() { AdvanceTutorial(); }

void MinionPanel::OnClickXP() { AdvanceTutorial(); }

}  // namespace orbit
