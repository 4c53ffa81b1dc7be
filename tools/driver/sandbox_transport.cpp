/*
 * Answers the game's requests by calling the sandbox directly and hands the replies over later on
 * the game's clock. Start works out the answer at once and queues it with the moment it is due;
 * Poll resolves what has come due. The server's state thus changes when a request starts, while
 * the game learns of it only after the latency. The hooks may replace an answer with a fault or
 * rewrite it on the way.
 */
#include "driver/sandbox_transport.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/time.h"

namespace orbit {
namespace {

constexpr double kUsualLatency = 0.03;

HttpResponse Response(int status, std::string body) {
  return {status, std::move(body), status == 200 ? "" : fmt::format("HTTP {}", status)};
}

}  // namespace

// Counts this thread's work alone, so time spent asleep or on other threads stays out.
double CpuSeconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

void SandboxTransport::Start(HttpRequest request, Promise<HttpResponse> reply) {
  Exchange exchange{request.Url};
  if (request.Method == "POST") {
    // Only a POST carries a command; other requests keep Method 0, by which the hooks tell content
    // from commands.
    const Json envelope = Json::parse(request.Body);
    exchange.Method = envelope.at("method");
    exchange.Params = envelope.at("params");
  }
  // Polls for push messages are neither recorded nor broken, though Latency and RewritesText do
  // apply to them.
  const bool isPush = request.Url.find("/push?") != std::string::npos;
  if (!isPush) m_History.push_back(exchange);
  const std::optional<Fault> fault = Breaks && !isPush ? Breaks(exchange) : std::nullopt;
  // A timeout is delivered after the request's own limit, whatever Latency would say.
  const double latency = fault == Fault::Timeout ? request.Timeout : Latency ? Latency(exchange) : kUsualLatency;
  m_Pending.push_back({Time::Now() + latency, Answer(request, exchange, fault), std::move(reply)});
}

HttpResponse SandboxTransport::Answer(const HttpRequest& request, const Exchange& exchange,
                                      std::optional<Fault> fault) {
  if (fault) {
    switch (*fault) {
      case Fault::NoConnection: return {.Error = "No connection"};
      case Fault::Timeout: return {.Error = "Timed out"};
      case Fault::ServerError: return Response(500, "");
      case Fault::NotFound: return Response(404, "Not found\n");
      case Fault::NotJson: return Response(200, "<html>Bad gateway</html>");
      case Fault::ErrorReply: return Response(200, R"({"error":{"code":10500}})");
      case Fault::EmptyResult: return Response(200, R"({"result":{}})");
      // Goes on to the server, which carries out the command; the reply is then dropped below. The
      // other faults return before the server hears of the request.
      case Fault::ReplyLost: break;
    }
  }
  const double start = CpuSeconds();
  sandbox::Reply reply = m_Server.Handle(request.Method, request.Url, request.Body);
  m_ServerSeconds += CpuSeconds() - start;
  if (fault) return {.Error = "Connection reset"};
  if (Rewrites && exchange.Method != 0) {
    Json body = Json::parse(reply.Body);
    Rewrites(exchange, body);
    reply.Body = body.dump();
  }
  if (RewritesContent && exchange.Method == 0 && reply.Status == 200) {
    // Parsed without exceptions, so content that is not JSON passes through unchanged.
    Json file = Json::parse(reply.Body, nullptr, false);
    if (!file.is_discarded()) {
      RewritesContent(exchange, file);
      reply.Body = file.dump();
    }
  }
  if (RewritesText) RewritesText(exchange, reply.Body);
  // As the network's transport stops reading there.
  if (reply.Body.size() > request.MaxBytes) {
    return {.Status = reply.Status, .Error = "The answer is too large", .IsTooLarge = true};
  }
  return Response(reply.Status, std::move(reply.Body));
}

void SandboxTransport::Poll() {
  // Due replies move to a list of their own before any is resolved, so requests that a reply sets
  // off can join m_Pending without disturbing either walk.
  std::list<Pending> due;
  for (auto next = m_Pending.begin(); next != m_Pending.end();) {
    // The iterator steps on first, because after the splice this element belongs to the other
    // list.
    const auto each = next++;
    if (each->Due <= Time::Now()) due.splice(due.end(), m_Pending, each);
  }
  for (Pending& each : due) each.Reply.Resolve(std::move(each.Response));
}

}  // namespace orbit
