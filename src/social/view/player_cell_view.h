// Base of the list rows that show a picture, one or two lines of text and, mostly, a button.
#pragma once

#include "engine/ui/scroll_list.h"
#include "ui/view.h"

namespace orbit {

class ProfileView;

class PlayerCellView : public CellView {
 public:
  static constexpr float kSize = 156;

  void SetProfile(const std::string& url);
  void SetMessage(std::string message) { m_Label->SetText(std::move(message)); }
  // A player's name, as it is written, over a smaller line given by its text id.
  void SetMessage(std::string_view name, const char* id);

 protected:
  // Leaves room for a button at the right end.
  void BuildRow(const char* background = "ui/row");
  ExpandButton* AddButton(std::string name, const ButtonSettings& tone);
  // Takes the place of the player's picture.
  Image* AddIcon(std::string name, Sprite sprite);

  ProfileView* m_ProfileView = nullptr;
  Label* m_Label = nullptr;
};

}  // namespace orbit
