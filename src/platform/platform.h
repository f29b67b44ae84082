// The outside world as the engine sees it: every interface it reaches through.
#pragma once

#include "platform/dialogs.h"
#include "platform/dos_paths.h"
#include "platform/files.h"
#include "platform/program_end.h"
#include "platform/short_path_names.h"

namespace quorva {

struct Platform {
  Dialogs& dialogs;
  Files& files;
  const DriveTable& drives;
  ProgramExit& programExit;
  // Where Visual Basic's 8.3 paths come from; unset, DOS paths keep their long form.
  ShortPathNames* shortNames = nullptr;
};

}  // namespace quorva
