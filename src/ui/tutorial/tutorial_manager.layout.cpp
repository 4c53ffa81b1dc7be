/*
 * Registers the overlay and builds its blind, toast and finger, which Awake then hides until a
 * step calls for them.
 */
#include "ui/tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"

namespace orbit {

static const RegisterTemplate<TutorialManager> kOverlay;

void TutorialManager::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice, 0});
  m_Blind = kit::Blind(GetNode());

  Node& toast = kit::Picture(GetNode(), "Toast", "ui/bubble", AtTop(420, {880, 260}))->GetNode();
  kit::Text(toast, "Label", kit::Paragraph, Inset(36));
  m_Toast = toast.Attach<ComponentGroup>();

  // The node has no size, so its position is the very point shown, and the picture hangs offset
  // from it.
  m_Finger = &GetNode().AddChild("Finger", Sized({0, 0}));
  m_Finger->SetSorting(Sorting{SortingLayer::Notice, 10});
  kit::Bob(kit::Picture(*m_Finger, "Image", "icon/finger", Centered({20, -120}, {180, 180}))->GetNode(), 30, 0.45);
}

}  // namespace orbit
