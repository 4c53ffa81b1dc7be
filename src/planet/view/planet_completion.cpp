/*
 * Passes the command's rewards through on success, and turns a standard exception into a message,
 * a return to the title scene and a cancelled caller.
 */
#include "planet/view/planet_completion.h"

#include "app/services/scene_manager.h"
#include "planet/view/planet_move_loading.h"
#include "ui/windows/while_busy.h"

namespace orbit {

Task<RewardList> CompleteOrRestart(Task<RewardList> command) {
  // C++ does not allow co_await inside a catch block, so the exception is kept here and the player
  // is told after it.
  std::exception_ptr failure;
  try {
    co_return co_await UnderOverlay(command);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  // The curtain is sent away before the message, which the player has to read.
  PlanetMoveLoading::Hide();
  SceneManager::Instance().SetIsGUI(true);
  co_await TellPlayer(failure);
  SceneManager::Load("TitleScene");
  throw Cancelled();
}

}  // namespace orbit
