// The server conversation of one spin.
#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/core/task.h"

namespace orbit::SlotMachineCommand {

// Leaves the result in MachineManager and takes the bet off the shown spins; the winnings are the screen's to show.
// When it fails there is no result to play, and the counters already show whatever state the server sent.
// While the tutorial runs it sends nothing, and the last result stands.
Task<> Spin(int betCount);

// Set by the developer overlay, which adds its forced result to the request.
inline std::function<void(Json& body)> OnRequest;

}  // namespace orbit::SlotMachineCommand
