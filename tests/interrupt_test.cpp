// quorva-convert as a process that is interrupted: a signal in the middle of a new project
// leaves the project folder as it was and stops the helper program it waits for; a closed
// standard error ends nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "big_form.h"
#include "support/temp_dir.h"

extern char** environ;

namespace quorva {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), dir).string()] = TempDir::ReadPath(entry.path().string());
  }
  return files;
}

// True while the process runs (ended but not yet reaped counts as ended).
bool Running(pid_t pid) {
  const std::string stat = TempDir::ReadPath("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

// A Wine prefix whose drive C: holds "Long Project" (not a DOS name, so Wine is asked for its
// short form) with the benchmarks' large form, and a winepath that hangs: it starts a program
// of its own that holds its output open, writes both their process ids, and waits.
struct HangingWineProject {
  HangingWineProject() {
    project = root.Path() + "drive_c/Long Project/";
    root.Write("drive_c/Long Project/BIG.MAK", "BIG.FRM\r\nProjWinSize=152,402,248,215\r\n");
    root.Write("drive_c/Long Project/BIG.FRM", bench::BigForm(20000));
    fs::create_directories(root.Path() + "dosdevices");
    fs::create_directory_symlink("../drive_c", root.Path() + "dosdevices/c:");
    const std::string winepath =
        root.Write("bin/winepath", "#!/bin/sh\nsleep 300 &\necho $! > '" + root.Path() +
                                       "grandchild'\necho $$ > '" + root.Path() +
                                       "winepath'\nexec sleep 300\n");
    fs::permissions(winepath, fs::perms::owner_all);
    before = Snapshot(project);
  }

  // Starts quorva-convert on the project with the given arguments, its output to files.
  pid_t Start(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {QUORVA_CONVERT_PATH, project + "BIG.MAK"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"PATH=" + root.Path() + "bin:/usr/bin:/bin",
                                    "WINEPREFIX=" + root.Path(), "HOME=" + root.Path()};
    std::vector<char*> envp;
    for (std::string& entry : env)
      envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (root.Path() + "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (root.Path() + "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }

  pid_t PidIn(const std::string& name) const {
    const std::string text = root.Read(name);
    return text.empty() ? 0 : std::stoi(text);
  }

  TempDir root;
  std::string project;
  std::map<std::string, std::string> before;
};

TEST(Interrupt, ASignalDuringTheNewProjectLeavesTheProjectAsItWas) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    HangingWineProject p;
    const pid_t run = p.Start({"--new-project"});
    // The run waits for winepath once the new form and project are written, with the
    // conversion's temporary files still there.
    ASSERT_TRUE(WaitFor([&] { return p.PidIn("winepath") != 0; })) << p.root.Read("err");
    const pid_t winepath = p.PidIn("winepath");
    const pid_t grandchild = p.PidIn("grandchild");
    EXPECT_GT(Snapshot(p.project).size(), p.before.size());  // the run is half way

    ASSERT_EQ(kill(run, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(run, &status, 0), run);

    EXPECT_TRUE(WIFSIGNALED(status)) << status;
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), signal);
    }
    EXPECT_EQ(Snapshot(p.project), p.before);
    EXPECT_TRUE(WaitFor([&] { return !Running(winepath) && !Running(grandchild); },
                        std::chrono::seconds(5)));
  }
}

TEST(Interrupt, AClosedStandardErrorEndsNothing) {
  TempDir dir;
  dir.Write("P/P.MAK", "FORM1.FRM\r\n");
  dir.Write("P/FORM1.FRM", bench::BigForm(2000));
  const auto before = Snapshot(dir.Path() + "P/");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);  // as after `| head -1` has read its line and gone
  std::string program = QUORVA_CONVERT_PATH, mak = dir.Path() + "P/P.MAK", flag = "--new-project";
  char* argv[] = {program.data(), mak.data(), flag.data(), nullptr};
  std::string prefix = "WINEPREFIX=/nonexistent/quorva-test-prefix", path = "PATH=/usr/bin:/bin";
  char* envp[] = {prefix.data(), path.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
  // A shell's pipeline starts its programs with SIGPIPE at its default: so does this.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, &attributes, argv, envp), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(ends[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);

  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The new project is made whole, and only it is left beside the originals.
  auto after = Snapshot(dir.Path() + "P/");
  for (const auto& [name, bytes] : before)
    EXPECT_EQ(after[name], bytes) << name;
  for (const char* made : {"P0.MAK", "FORM11.FRM", "quorvapi.bas"})
    EXPECT_EQ(after.erase(made), 1u) << made;
  EXPECT_EQ(after.size(), before.size());
}

}  // namespace
}  // namespace quorva
