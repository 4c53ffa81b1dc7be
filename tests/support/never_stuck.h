// The fixture of the tests that mistreat the game, and then ask whether the player can still go on.
#pragma once

#include "support/journey.h"

namespace orbit {

class NeverStuck : public Journey {
 protected:
  // Lets pass what the game logs about a request that failed or was refused, and nothing else.
  void AllowFailedRequests();

  // With the network mended, finds the way back to the machine as a player would, and spins. On the way there is no
  // overlay that stays up, and no hidden window that keeps the focus.
  void ExpectThePlayerCanSpinAgain();

  // After an EarlierRun: signs in, and finds the client's state equal to the server's.
  void ExpectTheNextStartEqualsTheServer();

 private:
  void ReturnToTheMachine();
  void TakeAStepBack(int attempt);
  // Neither waits: the screen may change at any moment.
  bool TapIfThere(std::string_view target);
  void TapAt(Vec2 point) { Drive().Drag(point, point); }
};

}  // namespace orbit
