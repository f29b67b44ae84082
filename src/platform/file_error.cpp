/*
 * Translates failures in two independent steps: an errno value becomes a FileError, and a
 * FileError becomes a fixed text. Neither step keeps state, so the result of one can go straight
 * into the other.
 */
#include "platform/file_error.h"

#include <cerrno>

namespace quorva {

std::string_view ErrorText(FileError error) {
  switch (error) {
    case FileError::None:
      return "";
    case FileError::FileNotFound:
      return "File not found";
    case FileError::DeviceIoError:
      return "Device I/O error";
    case FileError::FileAlreadyExists:
      return "File already exists";
    case FileError::DiskFull:
      return "Disk full";
    case FileError::BadFileName:
      return "Bad file name";
    case FileError::DeviceUnavailable:
      return "Device unavailable";
    case FileError::PermissionDenied:
      return "Permission denied";
    case FileError::PathFileAccessError:
      return "Path/File access error";
    case FileError::PathNotFound:
      return "Path not found";
  }
  // Reached only by a value that is no enumerator, such as a cast integer. Having no default lets
  // a compiler warn when a new enumerator lacks a case.
  return "Path/File access error";
}

FileError FileErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case 0:
      return FileError::None;
    // POSIX reports ENOENT for a missing directory on the way too, so that also becomes
    // FileNotFound here.
    case ENOENT:
      return FileError::FileNotFound;
    case ENOTDIR:
      return FileError::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return FileError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return FileError::DiskFull;
    case EEXIST:
      return FileError::FileAlreadyExists;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return FileError::BadFileName;
    case EIO:
      return FileError::DeviceIoError;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
      return FileError::DeviceUnavailable;
    default:
      // An unlisted errno, EBUSY for example, still comes out as an error and never as None.
      return FileError::PathFileAccessError;
  }
}

}  // namespace quorva
