/*
 * Drives a developer overlay whose buttons and keys send commands, and whose check marks choose
 * the result to force. Awake publishes the instance and installs SetBody as the spin request hook;
 * Start wires the controls. Force keeps m_Paytable and the check marks in step, and SetBody later
 * reads that choice through TableId.
 */
#include "cheat/view/cheat.h"

#include <charconv>

#include "account/model/facebook_manager.h"
#include "app/services/scene_manager.h"
#include "cheat/model/cheat_command.h"
#include "engine/ui/text_field.h"
#include "slot/model/slot_machine_command.h"
#include "ui/widgets/check_mark_view.h"

namespace orbit {
namespace {

constexpr const char* kTestPage = "https://play.reel-orbit.example/share/planet_1";

Ref<Cheat> g_Instance;

}  // namespace

Cheat* Cheat::Instance() { return g_Instance.Get(); }

void Cheat::SetBody(Json& body) {
  // While the overlay exists the id is written even when nothing is forced, as an empty string;
  // otherwise the body stays untouched.
  if (g_Instance) body["id"] = g_Instance->TableId();
}

Task<> Cheat::AddSpecialPlanet(int itemId, Callback<> onCompleted) {
  co_await CheatCommand::AddSpecialPlanet(itemId);
  onCompleted();
}

void Cheat::Awake() {
  g_Instance = *this;
  SlotMachineCommand::OnRequest = SetBody;
  m_Canvas->SetActive(false);
  Watch(*this, SceneManager::ActiveScene, [this](const Scene* scene) {
    m_Canvas->SetActive(scene && scene->ClassName() == "GameScene");
    // A change of scene also closes the window, so the overlay starts from its button again.
    ShowWindow(false);
  });
}

void Cheat::Start() {
  Bind(m_Button, [this] { ShowWindow(true); });
  Bind(m_Close, [this] { ShowWindow(false); });
  Bind(m_Coin, CheatCommand::AddCoin, "P");
  Bind(m_Spin, CheatCommand::AddSpin, "O");
  Bind(m_DailyBonus, CheatCommand::ResetDailyBonus, "I");
  Bind(m_DailyReward, CheatCommand::ResetDailyReward);
  Bind(m_RewardCalendar, CheatCommand::ResetRewardCalendar);
  Bind(m_Change, [this] { ChangeLevel(); });
  Bind(m_Share, [] { FacebookManager::ShareLink(kTestPage); });
  for (int index = 0; CheckMarkView * view : m_CheckMarkViews) {
    // The init-capture runs once per view, so each handler keeps its own type: 0 for the first
    // view, 1 for the second.
    view->OnClick().Subscribe(*this, [this, view, type = static_cast<PayTableType>(index++)] {
      // Clicking the view that is checked lifts the force; clicking another moves it there.
      Force(view->IsCheck() ? std::nullopt : std::optional(type));
    });
  }
  Force(std::nullopt);
}

// The key works while the button is in sight.
void Cheat::Bind(const Button* button, std::function<void()> command, std::string_view key) {
  button->OnClick().Subscribe(*this, command);
  if (key.empty()) return;
  // The handler copies the view and not the characters, so the key must point to text that
  // outlives the subscription, as the literals in Start do.
  Input::OnKeyDown().Subscribe(*this, [=](std::string_view pressed) {
    if (pressed == key && button->IsEnabled()) command();
  });
}

void Cheat::ShowWindow(bool isShown) {
  m_Button->SetActive(!isShown);
  m_Window->SetActive(isShown);
}

void Cheat::ChangeLevel() {
  const std::string& text = m_Input->Text();
  const char* end = text.data() + text.size();
  int level = 0;
  const auto parsed = std::from_chars(text.data(), end, level);
  // The number must fill the whole field: "12" is sent, while "12a", an empty field or a value too
  // large for int is ignored.
  if (parsed.ec == std::errc() && parsed.ptr == end) CheatCommand::SetLevel(level);
}

void Cheat::Force(std::optional<PayTableType> type) {
  m_Paytable = type;
  for (int index = 0; CheckMarkView * view : m_CheckMarkViews)
    view->SetIsCheck(type == static_cast<PayTableType>(index++));
}

}  // namespace orbit
