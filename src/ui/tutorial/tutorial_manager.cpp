/*
 * Runs a script of steps over an overlay. Play picks the script and calls Next, which moves the
 * index on and runs that step's action, until the end switches off both the overlay and
 * g_IsActive. Point borrows a control's sorting, and Hide gives it back.
 */
#include "ui/tutorial/tutorial_manager.h"

#include "data/asset_data_manager.h"
#include "foundation/scene.h"
#include "ui/windows/system_popup.h"

namespace orbit {
namespace {

// Between the overlay's own order 0 and the finger's 10.
constexpr int kTargetOrder = 5;

bool g_IsActive = false;

}  // namespace

bool TutorialManager::IsActive() { return g_IsActive; }

void TutorialManager::SetIsActive(bool active) { g_IsActive = active; }

void TutorialManager::Awake() {
  Hide();
  SetActive(false);
  m_Steps = {{TutorialType::MAIN, MainSteps()}, {TutorialType::MINION, MinionSteps()}};
}

const std::vector<TutorialManager::Item>& TutorialManager::Steps() const {
  // The scripts are filled in by Awake, so asking for one earlier throws.
  if (!m_Steps.contains(m_CurrentType)) throw std::runtime_error("TUTORIAL EXCEPTION");
  return m_Steps.at(m_CurrentType);
}

TutorialAction TutorialManager::Current() const {
  // The index is -1 before the first step and equals the step count after the last, and both read
  // as NONE. The check for -1 comes first, so Steps() is not called then.
  return m_CurrentStep >= 0 && m_CurrentStep < std::ssize(Steps()) ? Steps()[m_CurrentStep].Type : TutorialAction::NONE;
}

void TutorialManager::Play(TutorialType type) {
  if (Current() != TutorialAction::NONE) return;
  SetActive(true);
  m_CurrentType = type;
  // Next counts up before it reads, so -1 leads to step 0.
  m_CurrentStep = -1;
  Next();
}

void TutorialManager::Next() {
  // With 3 steps, a call at index 2 raises it to 3 and ends the script.
  if (++m_CurrentStep >= std::ssize(Steps())) {
    SetIsActive(false);
    return SetActive(false);
  }
  if (const auto& action = Steps()[m_CurrentStep].Action) action();
}

void TutorialManager::Point(std::string_view key) {
  for (const TutorialPointer* pointer : Scene::RootCanvas().GetAll<TutorialPointer>()) {
    if (pointer->Key() != key) continue;
    m_Target = pointer->GetNode();
    // Kept for Hide, because the next line overwrites it.
    m_TargetSorting = m_Target->GetSorting();
    m_Target->SetSorting(Sorting{GetNode().GetSorting()->Layer, kTargetOrder});
    m_Finger->SetActive(true);
    return m_Finger->SetWorldPosition(m_Target->WorldPosition());
  }
  m_Finger->SetActive(false);
}

void TutorialManager::Blind(bool isBlinded) {
  m_Blind->SetActive(true);
  m_Blind->SetAlpha(isBlinded ? 0.5f : 0);
}

void TutorialManager::Toast(const std::string& message) {
  m_Toast->SetActive(true);
  m_Toast->SetText(message);
}

Task<> TutorialManager::Notice(std::string title, std::string message, bool isOverride) {
  co_await SystemPopup::Show({.Title = title, .Message = message, .Confirm = "OK", .CanClose = false});
  isOverride ? RunNoticeCallback() : Next();
}

void TutorialManager::Hide() {
  m_Blind->SetActive(false);
  m_Toast->SetActive(false);
  m_Finger->SetActive(false);
  // The exchange empties m_Target, so a second Hide does not set the old sorting again.
  if (const Ref<Node> target = std::exchange(m_Target, nullptr)) target->SetSorting(m_TargetSorting);
}

void TutorialManager::SetupRaidTarget(int targetId) { AssetDataManager::GetData<TutorialNpcData>(targetId); }

}  // namespace orbit
