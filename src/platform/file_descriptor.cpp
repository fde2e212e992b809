// Closing descriptors and whole-buffer reads and writes.
#include "platform/file_descriptor.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace talvora {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    descriptor_ = other.Release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { Close(); }

int FileDescriptor::Release() {
  int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

int FileDescriptor::Close() {
  if (descriptor_ < 0) return 0;
  // On Linux the descriptor is gone even when close reports an error, so it is never retried.
  int result = ::close(Release());
  return result == 0 ? 0 : errno;
}

int WriteAll(int descriptor, std::string_view bytes, std::size_t& written) {
  written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (count == 0) return EIO;  // a device that takes nothing and reports no error
    written += static_cast<std::size_t>(count);
  }
  return 0;
}

int ReadAll(int descriptor, std::string& bytes, std::size_t limit) {
  bytes.clear();
  char block[65536];
  while (true) {
    ssize_t count = ::read(descriptor, block, sizeof block);
    if (count < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (count == 0) return 0;
    if (bytes.size() + static_cast<std::size_t>(count) > limit) return EFBIG;
    bytes.append(block, static_cast<std::size_t>(count));
  }
}

}  // namespace talvora
