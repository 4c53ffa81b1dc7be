// bench [GROUP...]: prints the figures that the game's speed is held to. They mean something in a release build only.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <set>

#include "bench/bench.h"

namespace orbit::bench {
namespace {

bool g_IsOverLimit = false;

std::map<std::string, std::function<void()>>& Groups() {
  static std::map<std::string, std::function<void()>> groups;
  return groups;
}

double CpuSeconds() {
  timespec time;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec + time.tv_nsec * 1e-9;
}

// Managers live for the process, so no group is to see what another has left behind.
bool PassesInOwnProcess(const std::function<void()>& measure) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    measure();
    std::exit(g_IsOverLimit);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Group::Group(std::string name, std::function<void()> measure) { Groups().emplace(std::move(name), std::move(measure)); }

double BestSeconds(int runs, const std::function<void()>& function) {
  double best = INFINITY;
  for (int run = 0; run < runs; ++run) {
    const double start = CpuSeconds();
    function();
    best = std::min(best, CpuSeconds() - start);
  }
  return best;
}

void Print(std::string_view figure, double value, std::string_view unit) {
  fmt::print("  {:<60}{:>10.2f} {}\n", figure, value, unit);
}

void Print(std::string_view figure, double value, std::string_view unit, double limit) {
  g_IsOverLimit |= value > limit;
  Print(figure, value, fmt::format("{}  ({} {})", unit, value > limit ? "OVER" : "at most", limit));
}

}  // namespace orbit::bench

int main(int argc, char** argv) {
  using namespace orbit::bench;
  const std::set<std::string> wanted(argv + 1, argv + argc);
  for (const std::string& name : wanted) {
    if (Groups().contains(name)) continue;
    fmt::print(stderr, "bench: there is no group {}\n", name);
    return 2;
  }
  bool passed = true;
  for (const auto& [name, measure] : Groups()) {
    if (!wanted.empty() && !wanted.contains(name)) continue;
    fmt::print("{}\n", name);
    passed &= PassesInOwnProcess(measure);
  }
  return passed ? 0 : 1;
}
