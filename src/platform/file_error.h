// Errors of file operations, as the Basic runtime numbers and describes them.
#pragma once

#include <string_view>

namespace quorva {

enum class FileError {
  None = 0,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  DiskFull = 61,
  BadFileName = 64,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
  FileNotFound = 53,
};

// The runtime's description of the error ("File not found"); empty for None.
std::string_view ErrorText(FileError error);

// The Basic error for an errno value of a failed POSIX call.
FileError FileErrorFromErrno(int errnoValue);

}  // namespace quorva
