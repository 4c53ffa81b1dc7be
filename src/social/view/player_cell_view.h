// Base of the list rows that show a picture, one or two lines of text and, mostly, a button.
#pragma once

#include "engine/ui/scroll_list.h"
#include "ui/view.h"

namespace orbit {

class ProfileView;

class PlayerCellView : public CellView {
 public:
  static constexpr float kSize = 156;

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
