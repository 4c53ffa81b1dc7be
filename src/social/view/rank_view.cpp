/*
 * Draws a rank as a trophy picture or as text in its place.
 */
#include "social/view/rank_view.h"

#include "foundation/collections.h"
#include "ui/kit/kit.h"

namespace orbit {

void RankView::Build() {
  m_Trophy = kit::Picture(GetNode(), "Trophy", {}, Stretched());
  m_Text = kit::Text(GetNode(), "Text", kit::PaperHeading.Colored(kit::Purple));
}

void RankView::SetValue(int rank) {
  // Ranks 1 to 3 map to indexes 0 to 2; rank 4 gives 3 and rank 0 gives -1, both outside the
  // array.
  m_Trophy->SetSprite(Find(m_TrophySprites, int64_t{rank} - 1));
  m_Text->SetText(rank > std::ssize(m_TrophySprites) ? std::to_string(rank) : rank < 1 ? "-" : "");
}

}  // namespace orbit
