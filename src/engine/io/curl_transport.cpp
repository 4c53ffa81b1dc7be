#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/io/http.h"

namespace orbit {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 20;
// Each frame reads only so many buffers, so their size bounds the speed of a download.
constexpr long kBufferBytes = 256 << 10;

// One request and what has arrived of its answer.
class Exchange {
 public:
  Exchange(HttpRequest request, Promise<HttpResponse> reply)
      : m_Request(std::move(request)), m_Reply(std::move(reply)) {
    if (!m_Handle) throw std::bad_alloc();
    for (const auto& [name, value] : m_Request.Headers) AddHeader(name + ": " + value);
    AddHeader("Expect:");
    Set(CURLOPT_HTTPHEADER, m_Headers);
    Set(CURLOPT_URL, m_Request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, m_Request.Url.starts_with("https") ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_TIMEOUT_MS, std::max(static_cast<long>(m_Request.Timeout * 1000), 1L));
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Set(CURLOPT_BUFFERSIZE, kBufferBytes);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    // A proxy's loopback is not this machine's.
    if (m_Request.Url.starts_with("http://127.0.0.1:")) Set(CURLOPT_PROXY, "");
    if (m_Request.Method == "POST") {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.Body.size()));
      Set(CURLOPT_POSTFIELDS, m_Request.Body.data());
    }
  }
  Exchange(const Exchange&) = delete;
  ~Exchange() {
    curl_easy_cleanup(m_Handle);
    curl_slist_free_all(m_Headers);
  }

  CURL* Handle() const { return m_Handle; }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.Status = static_cast<int>(status)};
    if (result == CURLE_OK) {
      response.Body = std::move(m_Body);
    } else {
      response.IsTooLarge = result == CURLE_WRITE_ERROR;
      response.Error = response.IsTooLarge ? "The answer is too large" : curl_easy_strerror(result);
    }
    m_Reply.Resolve(std::move(response));
  }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(m_Handle, option, value);
  }

  void AddHeader(const std::string& line) { m_Headers = curl_slist_append(m_Headers, line.c_str()); }

  static size_t Receive(char* bytes, size_t, size_t count, void* exchange) {
    Exchange& self = *static_cast<Exchange*>(exchange);
    if (self.m_Body.size() + count > self.m_Request.MaxBytes) return 0;
    self.m_Body.append(bytes, count);
    return count;
  }

  HttpRequest m_Request;
  Promise<HttpResponse> m_Reply;
  CURL* m_Handle = curl_easy_init();
  curl_slist* m_Headers = nullptr;
  std::string m_Body;
};

// Exchanges that share connections: one multi handle, and what it runs.
class Pool {
 public:
  // No limit on the connections to a host when it is 0.
  explicit Pool(long hostConnections) {
    if (!m_Multi) throw std::runtime_error("Cannot start the HTTP client");
    curl_multi_setopt(m_Multi, CURLMOPT_MAX_HOST_CONNECTIONS, hostConnections);
  }
  Pool(const Pool&) = delete;
  ~Pool() {
    for (const auto& [handle, exchange] : m_Exchanges) curl_multi_remove_handle(m_Multi, handle);
    m_Exchanges.clear();
    curl_multi_cleanup(m_Multi);
  }

  void Start(HttpRequest request, Promise<HttpResponse> reply) {
    auto exchange = std::make_unique<Exchange>(std::move(request), std::move(reply));
    CURL* handle = exchange->Handle();
    m_Exchanges.emplace(handle, std::move(exchange));
    curl_multi_add_handle(m_Multi, handle);
  }

  void Poll() {
    if (IsIdle()) return;
    int count = 0;
    curl_multi_perform(m_Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) {
      const CURLcode result = message->data.result;
      const auto finished = m_Exchanges.extract(message->easy_handle);
      curl_multi_remove_handle(m_Multi, finished.key());
      finished.mapped()->Finish(result);
    }
  }

  bool IsIdle() const { return m_Exchanges.empty(); }

 private:
  CURLM* m_Multi = curl_multi_init();
  std::map<CURL*, std::unique_ptr<Exchange>> m_Exchanges;
};

// Curl's own state, for as long as the pools live.
class Library {
 public:
  Library() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start the HTTP client");
  }
  Library(const Library&) = delete;
  ~Library() { curl_global_cleanup(); }
};

// Each kind of exchange has a pool of its own, so that neither a command nor a file that the game waits for ever waits
// for a connection that a slow picture holds. Within its pool, a file that finds its host's connections taken waits
// for one of them.
class CurlTransport : public HttpTransport {
 public:
  void Start(HttpRequest request, Promise<HttpResponse> reply) override {
    PoolOf(request.Kind).Start(std::move(request), std::move(reply));
  }

  void Poll() override {
    m_Commands.Poll();
    m_Awaited.Poll();
    m_Downloads.Poll();
  }

  bool IsIdle() const override { return m_Commands.IsIdle() && m_Awaited.IsIdle() && m_Downloads.IsIdle(); }

 private:
  // Dozens of files are asked for at once; a connection for each would overflow a small server's queue.
  static constexpr long kDownloadsPerHost = 5;

  Pool& PoolOf(HttpKind kind) {
    switch (kind) {
      case HttpKind::Command: return m_Commands;
      case HttpKind::Awaited: return m_Awaited;
      case HttpKind::Download: break;
    }
    return m_Downloads;
  }

  Library m_Library;
  Pool m_Downloads{kDownloadsPerHost};
  Pool m_Awaited{kDownloadsPerHost};
  Pool m_Commands{0};
};

}  // namespace

std::shared_ptr<HttpTransport> Http::NetworkTransport() { return std::make_shared<CurlTransport>(); }

}  // namespace orbit
