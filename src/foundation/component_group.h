// Fills a piece of layout without a field for each graphic in it: by tag, and by position among those with the tag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace orbit {

// A missing tag or position, or a graphic of the wrong kind, does nothing. Setting a text or a sprite shows it.
class ComponentGroup : public Component {
 public:
  void SetText(const std::string& text) { SetValue("Label", text, 0); }

  void SetValue(std::string_view tag, const std::string& text, int index = 0);
  void SetValue(std::string_view tag, const char* text, int index = 0) { SetValue(tag, std::string(text), index); }
  void SetValues(std::string_view tag, const std::string& text);
  void SetValues(std::string_view tag, const std::vector<std::optional<std::string>>& texts);

  void SetValue(std::string_view tag, const Sprite& sprite, int index = 0) { SetValue(tag, sprite, false, index); }
  void SetValue(std::string_view tag, const Sprite& sprite, bool isResize, int index);
  void SetValues(std::string_view tag, const Sprite& sprite, bool isResize);
  void SetValues(std::string_view tag, const std::vector<Sprite>& sprites, bool isResize);

  void SetColor(std::string_view tag, Color color, int index = 0);
  void SetColors(std::string_view tag, Color color);
  // Graphics beyond the end of the list become transparent.
  void SetColors(std::string_view tag, const std::vector<Color>& colors);

  using Component::SetActive;
  void SetActive(std::string_view tag, bool active, int index = 0);
  void SetActives(std::string_view tag, bool active);
  // Graphics beyond the end of the list are hidden.
  void SetActives(std::string_view tag, const std::vector<bool>& actives);

  void ForEach(std::string_view tag, const std::function<void(Graphic&, int index)>& action) const;

  template <class T>
  T* GetItem(std::string_view tag, int index = 0) const {
    return dynamic_cast<T*>(Find(tag, index));
  }

  template <class T>
  std::vector<T*> GetItems(std::string_view tag) const {
    std::vector<T*> items;
    ForEach(tag, [&](Graphic& graphic, int) { items.push_back(dynamic_cast<T*>(&graphic)); });
    return items;
  }

 private:
  // It gathers twice, so that a layout can already fill the graphics that were there before the group.
  void Build() override { Gather(); }
  void Awake() override { Gather(); }
  void Gather();
  Graphic* Find(std::string_view tag, int index) const;

  std::vector<Ref<Graphic>> m_Graphics;
};

// Gives a graphic the tag of its kind, "Label" or "Image", for the groups above it.
template <class T>
T* Tagged(T* graphic, std::string tag = std::is_same_v<T, Label> ? "Label" : "Image") {
  graphic->GetNode().SetTag(std::move(tag));
  return graphic;
}

// Pairs a key with a graphic.
class ComponentGroupItem : public Component {
 public:
  ComponentGroupItem(std::string key, Graphic& graphic) : m_Key(std::move(key)), m_Graphic(graphic) {}

  const std::string& Key() const { return m_Key; }
  Graphic* GetGraphic() const { return m_Graphic.Get(); }

 private:
  std::string m_Key;
  Ref<Graphic> m_Graphic;
};

}  // namespace orbit
