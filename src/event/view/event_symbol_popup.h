// The symbol event's popup: the goal of the present step, the progress towards it, and the way to the rules.
#pragma once

#include "event/model/event_symbol_model.h"
#include "event/view/event_popup.h"
#include "event/view/event_symbol_rule_window.h"

namespace orbit {

class EventSymbolProgressView;

class EventSymbolPopup : public EventPopup {
 public:
  std::shared_ptr<EventSymbolModel> Item;

  // The player chose to go to the machine.
  bool IsPlaying() const { return m_IsPlaying; }

 private:
  void Build() override;
  Task<> Preload() override { return Item->LoadSettings(); }
  void OnStart() override;

  EventSymbolProgressView* m_ProgressView = nullptr;
  Label* m_Header = nullptr;
  Button* m_Guide = nullptr;
  ExpandButton* m_Button = nullptr;
  EventSymbolRuleWindow::SymbolSprites m_SymbolSprites;
  bool m_IsPlaying = false;
};

}  // namespace orbit
