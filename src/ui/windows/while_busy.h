// The one way to await a command that the player is waiting for:
//   if (!co_await WhileBusy(PlanetCommand::Repair(index))) co_return;
// It gives true, or the command's result, on success. After a failure it has logged the cause, taken the overlay down
// and told the player, and gives false, or nothing, once the player has closed the box: the connection-lost box when
// the server was not heard, and otherwise the box that says it could not be done. Maintenance shows its own notice and
// cancels the caller.
#pragma once

#include "ui/windows/loading_indicator.h"

namespace orbit {

template <class T>
using Attempt = std::conditional_t<std::is_void_v<T>, bool, std::optional<detail::Stored<T>>>;

// Logs the failure, takes the overlay down and shows the box that fits it. Tells whether the player asked to try again,
// which only the connection-lost box offers.
Task<bool> TellPlayer(std::exception_ptr failure);

// WhileBusy without the overlay.
template <class T>
Task<Attempt<T>> OrTellPlayer(Task<T> command) {
  std::exception_ptr failure;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await command;
      co_return true;
    } else {
      co_return co_await command;
    }
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  co_await TellPlayer(failure);
  co_return Attempt<T>();
}

// Keeps the overlay up until the command ends, and passes on whatever that gives or throws.
template <class T>
Task<T> UnderOverlay(Task<T> command, bool isDelay = true) {
  const LoadingIndicator::Hold hold(isDelay);
  co_return co_await command;
}

template <class T>
Task<Attempt<T>> WhileBusy(Task<T> command, bool isDelay = true) {
  return OrTellPlayer(UnderOverlay(std::move(command), isDelay));
}

extern template Task<bool> OrTellPlayer(Task<>);
extern template Task<> UnderOverlay(Task<>, bool);

}  // namespace orbit
