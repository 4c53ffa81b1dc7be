// Opens a card pack: one tap flips its cards, and another puts them away.
#pragma once

#include <span>

#include "card/model/card_pack_item_model.h"
#include "ui/windows/panel.h"

namespace orbit {

class CardView;

class CardPackOpenPanel : public Panel<CardPackOpenPanel> {
 public:
  // Opens each pack among the rewards, with the collections that it completed, and then runs the callback.
  // Ends at once when there is no pack.
  static Task<> Open(RewardList list, Callback<> onCompleted = {});
  static Task<> Open(std::shared_ptr<IReward> reward, Callback<> onCompleted = {});

  std::shared_ptr<CardPackItemModel> CardPack;

 private:
  using Panel::Open;

  void Build() override;
  Task<> Preload() override;
  void OnStart() override;
  void OnRefresh() override;
  void Touch();
  void Flip();
  void Deal(Node& card, int index);

  // The cards on the table. A pack that no layout holds is shown in turns.
  std::span<const std::shared_ptr<CardModel>> Turn() const;

  ComponentGroup* m_Title = nullptr;
  Image* m_Pack = nullptr;
  ExpandButton* m_Touch = nullptr;
  Node* m_Recycler = nullptr;
  std::vector<CardView*> m_CardViews;
  std::vector<Node*> m_Layouts;  // Smallest first. Their children are the slots.
  size_t m_FirstCard = 0;
  std::optional<Sequence> m_CardOpenSequence;
  bool m_AllOpen = false;
};

}  // namespace orbit
