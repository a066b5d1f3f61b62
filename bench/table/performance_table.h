// The table that ./bench prints: each figure beside its floor, their ratio (figure cost over
// floor cost), the target and whether it holds, as a Markdown table.
#pragma once
#include <string>

#include "results.h"

std::string performanceTable(const Results& results);
// The machine the table was measured on: processor, cores, memory.
std::string machineLine();
