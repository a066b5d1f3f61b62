// ./bench: runs every benchmark of the table once and prints the table.
#include <benchmark/benchmark.h>

#include <iostream>

#include "performance_table.h"
#include "results.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  Results results;
  std::cerr << "measuring (a few minutes)...\n";
  benchmark::RunSpecifiedBenchmarks(&results);
  std::cout << "Machine: " << machineLine() << "\n\n" << performanceTable(results);
  benchmark::Shutdown();
  return 0;
}
