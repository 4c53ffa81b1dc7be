// Counts the program's allocations, by standing in for the global operator new.
#include <cstdlib>
#include <new>

#include "bench/bench.h"

namespace {

thread_local int g_Allocations = 0;

}  // namespace

void* operator new(size_t bytes) {
  ++g_Allocations;
  if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

int orbit::bench::CountAllocations(const std::function<void()>& function) {
  const int before = g_Allocations;
  function();
  return g_Allocations - before;
}
