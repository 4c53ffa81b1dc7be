/*
 * Gives a test a world in which time passes only inside Pass. Each frame advances the scheduler,
 * delivers replies, then runs posted work, starts, watchers and timers. The transport asks
 * m_Server for an answer as a request starts, but holds it until the next poll.
 */
#include "support/scripted_world.h"

#include "engine/core/scheduler.h"
#include "engine/io/files.h"
#include "engine/scene/stage.h"

namespace orbit {

class ScriptedWorld::Transport : public HttpTransport {
 public:
  explicit Transport(ScriptedWorld& world) : m_World(world) {}

  void Start(HttpRequest request, Promise<HttpResponse> reply) override {
    m_World.m_Requests.push_back(request);
    m_Pending.emplace_back(m_World.m_Server(request), reply);
  }
  void Poll() override {
    // Taking the list out first lets a reply start another request without disturbing this loop;
    // that one waits for the next poll.
    for (const auto& [response, reply] : std::exchange(m_Pending, {})) reply.Resolve(response);
  }
  bool IsIdle() const override { return m_Pending.empty(); }

 private:
  ScriptedWorld& m_World;
  std::vector<std::pair<HttpResponse, Promise<HttpResponse>>> m_Pending;
};

ScriptedWorld::ScriptedWorld() {
  std::string folder = testing::TempDir() + "reel-orbit-XXXXXX";
  m_Folder = mkdtemp(folder.data());
  Files::SetDataFolder(m_Folder);
  Http::SetTransport(std::make_shared<Transport>(*this));
}

ScriptedWorld::~ScriptedWorld() {
  EXPECT_THAT(m_Errors.Take(), testing::IsEmpty()) << "Errors were logged that the test did not take";
  Http::SetTransport(nullptr);
  Scheduler::ShutDown();
  std::filesystem::remove_all(m_Folder);
}

void ScriptedWorld::Pass(double seconds) {
  // Starting half a frame in keeps rounding errors from adding or dropping a frame: 0.1 runs one,
  // 0.3 runs three.
  for (double passed = 0.05; passed < seconds; passed += 0.1) {
    Scheduler::BeginFrame(0.1);
    Http::Poll();
    Scheduler::RunPosted();
    Stage::Instance().RunStarts();
    Scheduler::RunWatchers();
    Scheduler::RunTimers();
  }
}

void ScriptedWorld::Answer(std::string body) {
  m_Server = [body](auto&) { return HttpResponse{200, body}; };
}

}  // namespace orbit
