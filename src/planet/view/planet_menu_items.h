// The side menu's entries for the two planet layers and the minion screen.
#pragma once

#include "ui/widgets/menu_item.h"

namespace orbit {

class PlanetMenuItem : public MenuItem {
 public:
  PlanetMenuItem() : MenuItem("icon/planet") {}

 private:
  void Start() override;
};

class SpecialPlanetMenuItem : public MenuItem {
 public:
  SpecialPlanetMenuItem() : MenuItem("icon/galaxy") {}

 private:
  void Start() override;
};

class MinionMenuItem : public MenuItem {
 public:
  MinionMenuItem() : MenuItem("icon/minion") {}

 private:
  void Start() override;
};

}  // namespace orbit
