// The boxes around a raid: whom it robs, how it stands, and how it ended.
#pragma once

#include "slot/model/user.h"
#include "ui/view.h"

namespace orbit {

class ProfileView;

class RaidUserInfo : public Component {
  void Build() override;
  void Start() override;
  void UpdateTarget(const IUser& target);

  ProfileView* m_ProfileView = nullptr;
  Label* m_UserName = nullptr;
  Label* m_Label = nullptr;
};

// The digs left and the coins found.
class RaidState : public Component {
 public:
  void AddValue(int64_t value);

 private:
  void Build() override;
  void Start() override;

  ComponentGroup* m_Badge = nullptr;
  Label* m_Header = nullptr;
  Label* m_Label = nullptr;
  std::vector<Image*> m_Images;
  int64_t m_Value = 0;
};

class RaidResult : public Component {
 public:
  const Signal<>& OnConfirm() const { return m_Confirm->OnClick(); }

 private:
  void Build() override;
  void Start() override;
  void InitTitle();
  void InitConfirm();

  ComponentGroup* m_Title = nullptr;
  ExpandButton* m_Brag = nullptr;
  ExpandButton* m_Confirm = nullptr;
};

}  // namespace orbit
