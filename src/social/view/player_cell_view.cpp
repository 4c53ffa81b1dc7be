/*
 * Builds the parts that player rows share: a background, a picture at the left and a label, with
 * helpers for a button or an icon. BuildRow must run first, since the setters and AddIcon use the
 * picture and label it creates.
 */
#include "social/view/player_cell_view.h"

#include "ui/kit/kit.h"
#include "ui/widgets/profile_view.h"

namespace orbit {
namespace {

const Placement kPicture = AtLeft(84, {124, 124}, 3);

}  // namespace

void PlayerCellView::BuildRow(const char* background) {
  GetNode().Attach<Image>(background);
  m_ProfileView = GetNode().Add<ProfileView>("ProfileView", kPicture);
  m_Label = kit::Text(GetNode(), "Label", kit::Paragraph.Sized(40).Left(), Stretched({166, 16, 270, 10}));
}

void PlayerCellView::SetProfile(const std::string& url) {
  m_ProfileView->SetActive(true);
  m_ProfileView->SetValue(url);
}

void PlayerCellView::SetMessage(std::string_view name, const char* id) {
  // Only the name is escaped; the tags around the second line must stay live to shrink it.
  SetMessage(fmt::format("{}\n<size={}>{}</size>", Label::Escape(name), kit::Small.Size, LocaleManager::Get(id)));
}

ExpandButton* PlayerCellView::AddButton(std::string name, const ButtonSettings& tone) {
  return kit::Button(GetNode(), std::move(name), tone, AtRight(134, {232, 108}, 2));
}

Image* PlayerCellView::AddIcon(std::string name, Sprite sprite) {
  m_ProfileView->SetActive(false);
  return kit::Picture(GetNode(), std::move(name), std::move(sprite), kPicture);
}

}  // namespace orbit
