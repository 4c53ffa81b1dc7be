#include "engine/io/http.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/io/address.h"

namespace orbit::Http {
namespace {

// Never destroyed: at exit there is no queue left to tell its waiters that they were abandoned.
std::shared_ptr<HttpTransport>& Transport() {
  static auto& transport = *new std::shared_ptr<HttpTransport>;
  return transport;
}

}  // namespace

void SetTransport(std::shared_ptr<HttpTransport> transport) { Transport() = std::move(transport); }

void Poll() {
  if (const std::shared_ptr<HttpTransport> transport = Transport()) transport->Poll();
}

Task<HttpResponse> Send(HttpRequest request) {
  if (!Transport() || !HasScheme(request.Url, {"http://", "https://"})) {
    co_await NextFrame();
    co_return HttpResponse{.Error = Transport() ? "Only http and https addresses are fetched" : "There is no network"};
  }
  // The transport alone keeps the promise, so that dropping the transport ends this wait.
  Task<HttpResponse> exchange = [&] {
    Promise<HttpResponse> reply;
    const Task<HttpResponse> task = reply.GetTask();
    Transport()->Start(std::move(request), std::move(reply));
    return task;
  }();
  HttpResponse response = co_await std::move(exchange);
  if (response.Succeeded() && response.Status / 100 != 2) response.Error = fmt::format("HTTP {}", response.Status);
  co_return response;
}

}  // namespace orbit::Http
