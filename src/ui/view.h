// What nearly every view is written with.
#pragma once

#include "app/services/asset_address_manager.h"
#include "app/services/audio_manager.h"
#include "app/services/locale_manager.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "foundation/component_group.h"
#include "ui/widgets/expand_button.h"
#include "ui/windows/while_busy.h"

namespace orbit {

// A tap on the button plays its sound and then runs the action.
void OnTap(const Button* button, const Owner& owner, std::function<void()> action, const char* sound = "sfx_button");

}  // namespace orbit
