// The state of the real keyboard. Single presses, which a driver can feed as well, come from Input::OnKeyDown.
#pragma once

#include <string>

namespace orbit::Input {

bool IsKeyHeld(const std::string& name);

}  // namespace orbit::Input
