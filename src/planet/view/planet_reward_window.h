// The floating tip that shows which card a special planet pays. Any tap takes it away.
#pragma once

#include "ui/view.h"

namespace orbit {

class CardView;
class ICard;
class PlanetModel;

class PlanetRewardWindow : public Component {
 public:
  // Does nothing while a window exists or is being created.
  static Task<> Show(Ref<Node> target, std::shared_ptr<const ICard> card);
  // Shows the planet's card, if it has one.
  static void Show(Node& target, const PlanetModel& planet);
  static void Hide();
  static PlanetRewardWindow* Instance();

  void Refresh(const Node& target, const ICard& card);

 private:
  void Build() override;
  void Awake() override;

  Button* m_Blocker = nullptr;
  Node* m_Layout = nullptr;
  Label* m_Title = nullptr;
  CardView* m_CardView = nullptr;
};

}  // namespace orbit
