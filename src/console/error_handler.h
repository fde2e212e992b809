// The one error handler of each program: what the operator is told about a failure, and what
// follows.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/field_editor.h"
#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "platform/failure.h"
#include "shared/shared_data.h"

namespace talvora {

// TVR has the full handler; TVC and TVD a main handler and a smaller one for their printing. TVB,
// which writes the pool's files, has the main handler of a sibling that also asks about a full or
// write-protected disk, a drive not ready and a missing directory: "Y" tries the write again, "N"
// goes back to its screen with the file as it was.
enum class ErrorHandlerVariant { MAIN_PROGRAM, SIBLING_MAIN, SIBLING_PRINTING, SIBLING_SAVING };

enum class FailureDecision { RETRY, CARRY_ON, BACK_TO_MENU, END_PROGRAM };

// The exit status of a program that the handler ends: it did not end the way the operator chose.
constexpr int FAILURE_EXIT_STATUS = 1;

class ErrorHandler {
 public:
  ErrorHandler(Console& console, FieldEditor& editor, BottomLineSave& bottomLine, SharedData& data,
               ErrorHandlerVariant variant);

  // Shows what the failure calls for and says what follows. BACK_TO_MENU names its menu in
  // menuAfterFailure(); END_PROGRAM has cleared the screen and leaves its words in endMessage().
  // The field editor's request is as the handler found it.
  FailureDecision Decide(const Failure& failure);

  // Runs the operation under the handler: a failure it decides to retry runs the operation again,
  // one it carries on after returns, and the others leave by ReturnToMenu or EndProgram.
  template <typename Operation>
  void Run(Operation&& operation);

  MenuChoice menuAfterFailure() const { return menuAfterFailure_; }
  // What the program prints once the terminal is restored after END_PROGRAM: empty when the
  // screen has already told the operator, else the failure that the handler stood aside for.
  const std::string& endMessage() const { return endMessage_; }
  // The EndProgram that carries an END_PROGRAM decision to main: a failure status, unless the
  // pool was saved after all once the operator had made room on a full disk.
  EndProgram Ending() const { return EndProgram{endMessage_, endStatus_}; }
  void SetVariant(ErrorHandlerVariant variant) { variant_ = variant; }
  ErrorHandlerVariant variant() const { return variant_; }

  // The file or program that the next operation acts on, as the messages name it.
  std::string workFileName;
  // True only while a program of the suite is being started.
  bool programStarting = false;
  // TVR's second save after a full disk was answered "Y"; it saves the pool under workFileName.
  std::function<void()> saveAgain;

 private:
  struct FramedLine {
    int row;
    int column;
    std::string text;
  };
  struct Frame {
    int top;
    int left;
    int bottom;
    int right;
  };

  bool Handles(FailureCode code) const;
  FailureDecision DecideHandled(const Failure& failure);
  FailureDecision StandAside(const Failure& failure);

  FailureDecision PrinterNeedsAttention(const Failure& failure);
  FailureDecision PrinterIsNotOn(const Failure& failure);
  FailureDecision FileNotFound(const Failure& failure);
  FailureDecision ProgramNotPresent(const Failure& failure);
  FailureDecision DataFileNotPresent();
  FailureDecision DeviceFailureThatEnds(std::string_view wording, const Failure& failure);
  FailureDecision DiskFull(const Failure& failure);
  FailureDecision WriteProtected(const Failure& failure);
  FailureDecision DriveNotReady(const Failure& failure);
  FailureDecision PathNotFound();
  FailureDecision CorruptDataBase(FailureCode code);
  FailureDecision NoPriorWeek();
  FailureDecision NewerVersion();

  void SaveAgainAfterDiskFull();
  std::string PoolNotSavedText() const;
  FailureDecision BackTo(MenuChoice menu);
  FailureDecision EndAfterClearing();
  MenuChoice MenuUserCameFrom() const;

  void ShowMessageAndWait(const std::string& message);
  FailureDecision RetryPrinterUnlessAbandoned(const std::string& message);
  // Shows "<prefix> - RETRY   (Y/N) <ARROWS_OUT>" and returns the answer: the proposed one when
  // the field was left empty.
  std::string AskRetry(const std::string& messageStart, char proposed);
  void BeginBottomLineMessage(const std::string& message);
  void EndBottomLineMessage();
  void ShowFramedScreen(const std::vector<FramedLine>& lines, Frame frame);

  Console& console_;
  FieldEditor& editor_;
  BottomLineSave& bottomLine_;
  SharedData& data_;
  ErrorHandlerVariant variant_;
  MenuChoice menuAfterFailure_ = MenuChoice::MAIN_MENU;
  std::string endMessage_;
  int endStatus_ = FAILURE_EXIT_STATUS;
  // Set while the pool is saved again after a full disk, so that a second full disk ends.
  bool savingAgain_ = false;
};

template <typename Operation>
void ErrorHandler::Run(Operation&& operation) {
  for (;;) {
    try {
      operation();
      return;
    } catch (const Failure& failure) {
      switch (Decide(failure)) {
        case FailureDecision::RETRY:
          continue;
        case FailureDecision::CARRY_ON:
          return;
        case FailureDecision::BACK_TO_MENU:
          throw ReturnToMenu{menuAfterFailure_};
        case FailureDecision::END_PROGRAM:
          throw Ending();
      }
    }
  }
}

}  // namespace talvora
