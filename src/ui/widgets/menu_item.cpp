/*
 * Builds the button face of a side menu entry and gives its tap one of two behaviours. Both
 * offering methods write to the button that Build creates, so Build has to run before them. An
 * entry that can be locked keeps its look in step through a watch that calls SetIsLocked.
 */
#include "ui/widgets/menu_item.h"

#include "ui/kit/kit.h"
#include "ui/widgets/content_lock.h"

namespace orbit {

void MenuItem::Build() {
  m_Settings = {.NormalColor = kit::Paper.Fill, .LockedColor = kit::Faded};
  m_Button = kit::Button(GetNode(), "Button", kit::Plain, Stretched());
  Node& face = m_Button->GetNode();
  m_Button->SetFontSize(44);
  m_Button->GetLabel().GetNode().Place(Stretched({140, 6, 70, 0}));
  m_Icon = kit::Picture(face, "Icon", m_Sprite, AtLeft(72, {92, 92}, 3));
  m_Lock = kit::Picture(face, "Lock", "icon/lock", AtRight(46, {56, 56}, 3));
  m_Lock->SetActive(false);
  m_Badge = face.Add<BadgeView>("Badge", AtRight(46, {58, 56}, 3));
}

void MenuItem::Offer(const char* id, std::function<void()> open) {
  m_Button->SetText(LocaleManager::Get(id));
  OnTap(m_Button, *this, [this, open] {
    // The menu hears of the tap before `open` runs, and gets no layer to go to.
    m_Event(std::nullopt);
    open();
  });
}

void MenuItem::OfferOnceUnlocked(const char* id, ContentUnlockType content, std::function<void()> tapped) {
  m_Button->SetText(LocaleManager::Get(id));
  Watch(*this, [content] { return IsContentLocked(content); }, [this](bool isLocked) { SetIsLocked(isLocked); });
  OnTap(m_Button, *this, [this, content, tapped] {
    // The lock is asked again at the tap itself. This path never raises m_Event, so a `tapped`
    // that should close the menu has to raise it.
    if (IsContentLocked(content)) return ExplainContentLock(content, m_Icon->GetNode(), SpeechBubbleType::CENTER);
    tapped();
  });
}

void MenuItem::SetIsLocked(bool locked) {
  m_Icon->SetGrey(locked && m_Settings.GrayScale);
  m_Lock->SetActive(locked);
  m_Button->SetTextColor(locked ? m_Settings.LockedColor : m_Settings.NormalColor);
}

}  // namespace orbit
