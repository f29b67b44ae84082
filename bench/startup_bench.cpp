// How long quorva takes from the start of its process to its main window on the screen, on a
// private X server (Xvfb): the settings name a VB.EXE that exists, so the start asks nothing.
// Each run starts the program afresh, waits for its window "Quorva" to be mapped, and ends it.
#include "settings/settings_file.h"
#include "settingsrecord/settings.h"

// Xlib after Quorva's headers: its macros (None, Status) clash with names there.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 15;
constexpr double kTargetSeconds = 0.3;

// The main window's width, 8730 twips, in pixels at 96 dots per inch.
constexpr int kWindowWidth = 582;

// The settings of a user whose Visual Basic is where the settings say.
std::string SettingsRecord() {
  quorva::Settings settings;
  settings.normalLeft = 1500;
  settings.normalTop = 1500;
  settings.normalWidth = 8730;
  settings.normalHeight = 4020;
  settings.headerFont = settings.codeFont = settings.watermarkFont = "DejaVu Sans";
  settings.printerDescription = "PDF on FILE:";
  return quorva::FormatSettingsRecord(settings);
}

std::string StartXvfb(pid_t& server) {
  int ready[2];
  if (pipe(ready) != 0)
    return "";
  const std::string fd = std::to_string(ready[1]);
  server = fork();
  if (server == 0) {
    close(ready[0]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
           "1024x768x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  std::string number;
  pollfd wait{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
    number += c;
  close(ready[0]);
  return number.empty() ? "" : ":" + number;
}

std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : QUORVA_PROGRAM_PATH;
  pid_t server = -1;
  const std::string displayName = StartXvfb(server);
  if (displayName.empty()) {
    std::fprintf(stderr, "startup_bench: Xvfb did not start\n");
    return 1;
  }
  char home[] = "/tmp/quorva-bench-XXXXXX";
  if (mkdtemp(home) == nullptr)
    return 1;
  const std::string dir = std::string(home) + "/";
  fs::create_directories(dir + "config/quorva");
  fs::create_directories(dir + "wine/drive_c/VB");
  fs::create_directories(dir + "wine/dosdevices");
  fs::create_directories(dir + "run");
  chmod((dir + "run").c_str(), 0700);
  fs::create_directory_symlink(dir + "wine/drive_c", dir + "wine/dosdevices/c:");
  std::ofstream(dir + "wine/drive_c/VB/VB.EXE") << "MZ";
  std::ofstream(dir + "config/quorva/Quorva.Dat", std::ios::binary) << SettingsRecord();

  Display* display = XOpenDisplay(displayName.c_str());
  if (display == nullptr)
    return 1;
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  std::vector<std::string> env = {"HOME=" + dir,
                                  "XDG_CONFIG_HOME=" + dir + "config",
                                  "XDG_CACHE_HOME=" + dir + "cache",
                                  "XDG_RUNTIME_DIR=" + dir + "run",
                                  "WINEPREFIX=" + dir + "wine",
                                  "DISPLAY=" + displayName,
                                  "QT_QPA_PLATFORM=xcb",
                                  "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (std::string& entry : env)
    envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::vector<double> seconds;
  for (int run = 0; run < kRuns; ++run) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      std::vector<char> path(program.begin(), program.end());
      path.push_back('\0');
      char* args[] = {path.data(), nullptr};
      execve(path.data(), args, envp.data());
      _exit(127);
    }
    bool shown = false;
    while (!shown && Clock::now() - start < std::chrono::seconds(20)) {
      while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        // The main window, not a message box (which carries the same title).
        XWindowAttributes attributes;
        if (event.type == MapNotify && WindowName(display, event.xmap.window) == "Quorva" &&
            XGetWindowAttributes(display, event.xmap.window, &attributes) &&
            attributes.width == kWindowWidth) {
          shown = true;
          break;
        }
      }
      if (!shown) {
        pollfd wait{ConnectionNumber(display), POLLIN, 0};
        poll(&wait, 1, 5);
      }
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    if (!shown) {
      std::fprintf(stderr, "startup_bench: the main window did not show\n");
      break;
    }
    seconds.push_back(elapsed);
  }
  XCloseDisplay(display);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  fs::remove_all(dir);
  if (seconds.size() != static_cast<std::size_t>(kRuns))
    return 1;

  // The first run reads the program and its libraries from disk; the rest find them cached.
  const double first = seconds.front();
  std::vector<double> rest(seconds.begin() + 1, seconds.end());
  std::sort(rest.begin(), rest.end());
  const double median = rest[rest.size() / 2];
  std::printf("quorva start-up to the main window shown, %d runs under Xvfb\n", kRuns);
  std::printf("  first run      %.3f s\n", first);
  std::printf("  median         %.3f s  (fastest %.3f s, slowest %.3f s)\n", median, rest.front(),
              rest.back());
  std::printf("  target         %.3f s  %s\n", kTargetSeconds,
              median <= kTargetSeconds ? "met" : "NOT met");
  return 0;
}
