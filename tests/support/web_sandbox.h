// A sandbox served over real HTTP on loopback, for the journeys that go through the real network.
#pragma once

#include <httplib.h>

#include <atomic>
#include <memory>
#include <thread>

#include "sandbox/sandbox.h"

namespace orbit {

class WebSandbox {
 public:
  // With `isSlow`, every picture under /cdn/, the faces and the art, comes a byte a second, as over a poor link, until
  // the server stops.
  explicit WebSandbox(sandbox::Options options, bool isSlow = false);
  WebSandbox(const WebSandbox&) = delete;
  ~WebSandbox() { Stop(); }

  sandbox::Sandbox& Server() { return *m_Sandbox; }
  void Stop();

 private:
  void Answer(const httplib::Request& request, httplib::Response& response);

  httplib::Server m_Web;
  std::unique_ptr<sandbox::Sandbox> m_Sandbox;
  bool m_IsSlow;
  std::atomic<bool> m_IsOver = false;
  std::thread m_Serving;
};

}  // namespace orbit
