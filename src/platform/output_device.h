// Where a report or a document goes: a report file or a printer, written as a stream of bytes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talvora {

class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  // Writes the bytes as they stand (text, line ends and printer control strings alike). A device
  // that fails raises a Failure; after the operator has seen to it the same call may be made again.
  virtual void Write(std::string_view bytes) = 0;
  // Finishes the job: a file is flushed and closed, a print job handed to its queue.
  virtual void Close() = 0;
  // Close for a job whose handing over may take a while (a print command may take its time):
  // `cancelRequested` is asked now and then meanwhile, and when it says yes the job is given up
  // and not printed. Returns false for a job given up. A device that hands over at once just
  // closes.
  virtual bool CloseUnlessCancelled(const std::function<bool()>& /*cancelRequested*/) {
    Close();
    return true;
  }
};

// Collects what is written, for tests.
class MemoryOutputDevice : public OutputDevice {
 public:
  void Write(std::string_view bytes) override { written += bytes; }
  void Close() override { closed = true; }

  std::string written;
  bool closed = false;
};

}  // namespace talvora
