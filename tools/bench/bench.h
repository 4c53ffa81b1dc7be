// What a group of figures needs: to be listed, to time things and to print. Each group is a file, and runs
// in a process, of its own.
#pragma once

#include <sys/mman.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbit::bench {

// Lists a group from its own file:
//   const Group kTables("tables", MeasureTables);
struct Group {
  Group(std::string name, std::function<void()> measure);
};

// The CPU time of the fastest of several runs, which is the one that the rest of the machine disturbed least.
double BestSeconds(int runs, const std::function<void()>& function);

// The CPU time that the function takes.
double Seconds(const std::function<void()>& function);

// Runs each of the measurements once a round, in the order given and in the reverse order by turns, so that whatever
// else the machine does for a stretch falls on all of them alike. Each yields its own seconds, leaving out what it
// prepares. The result holds a row of seconds per round, in the order given.
using Measurement = std::function<double()>;
std::vector<std::vector<double>> TakingTurns(int rounds, const std::vector<Measurement>& measurements);

// The middle value; half of the values are at or above it whatever the other half do.
double Median(std::vector<double> values);

// How often the function calls operator new.
int CountAllocations(const std::function<void()>& function);

double ResidentMiB();

// Managers live for the process, so no measurement is to see what another has left behind.
bool PassesInOwnProcess(const std::function<void()>& measure);

// A zeroed T that such a process can write its result into.
template <class T>
T& SharedWithChildren() {
  return *static_cast<T*>(mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
}

// One line, "name value". A figure above its limit is also reported on standard error, and makes the exit status 1.
void Print(std::string_view name, double value, double limit = INFINITY);

}  // namespace orbit::bench
