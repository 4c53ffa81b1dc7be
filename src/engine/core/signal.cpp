/*
 * Instantiates once the signals that the header declares extern.
 */
#include "engine/core/signal.h"

namespace orbit {

template class Signal<>;
template class Signal<int>;
template class Signal<bool>;

}  // namespace orbit
