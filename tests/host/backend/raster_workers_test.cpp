// The raster threads take every band of a job exactly once, job after job.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "host/backend/raster_workers.h"

namespace {

// Runs 50 jobs on the same workers for 1, 2 and 8 threads, and reads the plain results as soon as
// run() returns, so a band still in progress or taken twice would fail the count.
TEST(RasterWorkers, EveryBandOnceAndAllDoneOnReturn) {
  for (int threads : {1, 2, 8}) {
    host::RasterWorkers workers(threads);
    EXPECT_EQ(workers.threads(), threads);
    for (int job = 0; job < 50; ++job) {
      // Goes from 1 to 37 bands and starts over, so there are jobs with fewer bands than threads
      // and jobs with more.
      int bands = 1 + job % 37;
      std::vector<std::atomic<int>> taken(bands);
      std::atomic<int> on_other_threads{0};
      const std::thread::id caller = std::this_thread::get_id();
      workers.run(bands, [&](int band) {
        taken[band].fetch_add(1);
        if (std::this_thread::get_id() != caller) on_other_threads.fetch_add(1);
      });
      for (int b = 0; b < bands; ++b) ASSERT_EQ(taken[b].load(), 1) << threads << " threads, band " << b;
      if (threads == 1) {
        EXPECT_EQ(on_other_threads.load(), 0) << "one thread: the caller draws alone";
      }
    }
  }
}

}  // namespace
