// The buttons above the part strip of the two planet layers. Each slides away when its layer is left.
#pragma once

#include "ui/menu_type.h"
#include "ui/view.h"

namespace orbit {

class BadgeView;
class PlanetPanel;
class SideTransition;
class SpecialPlanetPanel;

// Base of the side buttons. A subclass that overrides Build must call this one before it touches
// m_Button or m_Badge, which are null until then.
class PlanetSideButton : public Component {
 public:
  // The tap handler calls this after the ignore test and the sound. A direct call skips both.
  virtual void Click() = 0;

 protected:
  struct Look {
    MenuType Layer;
    // Kept as a bare pointer, so the text must outlive the button, as a string literal does.
    const char* Icon;
    bool IsLeft;
    int Place = 0;  // Counted inwards from the side.
  };

  explicit PlanetSideButton(const Look& look) : m_Look(look) {}

  void Build() override;
  // An override that returns true swallows the tap.
  virtual bool IsIgnored() const { return false; }

  Button* m_Button = nullptr;
  BadgeView* m_Badge = nullptr;

 private:
  void Awake() override;

  Look m_Look;
  SideTransition* m_Transition = nullptr;
};

// Back to the slot machine.
class UIPlanetLeft : public PlanetSideButton {
 public:
  // The layer is a parameter here, so one class can serve several layers; the other buttons name
  // their own.
  explicit UIPlanetLeft(MenuType layer) : PlanetSideButton({layer, "icon/machine", true}) {}
  void Click() override;
};

class UIGalaxy : public PlanetSideButton {
 public:
  explicit UIGalaxy(PlanetPanel& panel)
      : PlanetSideButton({MenuType::PLANET, "icon/galaxy", true, 1}), m_PlanetPanel(panel) {}
  void Click() override;

 private:
  // Held by reference and used again in the callback given to the galaxy panel, so the panel must
  // outlive this button.
  PlanetPanel& m_PlanetPanel;
};

class UISpecialGalaxy : public PlanetSideButton {
 public:
  explicit UISpecialGalaxy(SpecialPlanetPanel& panel)
      : PlanetSideButton({MenuType::SPECIAL_PLANET, "icon/galaxy", true, 1}), m_SpecialPlanetPanel(panel) {}
  void Click() override;

 private:
  SpecialPlanetPanel& m_SpecialPlanetPanel;
};

class UILaboratory : public PlanetSideButton {
 public:
  UILaboratory() : PlanetSideButton({MenuType::PLANET, "icon/lab", false}) {}
  void Click() override;

 private:
  void Build() override;
  bool IsIgnored() const override;
};

class UISpecialLaboratory : public PlanetSideButton {
 public:
  UISpecialLaboratory() : PlanetSideButton({MenuType::SPECIAL_PLANET, "icon/lab", false}) {}
  void Click() override;

 private:
  void Build() override;
};

}  // namespace orbit
