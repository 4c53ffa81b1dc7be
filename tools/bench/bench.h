// What a group of figures needs: to be listed, to time things and to print. Each group is a file, and runs
// in a process, of its own.
#pragma once

#include <sys/mman.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

namespace orbit::bench {

// Lists a group from its own file:
//   const Group kTables("tables", MeasureTables);
struct Group {
  Group(std::string name, std::function<void()> measure);
};

// The CPU time of the fastest of several runs, which is the one that the rest of the machine disturbed least.
double BestSeconds(int runs, const std::function<void()>& function);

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
