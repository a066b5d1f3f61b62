#include "headless_process.h"

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace {

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The process's own high-water mark of resident memory in kilobytes (0 once it is gone). Unlike
// the rusage of a child, it does not count the memory of the process that started it.
long residentPeakKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace

ProcessRun runHeadless(const std::vector<std::string>& args, const std::string& script) {
  std::filesystem::path save = std::filesystem::temp_directory_path() / ("nightwall_bench_run_" + std::to_string(getpid()));
  std::filesystem::remove_all(save);
  std::vector<std::string> words{NIGHTWALL_BINARY};
  words.insert(words.end(), args.begin(), args.end());
  words.insert(words.end(), {"--save-dir", save.string()});
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) throw std::runtime_error("no pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, to_child[0], 0);
  posix_spawn_file_actions_adddup2(&actions, from_child[1], 1);
  posix_spawn_file_actions_addclose(&actions, to_child[1]);
  posix_spawn_file_actions_addclose(&actions, from_child[0]);

  ProcessRun run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) throw std::runtime_error("no spawn");
  posix_spawn_file_actions_destroy(&actions);
  close(to_child[0]);
  close(from_child[1]);
  // The script is small next to a pipe's buffer: it goes in whole before anything is read.
  if (write(to_child[1], script.data(), script.size()) != static_cast<ssize_t>(script.size()))
    throw std::runtime_error("the script did not go through");
  close(to_child[1]);

  // The high-water mark only rises, so looking now and then while the output flows (and at
  // the script's last line, before the teardown) finds the peak.
  char buffer[4096];
  bool first_line = false;
  long peak_kb = 0;
  pollfd output{from_child[0], POLLIN, 0};
  constexpr int kLookEveryMs = 2;
  for (;;) {
    peak_kb = std::max(peak_kb, residentPeakKb(pid));
    if (poll(&output, 1, kLookEveryMs) == 0) continue;
    ssize_t n = read(from_child[0], buffer, sizeof buffer);
    if (n <= 0) break;
    peak_kb = std::max(peak_kb, residentPeakKb(pid));
    for (ssize_t i = 0; i < n && !first_line; ++i)
      if (buffer[i] == '\n') {
        first_line = true;
        run.seconds_to_first_line = since(start);
      }
  }
  close(from_child[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  run.seconds_to_exit = since(start);
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.peak_resident_mb = peak_kb / 1024.0;
  std::filesystem::remove_all(save);
  return run;
}
