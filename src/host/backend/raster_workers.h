// Threads that draw parts of a software frame at the same time. A job is cut into bands of the
// target's rows and each band is drawn by one thread (the caller's among them); bands touch
// different pixels, so the picture is the same for any number of threads.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

class RasterWorkers {
 public:
  // threads: how many draw, the caller included (0: one per processor, at most kMostThreads).
  explicit RasterWorkers(int threads = 0);
  ~RasterWorkers();
  RasterWorkers(const RasterWorkers&) = delete;
  RasterWorkers& operator=(const RasterWorkers&) = delete;

  static constexpr int kMostThreads = 8;
  int threads() const { return static_cast<int>(helpers_.size()) + 1; }
  // Calls band(i) for i from 0 to count - 1 on the threads; returns once every call has returned.
  // Not reentrant: band must not call run.
  void run(int count, const std::function<void(int)>& band);

 private:
  void help();
  void takeBands();

  std::vector<std::thread> helpers_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(int)>* job_ = nullptr;
  int count_ = 0;
  std::atomic<int> next_{0};
  int unfinished_ = 0;       // helpers still on the current job
  unsigned generation_ = 0;  // counts the jobs, so that a helper takes each one once
  bool stopping_ = false;
};

}  // namespace host
