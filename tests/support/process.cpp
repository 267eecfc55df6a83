/*
 * Runs a child program whose output and errors go to files in a temporary folder, which are read
 * back whole on demand. The constructor builds an env command line and forks. IsRunning then polls
 * for the child's end and keeps the result in status_, which is empty until the child is reaped.
 * Signal, ExitStatus and FirstLine go through IsRunning, so they never act on an id already given
 * back.
 */
#include "support/process.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvane {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 150s;
constexpr auto kPollInterval = 20ms;
constexpr int kCannotRun = 127;
constexpr int kSignalled = 128;

std::string ReadWhole(const std::string& path) { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); }

// The same command run through env(1), which wants the variables to remove before those to set.
std::vector<std::string> WithEnvironment(std::vector<std::string> command, const std::vector<std::string>& changes) {
  std::vector<std::string> removals{"env"};
  for (const std::string& change : changes) {
    if (change.find('=') == std::string::npos) {
      removals.push_back("--unset=" + change);
    } else {
      // Each goes in front of the one before, so A=1, B, A=2 turn prog into "env --unset=B A=2 A=1
      // prog". As env sets from left to right, the earlier entry wins.
      command.insert(command.begin(), change);
    }
  }
  command.insert(command.begin(), removals.begin(), removals.end());
  return command;
}

int Spawn(std::vector<std::string> command, const std::string& output, const std::string& errors) {
  // The extra element stays null, which is how execvp finds the end.
  std::vector<char*> arguments(command.size() + 1);
  for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

  const int id = fork();
  if (id < 0) throw std::runtime_error("cannot start another process");
  if (id > 0) return id;
  // This outlives execvp, and the signal comes when the thread that forked ends.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  dup2(creat(output.c_str(), S_IRUSR | S_IWUSR), STDOUT_FILENO);
  dup2(creat(errors.c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
  execvp(arguments.front(), arguments.data());
  // Reached when env itself cannot be run. _exit skips the exit handlers and the unflushed buffers
  // inherited from the parent.
  _exit(kCannotRun);
}

}  // namespace

void WaitFor(const std::string& what, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (; !condition(); std::this_thread::sleep_for(kPollInterval)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("gave up waiting for " + what);
  }
}

// The members are made in the order streams_, name_, id_, so the name is copied before the command
// is moved away.
Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment)
    : name_(command.front()),
      id_(Spawn(WithEnvironment(std::move(command), environment), streams_ / "output", streams_ / "errors")) {}

// Asked first, so that a server can remove its socket.
Process::~Process() {
  Signal(SIGTERM);
  for (auto waited = 0ms; waited < 5s && IsRunning(); waited += kPollInterval)
    std::this_thread::sleep_for(kPollInterval);
  Signal(SIGKILL);
  // Reaps a child that had to be killed, which would otherwise stay as a zombie.
  if (!status_) waitpid(id_, nullptr, 0);
}

bool Process::IsRunning() {
  // A reaped id may soon belong to another process, so it is not waited for twice. Exit code 3
  // gives 3; SIGKILL, signal 9, gives 137.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return !status_;
}

void Process::Signal(int signal) {
  if (IsRunning()) kill(id_, signal);
}

int Process::ExitStatus() {
  WaitFor("the end of " + name_, [this] { return !IsRunning(); });
  return status_.value_or(kCannotRun);
}

std::string Process::Output() const { return ReadWhole(streams_ / "output"); }

std::string Process::Errors() const { return ReadWhole(streams_ / "errors"); }

std::string Process::FirstLine() {
  // A program that ends without a newline also stops the wait, and then its whole output counts as
  // the line.
  WaitFor("a line from " + name_, [this] { return !IsRunning() || Output().find('\n') != std::string::npos; });
  const std::string output = Output();
  if (output.empty()) throw std::runtime_error(name_ + " ended: " + Errors());
  return output.substr(0, output.find('\n'));
}

}  // namespace torvane
