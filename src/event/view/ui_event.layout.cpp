#include "event/view/ui_event.h"
#include "event/view/event_button_view.h"
#include "ui/kit/kit.h"

namespace orbit {
namespace {

// Two buttons stand in one file at full size. More share two files, row by row from the edge, as large as they fit;
// but names could not be read at that size, so a crowd that has any becomes a list of wide buttons instead.
class ButtonFiles : public Layout {
 public:
  explicit ButtonFiles(Vec2 corner) : m_Corner(corner) {}

 private:
  void Arrange(std::span<const Item> items) override {
    const int count = std::ssize(items);
    if (count == 0) return;
    const auto button = [](const Item& item) { return item.Child->Get<EventButtonView>(); };
    const bool isCrowd = count > 2;
    const bool isList = isCrowd && std::ranges::any_of(items, &EventButtonView::HasText, button);
    const Vec2 size = isList ? EventButtonView::kWideSize : EventButtonView::kTallSize;
    const int files = isCrowd && !isList ? 2 : 1;
    const int rows = (count + files - 1) / files;
    const Vec2 room = GetNode().Size() / (Vec2(files, rows) * size);
    const float scale = std::min({room.x, room.y, 1.f});
    // Rows stand a little apart where there is room.
    const Vec2 pitch = (1.f - 2.f * m_Corner) * size * Vec2(scale, std::min(room.y, scale * 1.12f));
    for (int index = 0; index < count; ++index) {
      const Vec2 cell(index % files, index / files);
      button(items[index])->SetIsWide(isList);
      items[index].Child->SetAnchors(m_Corner, m_Corner);
      items[index].Child->SetPosition((cell + 0.5f) * pitch);
      items[index].Child->SetScale(scale);
    }
  }

  Vec2 m_Corner;
};

}  // namespace

void UIEvent::Build() {
  const bool isLeft = m_Alignment == Alignment::LEFT;
  const Vec2 corner = isLeft ? kTopLeft : kTopRight;
  m_Transition = kit::SideGroup(GetNode(), "Transition", m_Alignment);
  const Placement area = Anchored(corner, {isLeft ? 8 : -8, -156}, {256, 424}).WithPivot(corner);
  m_Buttons = &m_Transition->Layout().Add<ButtonFiles>("Buttons", area, corner)->GetNode();
}

}  // namespace orbit
