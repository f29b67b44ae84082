#include "platform/interrupt_handling.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>

namespace quorva {

namespace {

// What the handler reaches: set once before the handler is installed, or atomic.
UnfinishedFiles* handledFiles = nullptr;
pthread_t mainThread;
std::atomic<pid_t> waitedGroup{0};

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void EndInterrupted(int signal) {
  // The table is changed by the main thread only: the work is done there, so that the handler
  // never reads a table another thread is changing.
  if (!pthread_equal(pthread_self(), mainThread)) {
    pthread_kill(mainThread, signal);
    return;
  }
  if (const pid_t group = waitedGroup.load(); group > 0)
    kill(-group, SIGKILL);
  if (handledFiles != nullptr)
    handledFiles->RemoveAll();
  // The default action ends the process with the signal, as if no handler had run.
  struct sigaction restore {};
  restore.sa_handler = SIG_DFL;
  sigemptyset(&restore.sa_mask);
  sigaction(signal, &restore, nullptr);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, signal);
  pthread_sigmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(signal);
}

}  // namespace

void InstallInterruptHandling(UnfinishedFiles& files) {
  handledFiles = &files;
  mainThread = pthread_self();
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  struct sigaction action {};
  action.sa_handler = EndInterrupted;
  // While one signal is handled, the others wait: the files are removed once.
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals)
    sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) {
    // A signal ignored from the start (nohup, a background job) stays ignored, as the one who
    // started the program asked.
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
      continue;
    sigaction(signal, &action, nullptr);
  }
}

void SetWaitedProcessGroup(pid_t group) {
  waitedGroup.store(group);
}

}  // namespace quorva
