// One card, large. The player can send an owned one to a friend, and ask for one that is missing.
#pragma once

#include "card/model/card_model.h"
#include "ui/windows/panel.h"

namespace orbit {

class CardView;

class CardDetailPanel : public Panel<CardDetailPanel> {
 public:
  std::shared_ptr<CardModel> Card;

 private:
  void Build() override;
  void OnAwake() override;
  void OnRefresh() override;

  Task<> Send();
  Task<> Ask();
  void Refuse(const char* id);

  Button* m_Close = nullptr;
  CardView* m_CardView = nullptr;
  ExpandButton* m_Send = nullptr;
  ExpandButton* m_Ask = nullptr;
};

}  // namespace orbit
