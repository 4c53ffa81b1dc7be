/*
 * Plays a test's game session through one Driver, which Drive() makes on first use. Whatever
 * reaches for the driver or the server creates it, so options, the data folder and earlier runs
 * must be settled before that. FailNext queues faults, the network hook set in Drive() takes them
 * out one by one, and TearDown fails the test on faults left over and on logged errors that were
 * not allowed.
 */
#include "support/journey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/services/own_words.h"
#include "engine/core/log.h"

namespace orbit {
namespace {

// Added to the start time after each earlier run, so a test with two of them starts its own game
// 1200 later.
constexpr int64_t kTimeBetweenRuns = 600;

int CountFailures() {
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int part = 0; part < result.total_part_count(); ++part) failures += result.GetTestPartResult(part).failed();
  return failures;
}

// A part of what the game logs about each fault. An empty result is missed by whatever first reads it.
std::string LogOf(Fault fault) {
  switch (fault) {
    case Fault::NoConnection: return "No connection";
    case Fault::Timeout: return "Timed out";
    case Fault::ServerError: return "HTTP 500";
    case Fault::NotFound: return "HTTP 404";
    case Fault::ErrorReply: return "10500";
    case Fault::ReplyLost: return "Connection reset";
    case Fault::NotJson: return "is not a JSON object";
    case Fault::EmptyResult: break;
  }
  return "";
}

}  // namespace

Journey::Journey() {
  // A partial value changes only what it gives: "540" sets the width and leaves the height at its
  // default.
  if (const char* size = std::getenv("ORBIT_SIZE")) std::sscanf(size, "%dx%d", &m_Options.Size.x, &m_Options.Size.y);
}

Journey::~Journey() {
  // The driver goes first, so that no game is still running on the folder when it is deleted.
  m_Driver.reset();
  ForgetEarlierRuns();
}

void Journey::ForgetEarlierRuns() {
  // The path is emptied as it is handed over, so a later DataFolder() call makes a new folder
  // instead of returning the deleted one.
  if (!m_SharedData.empty()) std::filesystem::remove_all(std::exchange(m_SharedData, {}));
  m_Options.Data.clear();
}

void Journey::TearDown() {
  if (!m_Driver) return;
  std::vector<std::string> errors = m_Driver->TakeErrors();
  for (const std::string& allowed : m_AllowedErrors) {
    // An allowed text may stand anywhere in an error, and it lets every error that contains it
    // pass, not just the first.
    std::erase_if(errors, [&](const std::string& error) { return error.find(allowed) != error.npos; });
  }
  EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged";
  EXPECT_THAT(m_Faults, testing::IsEmpty()) << "A request that was to fail was never sent";
}

Driver& Journey::Drive() {
  if (m_Driver) return *m_Driver;
  // Must be set before the calls to Server() below: they come back through Drive() and would
  // otherwise build drivers without end.
  m_Driver = std::make_unique<Driver>(m_Options);
  // With an entry set, rivals and events stay as the server has them, and FailNext has no hook to
  // act through.
  if (!m_Options.Entry.empty()) return *m_Driver;

  Server().SetRivalsActive(false);
  // The bound is inclusive. A kind numbered above RandomPackage would not be switched off, so it
  // must follow the enum.
  for (int kind = 1; kind <= static_cast<int>(sandbox::EventKind::RandomPackage); ++kind) {
    Server().SetEventEnabled(static_cast<sandbox::EventKind>(kind), false);
  }
  m_Driver->Network().Breaks = [this](const SandboxTransport::Exchange& exchange) -> std::optional<Fault> {
    // Equal keys keep their order of insertion, so faults of one method come up in the order of
    // the FailNext calls. After Timeout and then ServerError for 9001, the first 9001 times out,
    // the second gets HTTP 500 and the third goes through.
    const auto fault = m_Faults.lower_bound(exchange.Method);
    if (fault == m_Faults.end() || fault->first != exchange.Method) return std::nullopt;
    return m_Faults.extract(fault).mapped();
  };
  return *m_Driver;
}

void Journey::EnableEvents(std::initializer_list<sandbox::EventKind> kinds) {
  for (const sandbox::EventKind kind : kinds) Server().SetEventEnabled(kind, true);
}

