/*
 * Checks tasks, signals and timers by running the scheduler by hand. Pass advances the clock and
 * runs one frame's work, while Report awaits a task and turns its outcome into text, so that a
 * value, a failure and a cancellation can be compared alike. Owners and scopes are destroyed
 * midway to show that nothing bound to them runs afterwards.
 */
#include "engine/core/task.h"

#include <gmock/gmock.h>

#include "engine/core/scheduler.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "support/logged_errors.h"

namespace orbit {
namespace {

using testing::ElementsAre;

void Pass(double seconds) {
  Scheduler::BeginFrame(seconds);
  Scheduler::RunPosted();
  Scheduler::RunWatchers();
  Scheduler::RunTimers();
}

struct Worker : Owner {
  Task<int> Double(Task<int> input, std::shared_ptr<int> held) {
    // This writes to the Worker after the wait, so resuming once the Worker is gone would touch
    // freed memory.
    m_Last = co_await input * 2 + *held;
    co_return m_Last;
  }
  int m_Last = 0;
};

Task<std::string> Report(Task<int> task) {
  try {
    co_return std::to_string(co_await task);
  } catch (const Cancelled&) {
    co_return "cancelled";
  } catch (const std::exception& failure) {
    co_return failure.what();
  }
}

TEST(Task, AWaitEndsOnceAsDoneFailedOrCancelled) {
  Promise<int> done, failed;
  std::optional<Promise<int>> dropped(std::in_place);
  const auto first = Report(done.GetTask()), second = Report(failed.GetTask()), third = Report(dropped->GetTask());
  done.Resolve(7);
  // The first outcome stands: this second value is ignored, and Result stays 7.
  done.Resolve(8);
  failed.Fail(std::make_exception_ptr(std::runtime_error("broken")));
  // Destroying a promise that was never settled cancels whoever awaits it.
  dropped.reset();
  Pass(0);
  EXPECT_EQ(first.Result(), "7");
  EXPECT_EQ(done.GetTask().Result(), 7);
  EXPECT_EQ(second.Result(), "broken");
  EXPECT_EQ(third.Result(), "cancelled");
}

// Counts the copies that were made of it on its way.
struct Parcel {
  Parcel() = default;
  Parcel(const Parcel& other) : Copies(other.Copies + 1) {}
  // A move carries the count over unchanged, so Copies grows by copying alone.
  Parcel(Parcel&&) = default;
  Parcel& operator=(Parcel&&) = default;
  int Copies = 0;
};

Task<int> CopiesOnArrival(Task<Parcel> parcel) { co_return (co_await std::move(parcel)).Copies; }

TEST(Task, AwaitingTheLastTaskOfAResultMovesItOutAndAnyOtherCopiesIt) {
  Promise<Parcel> alone, shared;
  // Holding this second task to the same result is what forces the await to copy.
  const Task<Parcel> kept = shared.GetTask();
  const auto moved = CopiesOnArrival(alone.GetTask()), copied = CopiesOnArrival(shared.GetTask());
  alone.Resolve({});
  shared.Resolve({});
  EXPECT_EQ(moved.Result(), 0);
  EXPECT_EQ(copied.Result(), 1);
  // The stored parcel still counts 0; reading it through Result makes the one copy.
  EXPECT_EQ(kept.Result().Copies, 1);
}

TEST(Task, AMemberCoroutineEndsWithItsOwnerAndFreesItsFrame) {
  auto worker = std::make_unique<Worker>();
  const auto held = std::make_shared<int>(0);
  Promise<int> input;
  const auto report = Report(worker->Double(input.GetTask(), held));
  worker.reset();
  input.Resolve(4);
  Pass(0);
  EXPECT_EQ(report.Result(), "cancelled");
  // The coroutine's frame held the other reference, so a count of 1 shows that the frame was
  // freed.
  EXPECT_EQ(held.use_count(), 1);
}

TEST(Task, OnlyAFailureThatNobodyAwaitsIsLogged) {
  LoggedErrors errors;
  {
    Promise<int> awaited, forgotten;
    Report(awaited.GetTask());
    awaited.Fail(std::make_exception_ptr(std::runtime_error("handled")));
    // The block ends before the check, so both promises are gone when the log is read.
    forgotten.Fail(std::make_exception_ptr(std::runtime_error("lost")));
  }
  EXPECT_THAT(errors.Take(), ElementsAre("lost"));
}

TEST(Signal, MayBeChangedAndDestroyedWhileItFires) {
  auto signal = std::make_unique<Signal<int>>();
  auto second = std::make_unique<Owner>();
  std::vector<std::string> heard;
  // One call changes everything under the running Emit: the new subscriber must not hear this
  // value, the one whose owner just ended must not be called, and the last one must still hear 3
  // although the signal itself is destroyed.
  signal->Subscribe(Forever(), [&] {
    signal->Subscribe(Forever(), [&] { heard.push_back("late"); });
    second.reset();
    signal.reset();
  });
  signal->Subscribe(*second, [&] { heard.push_back("dead"); });
  signal->Subscribe(Forever(), [&](int value) { heard.push_back(std::to_string(value)); });
  signal->Emit(3);
  EXPECT_THAT(heard, ElementsAre("3"));
}

TEST(Reactive, TellsThePresentValueAndThenOnlyChanges) {
  Reactive<int> level(1);
  std::vector<int> heard;
  level.Subscribe(Forever(), [&](int value) { heard.push_back(value); });
  level.Set(1);
  level.Set(2);
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST(Timers, RunInOrderAndNotAfterTheirOwnerOrScopeHasEnded) {
  auto owner = std::make_unique<Owner>();
  Scope scope(*owner);
  std::string heard;
  After(*owner, 0.5, [&] { heard += 'b'; });
  After(*owner, 0.25, [&] { heard += 'a'; });
  After(scope, 0.3, [&] { heard += '!'; });
  // Renew ends what the scope held so far, so the '!' due at 0.3 never comes.
  Every(scope.Renew(), 1, [&] { heard += 't'; });
  // Both timers fall due at 20 and run in the order they were added. The first ends the owner, so
  // the second must stay silent.
  After(*owner, 20, [&] { owner.reset(); });
  After(*owner, 20, [&] { heard += '!'; });
  for (int frame = 0; frame < 60; ++frame) Pass(1 / 60.0);
  EXPECT_EQ(heard, "abt");
  Pass(10);
  EXPECT_EQ(heard, "abtt") << "a long frame gives one tick, not ten";
  // The clock goes from 11 to 19.5, which gives the third tick, and then to 20.1, where the owner
  // ends and takes the scope's ticking with it. The last 5 seconds add nothing.
  Pass(8.5);
  Pass(0.6);
  Pass(5);
  EXPECT_EQ(heard, "abttt");
}

TEST(Watch, DeliversTheFirstValueAndThenEachChange) {
  Owner owner;
  int value = 5;
  std::vector<int> heard;
  Watch(owner, [&] { return value; }, [&](int seen) { heard.push_back(seen); });
  // The first 5 is delivered although nothing changed before it; the repeated 5 and 6 are not.
  for (int next : {5, 5, 6, 6}) {
    value = next;
    Pass(0.01);
  }
  EXPECT_THAT(heard, ElementsAre(5, 6));
}

}  // namespace
}  // namespace orbit
