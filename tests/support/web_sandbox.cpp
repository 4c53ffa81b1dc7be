/*
 * Runs the sandbox behind an HTTP server on a thread of its own. The constructor binds a free port
 * first, because the sandbox's options carry the address, and returns once the server is running.
 * Requests then pass through Answer to the sandbox, until Stop ends the server and joins the
 * thread.
 */
#include "support/web_sandbox.h"

namespace orbit {

WebSandbox::WebSandbox(sandbox::Options options, bool isSlow) : m_IsSlow(isSlow) {
  options.BaseAddress = "http://127.0.0.1:" + std::to_string(m_Web.bind_to_any_port("127.0.0.1"));
  m_Sandbox = std::make_unique<sandbox::Sandbox>(std::move(options));
  const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
    Answer(request, response);
  };
  m_Web.Get(".*", answer).Post(".*", answer).set_tcp_nodelay(true).set_keep_alive_max_count(1);
  m_Serving = std::thread([this] { m_Web.listen_after_bind(); });
  while (!m_Web.is_running()) std::this_thread::yield();
}

void WebSandbox::Stop() {
  if (!m_Serving.joinable()) return;
  m_IsOver = true;
  m_Web.stop();
  m_Serving.join();
}

void WebSandbox::Answer(const httplib::Request& request, httplib::Response& response) {
  sandbox::Reply reply = m_Sandbox->Handle(request.method, request.target, request.body);
  response.status = reply.Status;
  const bool isPicture = request.path.starts_with("/cdn/") && request.path.ends_with(".png");
  if (!m_IsSlow || !isPicture || reply.Status != 200) return response.set_content(reply.Body, reply.ContentType);
  response.set_content_provider(reply.Body.size(), reply.ContentType,
                                [this, body = std::move(reply.Body)](size_t offset, size_t, httplib::DataSink& sink) {
                                  // Twenty waits of 50 ms make the second before each byte.
                                  // Waiting in short pieces lets a raised m_IsOver end the picture
                                  // within about 50 ms, so the join in Stop is not held up by it.
                                  for (int tick = 0; tick < 20 && !m_IsOver; ++tick) {
                                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                  }
                                  return !m_IsOver && sink.write(body.data() + offset, 1);
                                });
}

}  // namespace orbit
