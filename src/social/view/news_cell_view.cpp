/*
 * Fills a player row with one news item: picture, icon, message and, where wanted, the time since
 * the event. SetItem draws everything at once, and a timer started in Awake keeps the time text
 * current.
 */
#include "social/view/news_cell_view.h"

#include "app/services/time_manager.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

struct Look {
  const char* Icon;
  std::string Text;
};

Look LookOf(const INews& news) {
  const std::string sender = Label::Escape(news.Sender());
  switch (news.Type()) {
    case NewsType::ATTACK: return {"icon/rocket", LocaleManager::Get("UI_MSG_14014", sender)};
    case NewsType::BLOCK: return {"icon/shield", LocaleManager::Get("UI_MSG_14013", sender)};
    case NewsType::RAID:
      return {"icon/pickaxe", LocaleManager::Get("UI_MSG_14015", sender, FormatNumber(news.Value()))};
    case NewsType::FRIEND: return {"icon/friends", LocaleManager::Get("UI_MSG_14027", sender)};
  }
  // Reached for a type outside the cases above, which then shows the bare name.
  return {"icon/news", sender};
}

// Rounds down to the largest unit that fits: 7300 seconds give 2 hours, and 59 give the text
// without a number. A negative difference ends there too.
std::string Ago(int64_t seconds) {
  if (seconds >= TimeManager::Days) return LocaleManager::Get("UI_DESC_12053", seconds / TimeManager::Days);
  if (seconds >= 3600) return LocaleManager::Get("UI_DESC_12052", seconds / 3600);
  if (seconds >= 60) return LocaleManager::Get("UI_DESC_12051", seconds / 60);
  return LocaleManager::Get("UI_DESC_12050");
}

}  // namespace

void NewsCellView::Build() {
  BuildRow();
  m_Label->GetNode().Place(Stretched({166, 16, 190, 10}));
  // Without a time beside it the icon is drawn larger, 112 instead of 88.
  m_Icon = kit::Picture(GetNode(), "Icon", {}, m_ShowsTime ? AtRight(96, {88, 88}, 22) : AtRight(90, {112, 112}, 3));
  m_Time = kit::Text(GetNode(), "Time", kit::Footnote.Sized(28), AtRight(96, {176, 36}, -44));
}

void NewsCellView::Awake() {
  if (m_ShowsTime) Every(*this, 1, [this] { UpdateTime(); });
}

void NewsCellView::SetItem(std::shared_ptr<const INews> item) {
  m_Item = std::move(item);
  const Look look = LookOf(*m_Item);
  SetProfile(m_Item->Profile());
  m_Icon->SetSprite(look.Icon);
  SetMessage(look.Text);
  UpdateTime();
}

void NewsCellView::UpdateTime() {
  // The timer can fire before the first SetItem, hence the test for an item.
  if (m_Item && m_ShowsTime) m_Time->SetText(Ago(TimeManager::CurrentTimestamp() - ToTimestamp(m_Item->SentTime())));
}

}  // namespace orbit
