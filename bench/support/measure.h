#pragma once
// Times an operation over many runs and prints one comparable line: the median of
// several rounds, per call.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace korvel::bench {

template <class Operation>
void Measure(const char* name, int callsPerRound, Operation&& operation, int rounds = 7) {
  std::vector<double> perCall;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < callsPerRound; ++i) operation();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    perCall.push_back(elapsed.count() / callsPerRound);
  }
  std::sort(perCall.begin(), perCall.end());
  std::printf("%-44s %12.3f µs each (median of %d rounds of %d runs)\n", name, perCall[perCall.size() / 2], rounds,
              callsPerRound);
}

/// Keeps the optimiser from dropping a result.
template <class T>
void Keep(const T& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace korvel::bench
