// The one card widget: picture, frame, stars, copies, name and "new" badge, face up or down, and the flip between.
#pragma once

#include "card/view/card_parts.h"
#include "data/enums.h"
#include "engine/core/signal.h"

namespace orbit {

class Animator;
class CardModel;
class ComponentGroup;
class ICard;

class CardView : public Component {
 public:
  // BackNormal is the look of a card that the player lacks. The two flips settle on Front and Back by themselves.
  enum class CardStateType { None, Front, Back, BackNormal, ClipFronting, ClipBacking };

  // Fills the widget, without a count or a badge. It rests in `state` at once, whether or not its picture ever comes.
  void Show(const ICard& card, CardStateType state);
  void ShowFront(const ICard& card) { Show(card, CardStateType::Front); }
  // As the album has it: face up with its count and badge, or as a gap.
  void ShowOwned(const CardModel& card);

  // Shows the picture when it is there, and then takes `state`. The newest load wins.
  Task<> Load(int id, CardStateType state);
  // Hides the photo, the badge and the count.
  void Hide();

  CardStateType CardState() const { return m_CardStateType; }
  // Turns to a resting face, silently.
  void SetCardState(CardStateType state);
  void PlayAnimationNCardState(CardStateType state);

  // Shows the back instead of the face. The frame type and the colour apply to the side that shows.
  void SetIsLocked(bool locked);
  void SetType(CardFrameType type);
  void SetColor(int color);
  void SetStar(int count) { m_Star->SetStarCount(count); }
  void SetAmount(int64_t amount);
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }
  void SetIsNew(bool isNew) { m_Badge->SetActive(isNew); }
  // Lets a gold card glitter in its colour.
  void UpdateCardFX();

 private:
  void Build() override;
  void BuildFlips(Node& body);
  void Awake() override;
  void Update() override;
  void Play(const std::string& state, int awaitedHash = 0);
  void Turn(bool isFaceUp);
  void UpdateFrame();

  CardFrameType m_FrameType = CardFrameType::NORMAL;
  int m_ColorType = 1;
  std::vector<Node*> m_CardColorFX;
  Node* m_Front = nullptr;
  Image* m_Photo = nullptr;
  CardFrameView* m_FrameGold = nullptr;
  CardFrameView* m_FrameNormal = nullptr;
  Image* m_Badge = nullptr;
  ComponentGroup* m_Count = nullptr;
  Node* m_Back = nullptr;
  Image* m_BackGold = nullptr;
  Image* m_BackNormal = nullptr;
  Image* m_Gap = nullptr;
  CardStarView* m_Star = nullptr;
  Label* m_Label = nullptr;
  Animator* m_Anim = nullptr;
  CardStateType m_CardStateType = CardStateType::None;
  int m_CurrentAnimationHash = 0;  // Of the flip being waited for.
  Scope m_Load{*this};
};

}  // namespace orbit
