// The platform for engine tests: scripted dialogs, the real files, no drives.
#pragma once

#include "platform/disk_files.h"
#include "platform/platform.h"
#include "platform/scripted_dialogs.h"

namespace quorva::testing {

struct TestPlatform {
  ScriptedDialogs dialogs;
  DiskFiles files;
  DriveTable drives;
  PlainProgramExit programExit;
  Platform platform{dialogs, files, drives, programExit};
};

}  // namespace quorva::testing
