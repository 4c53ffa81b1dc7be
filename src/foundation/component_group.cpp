/*
 * Gather collects the tagged graphics that a visit from the node reaches, and the setters address
 * them by tag and by a position counted from 0 within that tag. ForEach and Find both count in
 * gathering order and pass over empty references, so an index from one names the same graphic in
 * the other. The setters for many graphics rely on this when they hand such an index to SetValue.
 */
#include "foundation/component_group.h"

namespace orbit {

void ComponentGroup::Gather() {
  // Build and Awake both come here, so without the clear each graphic would be listed twice and
  // the positions would be wrong.
  m_Graphics.clear();
  GetNode().Visit([this](Node& node) {
    // Only the presence of a tag matters here; its text is compared at each look-up. A graphic
    // that gets its first tag later stays unknown until the next Gather.
    if (node.GetGraphic() && !node.Tag().empty()) m_Graphics.emplace_back(node.GetGraphic());
  });
}

void ComponentGroup::ForEach(std::string_view tag, const std::function<void(Graphic&, int)>& action) const {
  int index = 0;
  for (const Ref<Graphic>& graphic : m_Graphics) {
    if (action && graphic && graphic->GetNode().Tag() == tag) action(*graphic, index++);
  }
}

Graphic* ComponentGroup::Find(std::string_view tag, int index) const {
  for (const Ref<Graphic>& graphic : m_Graphics) {
    // The count goes down only on a match, so the order of the tests matters. A negative index
    // never meets 0 and ends in null.
    if (graphic && graphic->GetNode().Tag() == tag && index-- == 0) return graphic.Get();
  }
  return nullptr;
}

void ComponentGroup::SetValue(std::string_view tag, const std::string& text, int index) {
  // A graphic of another kind still takes up a position: with Image, Label under one tag, the
  // label is at index 1, and index 0 does nothing.
  Label* label = GetItem<Label>(tag, index);
  if (!label) return;
  label->SetActive(true);
  label->SetText(text);
}

void ComponentGroup::SetValues(std::string_view tag, const std::string& text) {
  ForEach(tag, [&](Graphic&, int index) { SetValue(tag, text, index); });
}

void ComponentGroup::SetValues(std::string_view tag, const std::vector<std::optional<std::string>>& texts) {
  for (int index = 0; index < std::ssize(texts); ++index) {
    // An absent text leaves its label as it is, whereas an empty string is set and shows the
    // label.
    if (texts[index]) SetValue(tag, *texts[index], index);
  }
}

void ComponentGroup::SetValue(std::string_view tag, const Sprite& sprite, bool isResize, int index) {
  Image* image = GetItem<Image>(tag, index);
  if (!image) return;
  image->SetActive(true);
  image->SetSprite(sprite);
  if (isResize && sprite) image->SetNativeSize();
}

void ComponentGroup::SetValues(std::string_view tag, const Sprite& sprite, bool isResize) {
  ForEach(tag, [&](Graphic&, int index) { SetValue(tag, sprite, isResize, index); });
}

void ComponentGroup::SetValues(std::string_view tag, const std::vector<Sprite>& sprites, bool isResize) {
  for (int index = 0; index < std::ssize(sprites); ++index) {
    // Null sprites are skipped here, but the overload for a single sprite applies them.
    if (sprites[index]) SetValue(tag, sprites[index], isResize, index);
  }
}

void ComponentGroup::SetColor(std::string_view tag, Color color, int index) {
  if (Graphic* graphic = Find(tag, index)) graphic->SetColor(color);
}

void ComponentGroup::SetColors(std::string_view tag, Color color) {
  ForEach(tag, [&](Graphic& graphic, int) { graphic.SetColor(color); });
}

void ComponentGroup::SetColors(std::string_view tag, const std::vector<Color>& colors) {
  ForEach(tag, [&](Graphic& graphic, int i) { graphic.SetColor(i < std::ssize(colors) ? colors[i] : Color()); });
}

void ComponentGroup::SetActive(std::string_view tag, bool active, int index) {
  if (Graphic* graphic = Find(tag, index)) graphic->SetActive(active);
}

void ComponentGroup::SetActives(std::string_view tag, bool active) {
  ForEach(tag, [&](Graphic& graphic, int) { graphic.SetActive(active); });
}

void ComponentGroup::SetActives(std::string_view tag, const std::vector<bool>& actives) {
  ForEach(tag, [&](Graphic& graphic, int i) { graphic.SetActive(i < std::ssize(actives) && actives[i]); });
}

}  // namespace orbit
