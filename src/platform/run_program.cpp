#include "platform/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/interrupt_handling.h"

extern char** environ;

namespace quorva {

namespace {

using Clock = std::chrono::steady_clock;

// Closes a descriptor once, at the end of its scope.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  void Close() {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Reads the pipe until the writer closes it; false when the deadline passes first or reading
// fails.
bool ReadUntilClosed(int fd, Clock::time_point deadline, std::string& output) {
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = ::poll(&ready, 1, MillisecondsUntil(deadline));
    if (polled < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (polled == 0)
      return false;
    char buffer[4096];
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR || errno == EAGAIN)
        continue;
      return false;
    }
    if (count == 0)
      return true;
    output.append(buffer, static_cast<std::size_t>(count));
  }
}

// The child's exit status once it has ended; nullopt when it is still running at the deadline.
std::optional<int> WaitUntil(pid_t child, Clock::time_point deadline) {
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(child, &status, WNOHANG);
    if (ended == child)
      return status;
    if (ended < 0 && errno != EINTR)
      return -1;
    if (Clock::now() >= deadline)
      return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace

std::optional<std::string> RunProgramOutput(const std::string& program,
                                            const std::vector<std::string>& arguments,
                                            std::chrono::milliseconds timeout, bool* timedOut) {
  if (timedOut != nullptr)
    *timedOut = false;
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
    return std::nullopt;
  Descriptor readEnd(pipeEnds[0]);
  Descriptor writeEnd(pipeEnds[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.Get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // A group of its own, whole signals and default dispositions (this process ignores SIGPIPE,
  // which a child would inherit).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP})
    sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // An interruption that comes between the start and the group's record waits until the
  // record is made, so that the handler always finds the group it must end.
  sigset_t interruptions, previous;
  sigemptyset(&interruptions);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    sigaddset(&interruptions, signal);
  pthread_sigmask(SIG_BLOCK, &interruptions, &previous);
  pid_t child = 0;
  const int spawned =
      ::posix_spawnp(&child, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (spawned == 0)
    SetWaitedProcessGroup(child);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  if (spawned != 0)
    return std::nullopt;
  writeEnd.Close();

  const Clock::time_point deadline = Clock::now() + timeout;
  std::string output;
  const bool closed = ReadUntilClosed(readEnd.Get(), deadline, output);
  const std::optional<int> status = closed ? WaitUntil(child, deadline) : std::nullopt;
  if (!status) {
    // What the program started may hold the pipe open after it: the whole group goes.
    ::kill(-child, SIGKILL);
    int ignored = 0;
    while (::waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
    }
    SetWaitedProcessGroup(0);
    if (timedOut != nullptr)
      *timedOut = true;
    return std::nullopt;
  }
  SetWaitedProcessGroup(0);
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0)
    return std::nullopt;
  return output;
}

}  // namespace quorva
