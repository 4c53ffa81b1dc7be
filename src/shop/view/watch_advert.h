// Shows a rewarded advert.
#pragma once

#include "data/enums.h"
#include "engine/core/owner.h"

namespace orbit {

// `onClosed` runs when the advert closes or fails to show, whether or not it reported a reward: the server decides
// what is paid. With no advert ready, nothing is shown and the result is false.
bool WatchAdvert(eAdType type, Callback<> onClosed);

}  // namespace orbit
