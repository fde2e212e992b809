// Running another program to its end in a child process, as the talvora command runs the suite.
#pragma once

#include <string>
#include <vector>

namespace talvora {

// How a program run to its end ended: by itself with an exit status, or by a signal.
struct ChildProgramEnd {
  int exitStatus = 0;
  // The signal that ended it; 0 when it ended by itself.
  int signalNumber = 0;
};

class ChildProgramRunner {
 public:
  virtual ~ChildProgramRunner() = default;
  // Runs `program` (a path) with `arguments`, the name it is to know itself by first, and waits
  // for its end. A program that cannot be started is raised as a Failure whose detail is the
  // program, ": " and the reason.
  virtual ChildProgramEnd RunToItsEnd(const std::string& program,
                                      const std::vector<std::string>& arguments) = 0;
};

// The child shares this process's terminal. While it runs, the signals that end a session
// (hang-up, interrupt, quit, termination) are left to it: this process ignores them until the
// child has ended, so that it is there to see to what the child leaves.
class SystemChildProgramRunner : public ChildProgramRunner {
 public:
  ChildProgramEnd RunToItsEnd(const std::string& program,
                              const std::vector<std::string>& arguments) override;
};

}  // namespace talvora
