// Runs the real nightwall binary with arguments and a script on standard input, for
// end-to-end tests: returns the exit code and everything it printed.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test_support {

struct ProcessResult {
  int exit_code = -1;
  std::string out, err;
  // The dumps printed by the script, in order.
  std::vector<nlohmann::json> dumps() const {
    std::vector<nlohmann::json> d;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] == '{') d.push_back(nlohmann::json::parse(line));
    return d;
  }
};

// A fresh, empty save directory that is removed when the object goes.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char tmpl[] = "/tmp/nightwall-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string str() const { return path.string(); }
};

inline std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// In a forked child: SDL on its offscreen and dummy drivers, then the program with args in
// place of the child. Never returns.
[[noreturn]] inline void execInChild(const std::string& program, const std::vector<std::string>& args) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<char*> argv;
  std::string bin = program;
  argv.push_back(bin.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(bin.c_str(), argv.data());
  _exit(127);
}

// Runs a program with args in a working folder (empty: this one), feeding `script` on
// standard input, with SDL on its offscreen and dummy drivers.
inline ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args,
                                const std::string& script = "", const std::string& working_dir = "") {
  TempDir io;
  std::filesystem::path in = io.path / "in", out = io.path / "out", err = io.path / "err";
  std::ofstream(in) << script;
  pid_t pid = fork();
  if (pid == 0) {
    std::freopen(in.c_str(), "r", stdin);
    std::freopen(out.c_str(), "w", stdout);
    std::freopen(err.c_str(), "w", stderr);
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0) _exit(126);
    execInChild(program, args);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessResult r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

// Starts NIGHTWALL_BINARY with args and leaves it running (the caller waits for it or kills
// it): its standard output goes to stdout_fd, or nowhere when that is -1; its errors nowhere.
inline pid_t startNightwall(const std::vector<std::string>& args, int stdout_fd = -1) {
  pid_t pid = fork();
  if (pid == 0) {
    if (stdout_fd >= 0)
      dup2(stdout_fd, 1);
    else
      std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    execInChild(NIGHTWALL_BINARY, args);
  }
  return pid;
}

// Runs NIGHTWALL_BINARY, the program of this build, with args and `script` on standard input.
inline ProcessResult runNightwall(const std::vector<std::string>& args, const std::string& script = "") {
  return runProgram(NIGHTWALL_BINARY, args, script);
}

// The usual headless run: a seed, a fresh save directory, the script on standard input.
inline ProcessResult runScript(const std::string& script, const std::string& save_dir, int seed = 1) {
  return runNightwall({"--headless", "--script", "-", "--seed", std::to_string(seed), "--save-dir", save_dir}, script);
}

}  // namespace test_support
