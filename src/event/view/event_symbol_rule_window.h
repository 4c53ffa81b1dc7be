// A bubble that lists how many event symbols each kind of spin earns, until the next tap anywhere.
#pragma once

#include <map>

#include "data/enums.h"
#include "ui/view.h"

namespace orbit {

class EventSymbolRuleItemView : public Component {
 public:
  void SetIcon(Sprite icon) { m_Icon->SetSprite(std::move(icon)); }
  void SetText(std::string text) { m_Label->SetText(std::move(text)); }
  void SetSymbol(Sprite symbol) { m_Symbol->SetSprite(std::move(symbol)); }
  void SetAmount(int amount) { m_Amount->SetText("+" + FormatNumber(amount)); }

 private:
  void Build() override;

  Image* m_Icon = nullptr;
  Label* m_Label = nullptr;
  Image* m_Symbol = nullptr;
  Label* m_Amount = nullptr;
};

class EventSymbolRuleWindow : public Component {
 public:
  using SymbolSprites = std::map<SymbolType, Sprite>;

  // Hangs it below the target. Does nothing while a window exists or is being created.
  static Task<> Show(int eventId, SymbolSprites sprites, Ref<Node> target);
  static void Hide();
  static EventSymbolRuleWindow* Instance();

 private:
  void Build() override;
  void Awake() override;
  void Refresh(int eventId, const SymbolSprites& sprites);
  void SetPosition(const Node& target);

  Button* m_Blocker = nullptr;
  Node* m_Layout = nullptr;
  Image* m_Edge = nullptr;
  Node* m_Rows = nullptr;
  std::vector<EventSymbolRuleItemView*> m_ItemViews;
};

}  // namespace orbit
