// HTTP requests, over a transport that the engine is given at start and polls once per frame.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace orbit {

// The most that a reply to a command or a push answer may hold: many times the largest that a real one reaches, and
// small enough that reading the worst text of that size into a JSON value stays within a few hundred MiB.
inline constexpr size_t kLargestReply = 4 << 20;

// Which connections an exchange may take. Files go a few at a time to each host, so that dozens of them asked for at
// once do not overflow a small server's queue; those that the game waits for before it goes on have connections of
// their own, so that they never queue behind files that are shown when they come. A command goes out at once, on
// connections of its own, whatever is downloading, so that its time-out counts from when it is asked.
enum class HttpKind {
  Download,  // A file that may be large or slow, and is shown when it comes: art, a picture.
  Awaited,   // A file that the game waits for before it goes on: a data table.
  Command,   // A short exchange that someone is waiting on.
};

struct HttpRequest {
  std::string Method = "GET";
  std::string Url;
  std::vector<std::pair<std::string, std::string>> Headers;
  std::string Body;
  double Timeout = 60;  // Seconds for the whole exchange.
  size_t MaxBytes = 64 << 20;
  HttpKind Kind = HttpKind::Download;
};

struct HttpResponse {
  int Status = 0;  // 0 when no answer came.
  std::string Body;
  std::string Error;        // Why it failed, which includes a status outside 200 to 299.
  bool IsTooLarge = false;  // The answer went past MaxBytes, and was read no further.

  bool Succeeded() const { return Error.empty(); }
  // The server was heard and will not serve this address as it stands: a status from 400 to 499, but for a time-out
  // (408) or a request to slow down (429), which a later try may get past.
  bool IsRefused() const { return Status >= 400 && Status < 500 && Status != 408 && Status != 429; }
  // The server was heard and is busy for a moment: a status from 500 to 599, a time-out (408) or a request to slow
  // down (429).
  bool IsBusy() const { return (Status >= 500 && Status < 600) || Status == 408 || Status == 429; }
};

// An exchange that brought back nothing usable: no connection, a time-out, an error status, or a body that is not what
// was asked for. Whoever shows it to the player tells of the network; anything else was heard and could not be used.
class HttpError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // Starts the exchange. `reply` is resolved inside a later Poll, never inside this call.
  virtual void Start(HttpRequest request, Promise<HttpResponse> reply) = 0;
  virtual void Poll() = 0;
  virtual bool IsIdle() const = 0;
};

namespace Http {

// The real network: certificates are verified, and redirects lead only to http and https.
std::shared_ptr<HttpTransport> NetworkTransport();

void SetTransport(std::shared_ptr<HttpTransport> transport);
void Poll();

// The task itself never fails: look at the response. Only http and https addresses are fetched.
Task<HttpResponse> Send(HttpRequest request);

}  // namespace Http
}  // namespace orbit
