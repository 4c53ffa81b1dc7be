// Marks the node that a screen's controls are laid out in.
#pragma once

#include "engine/scene/component.h"

namespace orbit {

class UIScreen : public Component {};

}  // namespace orbit
