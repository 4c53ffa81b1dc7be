// bench [GROUP...]: prints the figures that the game's speed is held to. They mean something in a release build only.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "bench/bench.h"
#include "driver/sandbox_transport.h"

namespace orbit::bench {
namespace {

bool g_IsOverLimit = false;

// Built at first use, because Group objects in other files register while globals are still being
// initialised, in an order across files that the language leaves open.
std::map<std::string, std::function<void()>>& Groups() {
  static std::map<std::string, std::function<void()>> groups;
  return groups;
}

}  // namespace

bool PassesInOwnProcess(const std::function<void()>& measure) {
  // Text still buffered would be copied by fork and printed a second time by the child.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // A measurement may fork children of its own; each starts clean, so a limit exceeded earlier
    // does not count against it.
    g_IsOverLimit = false;
    measure();
    std::exit(g_IsOverLimit);
  }
  int status = 0;
  // A crash, an uncaught exception or a figure over its limit leaves a non-zero status.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

double ResidentMiB() {
  long total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1048576.0;
}

Group::Group(std::string name, std::function<void()> measure) { Groups().emplace(std::move(name), std::move(measure)); }

double BestSeconds(int runs, const std::function<void()>& function) {
  double best = INFINITY;
  for (int run = 0; run < runs; ++run) best = std::min(best, Seconds(function));
  return best;
}

double Seconds(const std::function<void()>& function) {
  const double start = CpuSeconds();
  function();
  return CpuSeconds() - start;
}

std::vector<std::vector<double>> TakingTurns(int rounds, const std::vector<Measurement>& measurements) {
  std::vector<std::vector<double>> seconds(rounds, std::vector<double>(measurements.size()));
  for (int round = 0; round < rounds; ++round) {
    for (size_t turn = 0; turn < measurements.size(); ++turn) {
      // With three measurements, round 0 runs 0, 1, 2 and round 1 runs 2, 1, 0; each time is
      // stored under its measurement's own index.
      const size_t which = round % 2 == 0 ? turn : measurements.size() - 1 - turn;
      seconds[round][which] = measurements[which]();
    }
  }
  return seconds;
}

// The list must not be empty. For an even count, the largest value before the middle is the other
// middle one: 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
double Median(std::vector<double> values) {
  const auto middle = values.begin() + values.size() / 2;
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2 == 1) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

void Print(std::string_view name, double value, double limit) {
  fmt::print("{} {:.4g}\n", name, value);
  // A NaN fails this comparison, so it counts as over the limit.
  if (value <= limit) return;
  fmt::print(stderr, "bench: {} is over its limit of {}\n", name, limit);
  g_IsOverLimit = true;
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
    // Unlike &&, this runs the remaining groups even after one has failed.
    passed &= PassesInOwnProcess(measure);
  }
  return passed ? 0 : 1;
}
