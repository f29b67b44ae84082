// How the programs end when they are interrupted (Ctrl+C, a kill, a desktop logging out).
#pragma once

#include <sys/types.h>

#include "platform/unfinished_files.h"

namespace quorva {

// From now on SIGINT, SIGTERM and SIGHUP remove the files in the table, kill the process group
// of the helper program being waited for, and end the process with the signal, as the default
// action would. SIGPIPE is ignored: a write to a closed pipe (standard error read by a program
// that has ended) fails and ends nothing. Call it once, early in main, before any thread starts.
void InstallInterruptHandling(UnfinishedFiles& files);

// The process group of the helper program being waited for (it leads a group of its own, so
// that a terminal's Ctrl+C reaches it through this process only); 0 when none.
void SetWaitedProcessGroup(pid_t group);

}  // namespace quorva
