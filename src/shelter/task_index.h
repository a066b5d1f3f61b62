// The shelter's timed tasks, as UI_Doing::doing_index and Game::makeDoing name them: the
// field stays a plain int (content and the dump see a number), these name its values.
#pragma once

namespace task {

constexpr int kRepair = 0;      // the wall +50
constexpr int kFullRepair = 1;  // the wall to its maximum, after a video
constexpr int kScavenge = 10;   // the meat the last night left
constexpr int kSearch = 20;     // a survivor who may join

}  // namespace task
