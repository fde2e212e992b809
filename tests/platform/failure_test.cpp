// Failure codes from errno values and the device names shown with disk failures.
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "file_test_support.h"

namespace talvora {
namespace {

// Checks how failures get their codes and their device names, with tables of cases run in loops
// whose messages name the case that went wrong. The code depends on the errno value and, for
// ENOENT, also on whether the directory in the path exists, so the first test needs a real scratch
// directory. Device names are tested first on a made-up list of mount points and then on a real
// directory, where only relations between results can be checked.
TEST(FailureCodeForPath, MapsEachErrorOntoTheSuitesCodes) {
  TemporaryDirectory directory;
  std::string fileInExistingDirectory = directory / "WKCU01.DAT";
  // Nothing creates "missing", so ENOENT on this path means an absent directory, while on the path
  // above it means just an absent file.
  std::string fileInMissingDirectory = directory / "missing/WKCU01.DAT";
  struct Case {
    int errorNumber;
    std::string path;
    FailureCode expected;
  };
  const Case cases[] = {
      {ENOENT, fileInExistingDirectory, FailureCode::FILE_NOT_FOUND},
      {ENOENT, fileInMissingDirectory, FailureCode::PATH_NOT_FOUND},
      {ENOENT, "WKCU01.DAT", FailureCode::FILE_NOT_FOUND},  // in the current directory
      {ENOTDIR, fileInExistingDirectory, FailureCode::PATH_NOT_FOUND},
      {EISDIR, fileInExistingDirectory, FailureCode::FILE_NOT_FOUND},
      {ENOSPC, fileInExistingDirectory, FailureCode::DISK_FULL},
      {EDQUOT, fileInExistingDirectory, FailureCode::DISK_FULL},
      {EFBIG, fileInExistingDirectory, FailureCode::DISK_FULL},
      {EROFS, fileInExistingDirectory, FailureCode::WRITE_PROTECTED},
      {EACCES, fileInExistingDirectory, FailureCode::WRITE_PROTECTED},
      {EPERM, fileInExistingDirectory, FailureCode::WRITE_PROTECTED},
      {EIO, fileInExistingDirectory, FailureCode::DEVICE_IO_ERROR},
      {ENXIO, fileInExistingDirectory, FailureCode::DRIVE_NOT_READY},
      {ENOMEDIUM, fileInExistingDirectory, FailureCode::DRIVE_NOT_READY},
      {EUCLEAN, fileInExistingDirectory, FailureCode::DISK_MEDIA_ERROR},
      {EMFILE, fileInExistingDirectory, FailureCode::DEVICE_IO_ERROR},
  };
  for (const Case& test : cases)
    EXPECT_EQ(FailureCodeForPath(test.errorNumber, test.path), test.expected)
        << std::strerror(test.errorNumber) << " on " << test.path;
}

TEST(DeviceNameFromMountPoints, NamesTheInnermostFileSystemShortly) {
  // The root holds every absolute path, so the longest match has to win: /media/usb/SCHED lies
  // below both / and /media/usb and is named usb.
  const std::vector<std::string> mountPoints = {"/", "/home", "/media/usb",
                                                "/mnt/a-very-long-mount-name"};
  struct Case {
    std::string directory;
    std::string expected;
  };
  // The last part of the mount point gives the name, cut here to the 11 characters of a-very-long;
  // the root has no such part and stays "/".
  const Case cases[] = {
      {"/home/alice/pools", "home"},
      {"/home", "home"},
      {"/homework", "/"},  // a mount point holds only what lies below it
      {"/media/usb/SCHED", "usb"},
      {"/mnt/a-very-long-mount-name/x", "a-very-long"},
      {"/", "/"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(DeviceNameFromMountPoints(test.directory, mountPoints), test.expected)
        << test.directory;
  EXPECT_EQ(DeviceNameFromMountPoints("/home", {}), "DISK");
}

TEST(DeviceNameOfDirectory, NamesAMissingDirectoryAfterTheDiskItWouldBeOn) {
  TemporaryDirectory directory;
  EXPECT_EQ(DeviceNameOfDirectory(directory / "missing/deeper"),
            DeviceNameOfDirectory(directory.path()));
  EXPECT_LE(DeviceNameOfDirectory(directory.path()).size(), MAXIMUM_DEVICE_NAME_LENGTH);
}

}  // namespace
}  // namespace talvora
