// What a group of figures needs: to be listed, to time things and to print. Each group is a file, and runs
// in a process, of its own.
#pragma once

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

void Print(std::string_view figure, double value, std::string_view unit);
// A figure above its limit is marked, and makes the program's exit status 1.
void Print(std::string_view figure, double value, std::string_view unit, double limit);

}  // namespace orbit::bench
