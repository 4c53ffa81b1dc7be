// The developer overlay of the game screen: developer commands, and a forced result for the spins that follow.
#pragma once

#include "data/enums.h"
#include "engine/core/json.h"
#include "ui/view.h"

namespace orbit {

class CheckMarkView;
class TextField;

class Cheat : public Component {
 public:
  // Null unless the settings ask for the overlay.
  static Cheat* Instance();
  // Adds the forced result to a spin request.
  static void SetBody(Json& body);
  static Task<> AddSpecialPlanet(int itemId, Callback<> onCompleted = {});

  // Empty while no result is forced.
  std::string_view TableId() const { return m_Paytable ? PayTableTypeExtensions::ToKey(*m_Paytable) : ""; }

 private:
  void Build() override;
  void Awake() override;
  void Start() override;
  void Bind(const Button* button, std::function<void()> command, std::string_view key = {});
  void ShowWindow(bool isShown);
  void ChangeLevel();
  void Force(std::optional<PayTableType> type);

  Node* m_Canvas = nullptr;
  Button* m_Button = nullptr;
  Node* m_Window = nullptr;
  Button* m_Close = nullptr;
  ExpandButton* m_Coin = nullptr;
  ExpandButton* m_Spin = nullptr;
  ExpandButton* m_DailyBonus = nullptr;
  ExpandButton* m_DailyReward = nullptr;
  ExpandButton* m_RewardCalendar = nullptr;
  TextField* m_Input = nullptr;
  Button* m_Change = nullptr;
  std::vector<CheckMarkView*> m_CheckMarkViews;  // By the value of the result that each forces.
  Button* m_Share = nullptr;
  std::optional<PayTableType> m_Paytable;
};

}  // namespace orbit
