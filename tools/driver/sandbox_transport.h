// Carries the game's HTTP to a sandbox in the same process, on the game's own clock, and breaks it on request.
#pragma once

#include <list>
#include <optional>

#include "engine/core/json.h"
#include "engine/io/http.h"
#include "sandbox/sandbox.h"

namespace orbit {

// The processor time that this thread has used.
double CpuSeconds();

// The first seven are what a command may meet; a missing file is for content.
enum class Fault { NoConnection, Timeout, ServerError, NotJson, ErrorReply, EmptyResult, ReplyLost, NotFound };

class SandboxTransport : public HttpTransport {
 public:
  struct Exchange {
    std::string Url;
    int Method = 0;  // The command's number; 0 for content.
    Json Params;
  };

  explicit SandboxTransport(sandbox::Sandbox& server, double startUpSeconds = 0)
      : m_Server(server), m_ServerSeconds(startUpSeconds) {}

  void Start(HttpRequest request, Promise<HttpResponse> reply) override;
  void Poll() override;
  bool IsIdle() const override { return m_Pending.empty(); }

  // Every request so far, but for the polling of push messages.
  const std::vector<Exchange>& History() const { return m_History; }
  void ClearHistory() { m_History.clear(); }
  // The time that the sandbox has taken to answer, which is not the game's.
  double ServerSeconds() const { return m_ServerSeconds; }

  // Each is asked as a request starts.
  std::function<std::optional<Fault>(const Exchange&)> Breaks;
  std::function<double(const Exchange&)> Latency;
  // May change a command's reply on its way back.
  std::function<void(const Exchange&, Json& reply)> Rewrites;
  // May change a file of content that is JSON, such as a table, on its way back.
  std::function<void(const Exchange&, Json& file)> RewritesContent;
  // May change the bytes of any answer, push messages included, after the two above.
  std::function<void(const Exchange&, std::string& body)> RewritesText;

 private:
  struct Pending {
    double Due;
    HttpResponse Response;
    Promise<HttpResponse> Reply;
  };

  HttpResponse Answer(const HttpRequest& request, const Exchange& exchange, std::optional<Fault> fault);

  sandbox::Sandbox& m_Server;
  std::list<Pending> m_Pending;
  std::vector<Exchange> m_History;
  double m_ServerSeconds = 0;
};

}  // namespace orbit
