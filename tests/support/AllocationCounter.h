#pragma once
// Counts heap allocations made through operator new while a CountAllocations is alive.
// Link AllocationCounter.cpp into a test binary to replace the global operator new.
#include <cstddef>

long long allocationsSoFar();

struct CountAllocations {
    long long start = allocationsSoFar();
    long long count() const { return allocationsSoFar() - start; }
};
