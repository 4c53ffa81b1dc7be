// Shows a fixed text id on the label beside it, anew each time it becomes active.
#pragma once

#include "app/services/locale_manager.h"
#include "engine/ui/label.h"

namespace orbit {

class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string key) : m_Key(std::move(key)) {}

  void LoadText(std::string_view key) { m_Target->SetText(LocaleManager::Get(key)); }

 private:
  void Build() override { m_Target = GetNode().Get<Label>(); }
  void OnEnable() override { LoadText(m_Key); }

  Label* m_Target = nullptr;
  std::string m_Key;
};

}  // namespace orbit
