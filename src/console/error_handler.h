// The one error handler of each program: what the operator is told about a failure, and what follows.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/field_editor.h"
#include "console/program_flow.h"
#include "console/screen_helpers.h"
#include "platform/failure.h"
#include "shared/shared_data.h"

namespace talvora {

// TVR has the full handler; TVC and TVD a main handler and a smaller one for their printing.
enum class ErrorHandlerVariant { MAIN_PROGRAM, SIBLING_MAIN, SIBLING_PRINTING };

enum class FailureDecision { RETRY, CARRY_ON, BACK_TO_MENU, END_PROGRAM };

class ErrorHandler {
 public:
  ErrorHandler(Console& console, FieldEditor& editor, BottomLineSave& bottomLine, SharedData& data,
               ErrorHandlerVariant variant);

  // Shows what the failure calls for and says what follows. BACK_TO_MENU names its menu in
  // menuAfterFailure(); END_PROGRAM has cleared the screen.
  FailureDecision Decide(const Failure& failure);

  // Runs the operation under the handler: a failure it decides to retry runs the operation again,
  // one it carries on after returns, and the others leave by ReturnToMenu or EndProgram.
  template <typename Operation>
  void Run(Operation&& operation);

  MenuChoice menuAfterFailure() const { return menuAfterFailure_; }
  void SetVariant(ErrorHandlerVariant variant) { variant_ = variant; }

  // The file or program that the next operation acts on, as the messages name it.
  std::string workFileName;
  // True only while a program of the suite is being started.
  bool programStarting = false;
  // TVR's second save after a full disk was answered "Y"; it saves the pool under workFileName.
  std::function<void()> saveAgain;

 private:
  Console& console_;
  FieldEditor& editor_;
  BottomLineSave& bottomLine_;
  SharedData& data_;
  ErrorHandlerVariant variant_;
  MenuChoice menuAfterFailure_ = MenuChoice::MAIN_MENU;
};

template <typename Operation>
void ErrorHandler::Run(Operation&& operation) {
  for (;;) {
    try {
      std::forward<Operation>(operation)();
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
          throw EndProgram{};
      }
    }
  }
}

}  // namespace talvora
