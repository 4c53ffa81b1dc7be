// A fixture for what lies below the screens: a clock that the test turns, a server that it scripts, and a fresh folder.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "engine/io/http.h"
#include "support/logged_errors.h"

namespace orbit {

class ScriptedWorld : public testing::Test {
 protected:
  ScriptedWorld();
  ~ScriptedWorld() override;

  // Runs the clock, the transport and the stage, in frames of a tenth of a second.
  static void Pass(double seconds);

  template <class T>
  static T Finish(Task<T> task) {
    for (int frame = 0; frame < 1000 && !task.IsEnded(); ++frame) Pass(0.1);
    return task.Result();
  }

  // Answers every request with status 200 and this body.
  void Answer(std::string body);

  std::function<HttpResponse(const HttpRequest&)> m_Server = [](auto&) { return HttpResponse{.Error = "No route"}; };
  std::vector<HttpRequest> m_Requests;
  std::filesystem::path m_Folder;  // The game's data folder.
  LoggedErrors m_Errors;

 private:
  class Transport;
};

}  // namespace orbit
