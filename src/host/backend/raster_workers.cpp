/*
 * Splits a job's bands among the caller and a set of sleeping helper threads. run publishes the
 * job under the mutex with a new generation number, all threads draw band numbers from one atomic
 * counter, and run returns after every helper has reported back.
 */
#include "host/backend/raster_workers.h"

#include <algorithm>

namespace host {

RasterWorkers::RasterWorkers(int threads) {
  if (threads <= 0) threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
#ifdef __EMSCRIPTEN__
  threads = 1;  // a page's WebAssembly has no threads of its own: the calling thread draws every band
#endif
  for (int i = 1; i < threads; ++i) helpers_.emplace_back([this] { help(); });
}

RasterWorkers::~RasterWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void RasterWorkers::run(int count, const std::function<void(int)>& band) {
  if (helpers_.empty() || count <= 1) {
    for (int i = 0; i < count; ++i) band(i);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &band;
    count_ = count;
    next_.store(0);
    // Counts helpers, not bands: even one that finds no band left must report, so none still reads
    // job_ or next_ when the next run resets them.
    unfinished_ = static_cast<int>(helpers_.size());
    ++generation_;
  }
  wake_.notify_all();
  takeBands();
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return unfinished_ == 0; });
  job_ = nullptr;
}

void RasterWorkers::takeBands() {
  // Each thread overshoots once: 3 bands on 2 threads leave next_ at 5.
  for (int i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) (*job_)(i);
}

void RasterWorkers::help() {
  unsigned seen = 0;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    takeBands();
    std::lock_guard<std::mutex> lock(mutex_);
    if (--unfinished_ == 0) done_.notify_one();
  }
}

}  // namespace host
