/*
 * Builds the table on which a pack is opened, with four slot layouts, a pool of card views and a
 * touch button. The views start in the recycler, and OnRefresh moves them into slots. Deal then
 * animates each one from the pack's picture to its slot.
 */
#include "card/view/card_pack_open_panel.h"
#include "card/view/card_view.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// Centred rows with the given numbers of slots.
Node& AddSlots(Node& table, std::initializer_list<int> rows, float scale) {
  const Vec2 pitch = kCardSize + Vec2(16, 44);
  Node& layout = table.AddChild("Layout", Sized({0, 0}));
  layout.SetScale(scale);
  // Starts at the top row and steps down by one pitch, which centres the rows on the origin. Three
  // rows lie at one pitch, zero and minus one pitch.
  float y = pitch.y * (rows.size() - 1) / 2;
  for (const int count : rows) {
    for (int column = 0; column < count; ++column) {
      // Columns are centred in the same way: a row of 2 sits at -0.5 and 0.5 pitches, a row of 3
      // at -1, 0 and 1.
      layout.AddChild("Slot", Centered({pitch.x * (column - (count - 1) / 2.f), y}, kCardSize));
    }
    y -= pitch.y;
  }
  return layout;
}

}  // namespace

static const RegisterPanel<CardPackOpenPanel> kTemplate;

void CardPackOpenPanel::Build() {
  Node& page = kit::Page(*this, kit::Backdrop::Sky);
  Node& table = page.AddChild("Table", Centered({0, -50}, {0, 0}));
  kit::Rays(table, Sized({1700, 1700}), kit::Lilac);
  m_Title = kit::Plate(page, "Title", kit::Gold, Centered({70, 770}, {720, 150}));
  m_Pack = kit::Picture(page, "Pack", {}, Centered({-350, 770}, {250, 250}));
  m_Pack->GetNode().SetAngle(10);
  kit::Bob(m_Pack->GetNode());

  // The slots number 2, 4, 8 and 10. The order matters, since OnRefresh takes the first that fits
  // and the pool below is sized by the last.
  m_Layouts = {&AddSlots(table, {2}, 1.8f), &AddSlots(table, {2, 2}, 1.6f), &AddSlots(table, {3, 2, 3}, 1.14f),
               &AddSlots(table, {3, 4, 3}, 0.96f)};
  m_Recycler = &page.AddChild("Recycler");
  for (size_t index = 0; index < m_Layouts.back()->Children().size(); ++index) {
    m_CardViews.push_back(m_Recycler->Add<CardView>(std::to_string(index), Sized(kCardSize)));
  }
  m_Touch = kit::Touch(page);
}

// The card spins out of the pack into its slot.
void CardPackOpenPanel::Deal(Node& card, int index) {
  const double delay = 0.1 + 0.05 * index;
  // The card is already a child of its slot, so it is moved out to the pack here and the tween to
  // {0, 0} brings it home.
  card.SetWorldPosition(m_Pack->GetNode().WorldPosition());
  card.SetAngle(60);
  kit::PopIn(card, delay);
  tween::Move(card, {0, 0}, 0.35).SetEase(Ease::OutCubic).SetDelay(delay);
  tween::Rotate(card, 0, 0.35).SetDelay(delay);
}

}  // namespace orbit
