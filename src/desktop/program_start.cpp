#include "desktop/program_start.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "basic/text.h"

namespace quorva {

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsExecutableFile(const std::string& path) {
  return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindOnPath(std::string_view program, std::string_view pathVariable) {
  std::size_t begin = 0;
  while (begin <= pathVariable.size()) {
    std::size_t end = pathVariable.find(':', begin);
    if (end == std::string_view::npos)
      end = pathVariable.size();
    std::string directory(pathVariable.substr(begin, end - begin));
    while (directory.size() > 1 && directory.back() == '/')
      directory.pop_back();
    if (directory.empty())
      directory = ".";
    const std::string candidate = directory + "/" + std::string(program);
    if (IsExecutableFile(candidate))
      return candidate;
    begin = end + 1;
  }
  return {};
}

std::vector<std::string> ProgramCommand(const std::string& nativePath,
                                        const std::vector<std::string>& arguments,
                                        std::string_view pathVariable) {
  if (!IsRegularFile(nativePath))
    return {};
  std::vector<std::string> command;
  if (EqualsIgnoreCase(Right(nativePath, 4), ".EXE")) {
    const std::string wine = FindOnPath("wine", pathVariable);
    if (wine.empty())
      return {};
    command = {wine, "start", "/max", "/unix", nativePath};
  } else {
    command = {nativePath};
  }
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

bool StartDetached(const std::vector<std::string>& command) {
  if (command.empty())
    return false;
  // Everything the children need is prepared here: between fork and exec only
  // async-signal-safe calls are allowed.
  std::vector<char*> argv;
  for (const std::string& argument : command)
    argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int report[2];  // the grandchild writes errno here when exec fails
  if (::pipe2(report, O_CLOEXEC) != 0)
    return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    ::setsid();
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
      ::execv(argv[0], argv.data());
      const int error = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
  }
  ::close(report[1]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  // Nothing to read: exec succeeded and closed the pipe.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && got == 0;
}

}  // namespace quorva
