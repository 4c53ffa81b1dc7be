// One line of text that the player types. A tap gives it the focus, and a caret blinks while it has it.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

namespace orbit {

class TextField : public PointerHandler {
 public:
  explicit TextField(const TextStyle& style, int maxCharacters = 32);

  const std::string& Text() const;
  void SetText(std::string text);
  // Shown faintly while the field is empty.
  void SetPlaceholder(std::string text);

  const Signal<const std::string&>& OnValueChanged() const;
  // The return key.
  const Signal<>& OnSubmit() const;
};

}  // namespace orbit
