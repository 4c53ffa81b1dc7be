// Tells the player when the device has no room left to keep their progress.
#pragma once

#include "engine/core/owner.h"

namespace orbit::StorageNotice {

// For as long as `owner` lives, the first save of the stored settings that finds no room, even with the game's own
// copies dropped, opens a box over what the player is doing, which nothing else opens over. Once it has been closed, it
// does not open again in the run.
void Listen(const Owner& owner);

}  // namespace orbit::StorageNotice
