/*
 * Runs the album grid: FeedGrid asks for the count, has UpdateCellView fill each tile and passes
 * taps to OnSelected. A tap on an unlocked collection opens its detail popup. The guide and the
 * shop button both end in GoToShop, the guide only if the player asked for it.
 */
#include "card/view/card_collection_panel.h"

#include "card/model/card_collection_manager.h"
#include "card/view/card_collection_detail_popup.h"
#include "card/view/card_collection_guide_popup.h"
#include "card/view/card_collection_view.h"
#include "shop/view/shop_panel.h"
#include "slot/model/user_manager.h"
#include "ui/widgets/badge_view.h"
#include "ui/widgets/gauge_view.h"

namespace orbit {
namespace {

bool IsUnlocked(const CardCollectionModel& collection) {
  return UserManager::Instance().Level() >= collection.UnlockLevel();
}

}  // namespace

void CardCollectionStateObject::Hide() {
  m_Badge->SetActive(false);
  m_Guage->SetActive(false);
  m_Completion->SetActive(false);
}

void CardCollectionStateObject::Load(int photoId) { m_View->Load(photoId); }

void CardCollectionStateObject::SetIsLocked(bool locked) {
  m_Lock->SetActive(locked);
  m_View->SetIsLocked(locked);
}

void CardCollectionStateObject::SetText(const std::string& text) {
  // Both labels get the text, but the lock state decides which is seen: m_Label hangs under the
  // lock picture, and the view's own label is on the front that locking hides.
  m_Label->SetText(text);
  m_View->SetText(text);
}

void CardCollectionStateObject::SetColorType(int color) { m_View->SetColorType(color); }

void CardCollectionStateObject::SetIsCompleted(bool completed) {
  m_Completion->SetActive(completed);
  // The key has to match the tag that the layout gives this label, "Lable", letter for letter.
  m_Completion->SetValue("Lable", LocaleManager::Get("UI_DESC_12029"));
}

void CardCollectionStateObject::SetGauge(int current, int maximum) {
  m_Guage->SetActive(true);
  m_Guage->SetValue(current, maximum);
}

void CardCollectionPanel::OnStart() {
  m_Title->SetText(LocaleManager::Get("UI_TITLE_11005"));
  OnTap(m_Close, *this, [this] { Close(); }, "sfx_popup_off");
  OnTap(m_Guide, *this, [this] { ShowGuide(); });
  OnTap(m_Shop, *this, [this] { GoToShop(); });
  FeedGrid<RowView>(
      *m_Scroller, *this, [] { return CardCollectionManager::Instance().Count(); },
      std::bind_front(&CardCollectionPanel::UpdateCellView, this),
      std::bind_front(&CardCollectionPanel::OnSelected, this));
}

void CardCollectionPanel::UpdateCellView(CardCollectionStateObject& cell, int index) {
  const auto collection = CardCollectionManager::Instance().Find(index);
  cell.SetActive(collection != nullptr);
  // A tile may still show what an earlier call gave it, so the marks are cleared before any
  // branch. Later at most one of the gauge and the completed mark comes back.
  cell.Hide();
  // The last row can have tiles to spare. With 7 collections in rows of three, indices 7 and 8
  // find nothing and their tiles stay hidden.
  if (!collection) return;

  cell.SetIsLocked(!IsUnlocked(*collection));
  // A locked tile shows the level it needs and stops here, so its photo is not loaded.
  if (!IsUnlocked(*collection)) return cell.SetText(LocaleManager::Get("UI_DESC_12000", collection->UnlockLevel()));
  cell.Load(collection->PhotoId());
  cell.SetColorType(collection->ColorType());
  cell.SetText(collection->Name());
  if (collection->IsCompleted()) return cell.SetIsCompleted(true);
  cell.SetGauge(collection->Current(), collection->Maximum());
}

void CardCollectionPanel::OnSelected(CardCollectionStateObject& cell, int index) {
  PlayButtonSound();
  const auto collection = CardCollectionManager::Instance().Find(index);
  if (collection && IsUnlocked(*collection)) OnCollection(cell.GetNode());
}

void CardCollectionPanel::OnCollection(const Node& object) {
  PopupManager::Open<CardCollectionDetailPopup>(
      {*this, [index = std::stoi(object.Name())](auto& popup) { popup.CollectionIndex = index; }},
      {*this, [this] { m_Scroller->RefreshActiveCells(); }});
}

Task<> CardCollectionPanel::ShowGuide() {
  if ((co_await PopupManager::Open<CardCollectionGuidePopup>())->IsPurchased()) GoToShop();
}

void CardCollectionPanel::GoToShop() {
  Close();
  ShopPanel::Show(ProductViewType::CARDPACK);
}

}  // namespace orbit