void Journey::LeaveOutTheClientsTexts() {
  std::vector<std::string> ids;
  for (const OwnWords::Words& words : OwnWords::ClientTexts()) ids.emplace_back(words.Id);
  Server().LeaveOutTexts(std::move(ids));
}

const std::filesystem::path& Journey::DataFolder() {
  if (m_SharedData.empty()) {
    // The driver is built from m_Options, so a folder chosen later would come too late. Once
    // chosen, the folder can be asked for at any time.
    if (m_Driver) throw std::logic_error("The data folder comes before anything else");
    m_Options.Data = m_SharedData = MakeTemporaryFolder();
  }
  return m_SharedData;
}

void Journey::EarlierRun(const std::function<void()>& run) {
  if (m_Driver) throw std::logic_error("An earlier run comes before anything else");
  // Made before the fork, so that both processes know the same path. A folder made in the child
  // would be unknown to this process.
  DataFolder();
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  // Only the run's own failures count, not those that this test had before it.
  const int failuresBefore = CountFailures();
  const pid_t child = fork();
  if (child == 0) {
    // An exception that left this function in the child would let a second copy of the test
    // program carry on.
    try {
      run();
    } catch (const std::exception& failure) {
      ADD_FAILURE() << failure.what();
    }
    TearDown();
    std::fflush(nullptr);
    // Failures recorded in the child stay in its memory, so the exit status carries the verdict.
    // _exit also skips the destructors, which would delete the folder that the next start needs.
    _exit(CountFailures() > failuresBefore);
  }
  // Stays -1 if the wait itself fails, which then counts as a failed run, as does a child killed
  // by a signal.
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("The earlier run failed");
  m_Options.StartTime += kTimeBetweenRuns;
}

void Journey::SignIn(const sandbox::Setup& setup) {
  Server().ArrangeNewPlayers(setup);
  Drive().SignIn();
}

void Journey::Enter(const sandbox::Setup& setup) {
  SignIn(setup);
  Drive().Enter();
}

void Journey::OpenFromMenu(std::string_view entry) {
  Tap("UIMenu/Button");
  Tap(entry);
}

void Journey::WaitFor(std::string_view target) {
  Drive().WaitUntil([&] { return Sees(target); }, target);
}

void Journey::WaitUntilGone(std::string_view target) {
  Drive().WaitUntil([&] { return !Sees(target); }, fmt::format("{} to go", target));
}

void Journey::WaitForText(std::string_view target, std::string_view text) {
  try {
    Drive().WaitUntil([&] { return TextOf(target) == text; }, fmt::format("{} to read \"{}\"", target, text));
  } catch (const std::runtime_error& failure) {
    // The text is read anew after the wait has given up, so the message shows what stood there at
    // the end.
    throw std::runtime_error(fmt::format("It reads \"{}\". {}", TextOf(target), failure.what()));
  }
}

std::string Journey::TextOf(std::string_view target) {
  const std::vector<std::string> texts = TextsOf(target);
  // A target that is not found and one without text both read as "", so ask Sees whether it is
  // there.
  return texts.empty() ? "" : texts.front();
}

std::vector<std::string> Journey::TextsOf(std::string_view target) {
  std::vector<std::string> texts;
  for (Node* node : Sight::Find(target)) std::ranges::move(Sight::Texts(*node), std::back_inserter(texts));
  return texts;
}

void Journey::FailNext(int method, Fault fault) {
  m_Faults.emplace(method, fault);
  AllowErrors(LogOf(fault));
}

std::vector<Json> Journey::Sent(int method) {
  std::vector<Json> sent;
  for (const SandboxTransport::Exchange& exchange : Drive().Network().History()) {
    if (exchange.Method == method) sent.push_back(exchange.Params);
  }
  return sent;
}

void Journey::Shot(const std::string& name) {
  Drive().GetEngine().BuildDrawList();
  EXPECT_THAT(Sight::CutTexts(), testing::IsEmpty()) << "Texts are cut off in " << name;
  // The check for cut texts above runs with or without a folder; only the picture depends on it.
  if (const char* folder = std::getenv("ORBIT_SHOTS")) {
    std::filesystem::create_directories(folder);
    Drive().Shot(std::filesystem::path(folder) / (name + ".png"));
  }
}

}  // namespace orbit
