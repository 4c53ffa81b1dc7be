// The test binary's entry. Managers live for the process, so a run of several tests runs each in a process of its
// own, as ctest does, and gives the verdicts that ctest gives. One selected test runs here, in this process.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Child {
  pid_t Pid = 0;
  std::string Name;
  FILE* Output = nullptr;
  Clock::time_point Start;
};

struct Process {
  pid_t Pid;
  FILE* Output;  // What it writes, to be read once it has ended.
};

// Starts this program again with the arguments given, or exits.
Process RunSelf(std::vector<std::string> arguments, bool keepErrors) {
  FILE* output = tmpfile();
  if (!output) {
    perror("tmpfile");
    std::exit(2);
  }
  // Only that process writes into it.
  fcntl(fileno(output), F_SETFD, FD_CLOEXEC);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) {
    perror("fork");
    std::exit(2);
  }
  if (pid == 0) {
    dup2(fileno(output), STDOUT_FILENO);
    if (!keepErrors) dup2(fileno(output), STDERR_FILENO);
    // The parent has already taken its shard of the tests.
    unsetenv("GTEST_SHARD_INDEX");
    unsetenv("GTEST_TOTAL_SHARDS");
    execv("/proc/self/exe", argv.data());
    perror("execv");
    _exit(127);
  }
  return {pid, output};
}

// The names of the tests that the flags choose, as the test binary lists them.
std::vector<std::string> ChosenTests(std::vector<std::string> given) {
  given.push_back("--gtest_list_tests");
  const auto [pid, output] = RunSelf(given, true);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "Listing the tests failed\n");
    std::exit(2);
  }
  std::rewind(output);
  std::vector<std::string> names;
  std::string suite;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, output)) {
    std::string line = buffer;
    line = line.substr(0, line.find_first_of("#\n"));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    if (line[0] != ' ') {
      suite = line;
      continue;
    }
    const std::string name = line.substr(line.find_first_not_of(' '));
    // Disabled tests are listed too, but run only when asked for.
    const bool disabled = suite.starts_with("DISABLED_") || suite.find("/DISABLED_") != std::string::npos ||
                          name.starts_with("DISABLED_");
    if (!disabled || GTEST_FLAG_GET(also_run_disabled_tests)) names.push_back(suite + name);
  }
  std::fclose(output);
  return names;
}

// Runs one test in a new process of this program, its output kept until it ends.
Child Start(std::vector<std::string> flags, const std::string& name) {
  flags.push_back("--gtest_filter=" + name);
  const Clock::time_point start = Clock::now();
  const auto [pid, output] = RunSelf(flags, false);
  return {.Pid = pid, .Name = name, .Output = output, .Start = start};
}

std::string Verdict(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

void Print(FILE* output) {
  std::rewind(output);
  char buffer[1 << 14];
  for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, output)) > 0;) std::fwrite(buffer, 1, read, stdout);
  std::fclose(output);
}

int Jobs() {
  if (const char* jobs = std::getenv("ORBIT_TEST_JOBS")) return std::max(1, std::atoi(jobs));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

int RunEachAlone(const std::vector<std::string>& flags, const std::vector<std::string>& names) {
  const int jobs = Jobs();
  std::printf("[==========] Running %zu tests, each in a process of its own, %d at a time.\n", names.size(), jobs);
  std::fflush(stdout);
  const Clock::time_point start = Clock::now();
  std::map<pid_t, Child> running;
  std::vector<std::string> failed;
  size_t next = 0;
  while (next < names.size() || !running.empty()) {
    while (next < names.size() && std::ssize(running) < jobs) {
      Child child = Start(flags, names[next++]);
      running.emplace(child.Pid, std::move(child));
    }
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid < 0) {
      perror("waitpid");
      return 2;
    }
    const auto found = running.find(pid);
    if (found == running.end()) continue;
    Child child = std::move(found->second);
    running.erase(found);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.Start).count();
    const std::string verdict = Verdict(status);
    if (verdict.empty()) {
      std::fclose(child.Output);
      std::printf("[       OK ] %s (%lld ms)\n", child.Name.c_str(), static_cast<long long>(ms));
    } else {
      // A failure shows all that its process wrote, which says why.
      Print(child.Output);
      std::printf("[  FAILED  ] %s: %s (%lld ms)\n", child.Name.c_str(), verdict.c_str(), static_cast<long long>(ms));
      failed.push_back(child.Name);
    }
    std::fflush(stdout);
  }
  const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
  std::printf("[==========] %zu tests ran. (%lld ms total)\n", names.size(), static_cast<long long>(total));
  std::printf("[  PASSED  ] %zu tests.\n", names.size() - failed.size());
  if (!failed.empty()) {
    std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  }
  return failed.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> given(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::vector<std::string> names = ChosenTests(given);
  if (names.size() <= 1) return RUN_ALL_TESTS();
  // The flags as given, less the filter, which each process gets for its own test.
  std::vector<std::string> flags;
  for (const std::string& flag : given) {
    if (!flag.starts_with("--gtest_filter")) flags.push_back(flag);
  }
  return RunEachAlone(flags, names);
}
