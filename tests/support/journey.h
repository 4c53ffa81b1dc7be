// The fixture of the tests that play the real game against the sandbox. Targets are explained in driver/sight.h.
//
// A journey fails on any logged error that it did not take. With ORBIT_SHOTS set to a folder, Shot writes pictures
// there; ORBIT_SIZE ("540x1200") changes the screen.
#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"

namespace orbit {

class Journey : public testing::Test {
 protected:
  Journey();
  ~Journey() override;
  void TearDown() override;

  // May be changed until the driver is first used.
  DriverOptions m_Options;

  Driver& Drive();
  // Simulated players leave the player alone, and no event runs that the journey does not switch on.
  sandbox::Sandbox& Server() { return Drive().Server(); }
  void EnableEvents(std::initializer_list<sandbox::EventKind> kinds);
  // The text table holds none of the texts that only this client asks for, as a server's of its own may not.
  void LeaveOutTheClientsTexts();
  int Player() { return Server().LatestPlayer(); }
  nlohmann::json ServerState() { return Server().State(Player()); }

  // Plays `run` in a process of its own, which is then killed; this one carries on as the next start on that device.
  // It comes before anything else.
  void EarlierRun(const std::function<void()>& run);

  // The device's data folder, which outlives this start for the next. It comes before anything else.
  const std::filesystem::path& DataFolder();

  // Forgets the device and the server of the earlier runs.
  void ForgetEarlierRuns();

  // From launch as a new guest with that set-up: to the game scene's first frame, or on to the idle game screen.
  void SignIn(const sandbox::Setup& setup = {});
  void Enter(const sandbox::Setup& setup = {});

  // These wait until the target can be reached.
  void Tap(std::string_view target) { Drive().Tap(target); }
  void Hold(double seconds, std::string_view target) { Drive().Hold(seconds, target); }
  void Back() { Drive().Back(); }
  // Opens the side menu and taps an entry, given by its class.
  void OpenFromMenu(std::string_view entry);

  void Wait(double seconds) { Drive().Wait(seconds); }
  void WaitFor(std::string_view target);
  void WaitUntilGone(std::string_view target);
  void WaitForText(std::string_view target, std::string_view text);
  void WaitForIdle() { Drive().WaitForIdle(); }

  bool Sees(std::string_view target) { return !Sight::Find(target).empty(); }
  bool CanTap(std::string_view target) { return Sight::Reach(target).has_value(); }
  // The first text, or every text, at or below the target.
  std::string TextOf(std::string_view target);
  std::vector<std::string> TextsOf(std::string_view target);
  std::vector<std::string> Windows() { return Sight::Windows(); }
  // Those started since the last call.
  std::vector<std::string> Sounds() { return Drive().TakeSounds(); }

  // The first T in sight at the target.
  template <class T>
  T& View(std::string_view target = TypeName<T>()) {
    WaitFor(target);
    if (T* view = Sight::Find(target).front()->Get<T>()) return *view;
    throw std::runtime_error(std::string(target) + " is of another class");
  }

  // Fails the next request of that method. What the game logs about it is expected.
  void FailNext(int method, Fault fault = Fault::NoConnection);
  // Lets the errors that contain this text pass.
  void AllowErrors(std::string text) { m_AllowedErrors.push_back(std::move(text)); }
  // The parameters of every request of that method so far.
  std::vector<Json> Sent(int method);

  // Fails on a text that is cut off.
  void Shot(const std::string& name);

 private:
  std::unique_ptr<Driver> m_Driver;
  std::multimap<int, Fault> m_Faults;
  std::vector<std::string> m_AllowedErrors;
  std::filesystem::path m_SharedData;
};

}  // namespace orbit
