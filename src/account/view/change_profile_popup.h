// The chooser of the player's picture: a grid of the table's faces, after the own Facebook picture.
#pragma once

#include "data/enums.h"
#include "ui/widgets/grid_cell_view.h"
#include "ui/windows/popup.h"

namespace orbit {

// Declares the picture chooser, from a single tile through a row of tiles to the popup that holds
// the choices and the selected index.
class ProfileView;

struct ProfileModel {
  // The member takes the enum's own name, so its type has to be qualified.
  orbit::ProfileType ProfileType;
  // It is 0 for the Facebook picture, and the table row's Id for the others.
  int ProfileId;
  std::string ProfilePath;
};

class ProfileSelectionView : public Component {
 public:
  const Signal<>& OnClick() const { return m_Button->OnClick(); }
  void SetProfile(const std::string& url);
  void SetIsFacebook(bool isFacebook) { m_Icon->SetActive(isFacebook); }
  void SetIsSelected(bool isSelected) { m_Selection->SetActive(isSelected); }

 private:
  void Build() override;

  Button* m_Button = nullptr;
  ProfileView* m_ProfileView = nullptr;
  Image* m_Icon = nullptr;
  Image* m_Selection = nullptr;
};

class ChangeProfileCellView : public GridCellView<ProfileSelectionView> {
 public:
  static constexpr int kTiles = 4;
  static constexpr float kSize = 190;

 private:
  void Build() override;
};

class ChangeProfilePopup : public Popup<ChangeProfilePopup> {
  void Build() override;
  void OnAwake() override;
  // The cells are first loaded here, not in OnAwake, which fills m_Items.
  void OnStart() override { m_Scroller->Reload(); }
  void UpdateCellView(ProfileSelectionView& view, int index);
  void Select(int index);
  Task<> Confirm();

  Label* m_UserName = nullptr;
  ScrollList* m_Scroller = nullptr;
  ExpandButton* m_Confirm = nullptr;
  // An index into m_Items, or -1 while nothing is chosen.
  Reactive<int> m_Index{-1};
  std::vector<ProfileModel> m_Items;
};

}  // namespace orbit
