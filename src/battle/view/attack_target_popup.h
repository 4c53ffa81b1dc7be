// Lists other players to attack instead: those to take revenge on, after the random target, or friends.
#pragma once

#include "battle/model/attack_manager.h"
#include "engine/ui/scroll_list.h"
#include "ui/windows/popup.h"

namespace orbit {

class ProfileView;

class AttackTargetCellView : public CellView {
 public:
  static constexpr float kSize = 160;

  void SetUser(const IUser& user);
  // Shows the one button for that kind of target.
  void SetType(AttackTargetType type);

  const Signal<>& OnRandom() const { return m_Random->OnClick(); }
  const Signal<>& OnRevenge() const { return m_Revenge->OnClick(); }
  const Signal<>& OnAttack() const { return m_Attack->OnClick(); }

 private:
  void Build() override;

  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  Label* m_Star = nullptr;
  ExpandButton* m_Random = nullptr;
  ExpandButton* m_Revenge = nullptr;
  ExpandButton* m_Attack = nullptr;
};

class AttackTargetPopup : public Popup<AttackTargetPopup> {
 public:
  bool IsRevenged = false;
  UserList Users;

 private:
  void Build() override;
  void OnAwake() override;
  void OnStart() override;

  // The id of the text that stands in for the list, or nothing.
  std::string_view MessageId() const;
  void UpdateCellView(AttackTargetCellView& row, int index) const;
  Task<> Select(AttackTargetType type, int index);

  Label* m_Message = nullptr;
  ScrollList* m_Scroller = nullptr;
};

}  // namespace orbit
