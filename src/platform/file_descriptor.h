// An open file descriptor that closes itself, and writing a whole buffer to one.
#pragma once

#include <cstddef>
#include <string_view>

namespace talvora {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  // Closes a descriptor still open; a failure to close can only be seen through Close.
  ~FileDescriptor();

  int get() const { return descriptor_; }
  bool IsOpen() const { return descriptor_ >= 0; }
  int Release();
  // Closes the descriptor and returns 0, or the errno of a failed close (the descriptor is
  // released either way).
  int Close();

 private:
  int descriptor_ = -1;
};

// Writes all of `bytes`, going on after short writes and interruptions. Returns 0, or the errno
// of the write that failed; `written` receives how many bytes were written before it.
int WriteAll(int descriptor, std::string_view bytes, std::size_t& written);

// Reads from the descriptor to the end of the file. Returns 0, or the errno of the read that
// failed; EFBIG when the file holds more than `limit` bytes.
int ReadAll(int descriptor, std::string& bytes, std::size_t limit);

}  // namespace talvora
