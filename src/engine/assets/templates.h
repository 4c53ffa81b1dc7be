// The catalogue's object templates: functions that build nodes, registered under an address and a label.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/stage.h"

namespace orbit {

struct Template {
  std::string Address;
  std::string Label;
  Stage::Builder Build;
};

namespace Templates {

const Template* Find(std::string_view address);
std::vector<const Template*> All();
void Add(Template added);

}  // namespace Templates

// Registers the view T from its layout file, under its class name unless an address is given:
//   static const RegisterTemplate<SpeechBubble> kTemplate;
template <class T>
struct RegisterTemplate {
  explicit RegisterTemplate(std::string address = std::string(TypeName<T>()), std::string label = "") {
    Templates::Add({std::move(address), std::move(label),
                    [](Node& parent) -> Node& { return parent.Add<T>(std::string(TypeName<T>()))->GetNode(); }});
  }
};

}  // namespace orbit
