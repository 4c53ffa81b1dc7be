#include <httplib.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <thread>

#include "sandbox/sandbox.h"

namespace {

constexpr auto kLoopback = "127.0.0.1";
constexpr size_t kLargestRequest = 64 * 1024;

// A picture under /cdn/: a face or the bundle's art.
bool IsPicture(const httplib::Request& request) {
  return request.path.starts_with("/cdn/") && request.path.ends_with(".png");
}

// Sends the body a byte a second, as a poor link would.
void Trickle(httplib::Response& response, const sandbox::Reply& reply) {
  response.set_content_provider(reply.Body.size(), reply.ContentType,
                                [body = reply.Body](size_t offset, size_t, httplib::DataSink& sink) {
                                  std::this_thread::sleep_for(std::chrono::seconds(1));
                                  return sink.write(body.data() + offset, 1);
                                });
}

int Serve(int port, sandbox::Options options, bool isSlow) {
  httplib::Server server;
  server.set_payload_max_length(kLargestRequest);
  server.set_tcp_nodelay(true);
  // A connection that is kept open holds one of the few worker threads, and others would wait for seconds.
  server.set_keep_alive_max_count(1);
  // The library's default would let a second sandbox share the port and take half of the requests.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  if (port == 0) {
    port = server.bind_to_any_port(kLoopback);
  } else if (!server.bind_to_port(kLoopback, port)) {
    port = -1;
  }
  if (port < 0) throw std::runtime_error("cannot listen on that port");

  options.BaseAddress = std::string("http://") + kLoopback + ":" + std::to_string(port);
  sandbox::Sandbox sandbox(options);
  const auto answer = [&](const httplib::Request& request, httplib::Response& response) {
    const sandbox::Reply reply = sandbox.Handle(request.method, request.target, request.body);
    response.status = reply.Status;
    if (isSlow && reply.Status == 200 && IsPicture(request)) return Trickle(response, reply);
    response.set_content(reply.Body, reply.ContentType.c_str());
  };
  server.Get(".*", answer).Post(".*", answer);
  std::cout << "listening on " << options.BaseAddress << std::endl;
  return server.listen_after_bind() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) try {
  int port = 0;
  bool isSlow = false;
  sandbox::Options options{.Seed = std::random_device()()};
  options.ContentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets/server";

  CLI::App flags("A local server and content to play Reel Orbit against");
  flags.add_option("--port", port, "Port on loopback; 0 picks a free one")->check(CLI::Range(0, 65535));
  flags.add_option("--data", options.DataFolder, "Folder that keeps the players")->required();
  flags.add_option("--seed", options.Seed, "Seed of the luck of new players");
  flags.add_flag("--slow-pictures", isSlow, "Send the faces and the art under /cdn/ a byte a second");
  CLI11_PARSE(flags, argc, argv);
  return Serve(port, options, isSlow);
} catch (const std::exception& error) {
  std::cerr << "sandbox: " << error.what() << '\n';
  return 1;
}
