/*
 * Builds the profile card at the top, the column of setting rows in the middle and four link
 * buttons at the bottom.
 */
#include "account/view/setting_popup.h"
#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"
#include "ui/widgets/toggle_setting_view.h"

namespace orbit {

static const RegisterPopup<SettingPopup> kTemplate;

// It also serves FacebookLikeSettingView, which inherits it and adds nothing.
void LanguageSettingView::Build() {
  m_Header = kit::SettingRow(GetNode(), 340);
  m_Button = kit::Button(GetNode(), "Button", kit::Blue, AtRight(170, {300, 100}, 2));
}

void SettingPopup::Build() {
  Node& body = kit::Dialog(*this, {.width = 960, .height = 1480});

  Node& card = kit::Picture(body, "Card", "ui/row_focus", AcrossTop(166, 256, 30))->GetNode();
  m_Profile = card.Add<ProfileView>("Profile", AtLeft(130, {204, 204}, 4));
  m_ProfileEdit = kit::IconButton(card, "ProfileEdit", "ui/tile_gold", AtLeft(206, {84, 84}, -66));
  kit::Picture(m_ProfileEdit->GetNode(), "Icon", "icon/settings", Centered({0, 4}, {54, 54}));
  m_UserName = kit::Text(card, "UserName", kit::PaperHeading.Left(), Stretched({270, 140, 30, 26}));
  m_UserId = kit::Button(card, "UserId", kit::Violet, AtLeft(388, {250, 100}, -48));
  // Google and Apple lie on the same spot, which works because OnAwake offers at most one of them.
  // Offering both would need a second place.
  m_Google = kit::Button(card, "Google", kit::Green, AtRight(170, {300, 100}, -48));
  m_Apple = kit::Button(card, "Apple", kit::Green, AtRight(170, {300, 100}, -48));
  m_Check = kit::Picture(card, "Check", "ui/check", AtRight(44, {80, 80}, -10));

  // Five rows of 128 take 640 of the 720, leaving 80 for the four gaps. Another row would not fit
  // without a taller column.
  Node& rows = kit::Column(body, "Rows", AcrossTop(672, 720));
  const Placement row = Sized({840, 128});
  m_Sound = rows.Add<ToggleSettingView>("Sound", row);
  m_Music = rows.Add<ToggleSettingView>("Music", row);
  m_Notifications = rows.Add<ToggleSettingView>("Notifications", row);
  m_Language = rows.Add<LanguageSettingView>("Language", row);
  m_FacebookLike = rows.Add<FacebookLikeSettingView>("FacebookLike", row);

  const Vec2 link{412, 112};
  // The four buttons form a grid. Centres 428 apart leave 16 between buttons 412 wide, and the
  // lines are 220 - 92 = 128 apart, which leaves 16 between heights of 112.
  m_FAQ = kit::Button(body, "FAQ", kit::Violet, AtBottom(220, link, -214));
  m_Support = kit::Button(body, "Support", kit::Violet, AtBottom(220, link, 214));
  m_Policy = kit::Button(body, "Policy", kit::Violet, AtBottom(92, link, -214));
  m_Terms = kit::Button(body, "Terms", kit::Violet, AtBottom(92, link, 214));
}

}  // namespace orbit
