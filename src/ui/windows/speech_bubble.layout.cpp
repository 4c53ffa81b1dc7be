/*
 * Registers the bubble's template and builds a blocker for taps, a body fitted to its label and a
 * tail that Refresh moves along the bottom edge.
 */
#include "ui/kit/kit.h"
#include "ui/windows/speech_bubble.h"

namespace orbit {

static const RegisterTemplate<SpeechBubble> kTemplate;

void SpeechBubble::Build() {
  GetNode().SetSorting(Sorting{SortingLayer::Notice});
  m_Blocker = GetNode().Add<Button>("Blocker");
  m_Layout = &kit::Picture(GetNode(), "Layout", "ui/bubble", Sized({400, 120}))->GetNode();
  m_Edge = kit::Picture(*m_Layout, "Edge", "ui/bubble_tail", AtBottom(-10, {56, 40}));
  m_Label = kit::Text(*m_Layout, "Label", kit::Note, Stretched({40, 30, 40, 30}));
  m_Layout->Attach<FitToContent>(*m_Label, 640);
}

}  // namespace orbit
