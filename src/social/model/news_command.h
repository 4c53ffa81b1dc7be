// The server command that fetches the feed into NewsManager.
#pragma once

#include "engine/core/task.h"

namespace orbit::NewsCommand {

Task<> GetNews();

}  // namespace orbit::NewsCommand
