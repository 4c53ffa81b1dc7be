// The fixture of the models' tests: a server that says what the test tells it to, a virtual clock and a player.
#pragma once

#include <gmock/gmock.h>
#include <deque>

#include "data/asset_data_manager.h"
#include "engine/core/scheduler.h"
#include "engine/io/http.h"
#include "network/network_exception.h"
#include "network/network_manager.h"
#include "slot/model/reward.h"
#include "slot/model/user_manager.h"
#include "support/logged_errors.h"

namespace orbit {

class ModelTest : public testing::Test {
 protected:
  static constexpr int64_t kStart = 1'000'000;

  ModelTest() {
    Scheduler::SetWallClock([this] { return m_Now; });
    Http::SetTransport(m_Server);
    NetworkManager::Instance().SetUrl("http://game.test/");
    Load<LevelData>(R"([
      {"level": 1, "default_coins": 1000, "max_shields": 3, "max_spins": 100, "charge_spins": 5},
      {"level": 2, "default_coins": 2000, "max_shields": 4, "max_spins": 100, "charge_spins": 5},
      {"level": 5, "default_coins": 5000000000, "max_shields": 5, "max_spins": 200, "charge_spins": 5}])");
  }
  // The clock reads this fixture, which the next test in the same process no longer has.
  ~ModelTest() override { Scheduler::SetWallClock(nullptr); }
  // An error that the test did not take fails it.
  void TearDown() override { EXPECT_THAT(m_Errors.Take(), testing::IsEmpty()); }

  template <class T>
  static void Load(std::string_view rows) {
    AssetDataManager::LoadJson<T>(rows);
  }

  static UserManager& User() { return UserManager::Instance(); }
  static void SignIn(int level, int spin = 0, int userId = 7) {
    User().Set(Json{{"user", {{"uno", userId}, {"level", level}, {"spin", spin}}}}, true);
  }

  // Queues a whole reply, or only its result. A request that finds nothing queued gets no connection.
  void Reply(std::string_view reply) { m_Server->Replies.emplace_back(reply); }
  void Result(std::string_view result) { Reply(fmt::format(R"({{"result": {}}})", result)); }
  // Each request as its method and its parameters: `1202 {"ppid":1}`.
  std::vector<std::string> TakeRequests() { return std::exchange(m_Server->Requests, {}); }

  void Frame(double seconds = 0) {
    m_Now += seconds;
    Scheduler::BeginFrame(seconds);
    Http::Poll();
    Scheduler::RunPosted();
    Scheduler::RunWatchers();
    Scheduler::RunTimers();
  }
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) Frame(1);
  }
  // Gives the task's result, or throws its failure.
  template <class T>
  T Finish(Task<T> task) {
    for (int frame = 0; frame < 100 && !task.IsEnded(); ++frame) Frame();
    if (!task.IsEnded()) ADD_FAILURE() << "The task never ended";
    return task.Result();
  }

  static std::vector<int64_t> Amounts(const RewardList& rewards) {
    std::vector<int64_t> amounts;
    for (const auto& reward : rewards) amounts.push_back(reward->Amount());
    return amounts;
  }

  Owner m_Owner;
  LoggedErrors m_Errors;

 private:
  struct Server : HttpTransport {
    void Start(HttpRequest request, Promise<HttpResponse> reply) override {
      const Json envelope = Json::parse(request.Body);
      Requests.push_back(envelope["method"].dump() + " " + envelope["params"].dump());
      Waiting.push_back(std::move(reply));
    }
    void Poll() override {
      for (const auto& waiting : std::exchange(Waiting, {})) {
        if (Replies.empty()) {
          waiting.Resolve({.Error = "No connection"});
          continue;
        }
        const HttpResponse response{.Status = 200, .Body = Replies.front()};
        Replies.pop_front();
        waiting.Resolve(response);
      }
    }
    bool IsIdle() const override { return Waiting.empty(); }

    std::deque<std::string> Replies;
    std::vector<std::string> Requests;
    std::vector<Promise<HttpResponse>> Waiting;
  };

  std::shared_ptr<Server> m_Server = std::make_shared<Server>();
  double m_Now = kStart;
};

}  // namespace orbit
