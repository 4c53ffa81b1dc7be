// What the desktop's stand-ins for the outside services have in common.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"

namespace orbit {

// Put to the player wherever the real service would show a screen of its own.
struct StandinQuestion {
  std::string Title;
  std::string Message;
  std::string Confirm;
  std::string Cancel = "Cancel";
};

struct StandinOptions {
  // The sandbox's entry endpoint. Push messages and the Facebook picture come from the same host.
  std::string EntryUrl;
  // Yields whether the player confirmed. Without it, every question is confirmed.
  std::function<Task<bool>(StandinQuestion)> Ask;
};

class Standin {
 public:
  explicit Standin(const StandinOptions& options) : m_Options(options) {}

  // Makes every operation fail that can.
  bool IsFailing = false;

 protected:
  // A service never answers inside the call. This waits a frame, and then throws if the stand-in is failing.
  Task<> RoundTrip() const;
  // A round trip, and then the question.
  Task<bool> Ask(StandinQuestion question) const;
  // Asks on this device until the player has once agreed, as a sign-in service does.
  Task<bool> AskToSignIn(std::string service) const;
  static bool HasAgreed(const std::string& service);
  static void ForgetAgreement(const std::string& service);

  // The address of a path on the sandbox; empty when there is no sandbox.
  std::string SandboxUrl(const std::string& path) const;
  // Never the same twice, whatever the game's random seed.
  static std::string UniqueText();

 private:
  const StandinOptions& m_Options;
};

}  // namespace orbit
