// Loading the pool data base file, with the screens and the failures around the bytes.
#include "main/pool_file_operations.h"

#include <optional>

#include "platform/failure.h"
#include "printer_setup/printer_setup_screen.h"
#include "shared/pool_file_reader.h"
#include "shared/printer_settings.h"

namespace talvora {
namespace {

constexpr int LOADING_ROW = 24;
constexpr int LOADING_COLUMN = 3;
constexpr char LOADING_MESSAGE[] = "LOADING.......";

FailureCode FailureCodeOf(PoolFileOutcome outcome) {
  switch (outcome) {
    case PoolFileOutcome::TOO_SHORT:
      return FailureCode::READ_PAST_END;
    case PoolFileOutcome::TOO_LONG:
      return FailureCode::FILE_TOO_LONG;
    case PoolFileOutcome::NEWER_VERSION:
      return FailureCode::NEWER_VERSION;
    case PoolFileOutcome::MODIFIED:
    case PoolFileOutcome::OK:
      break;
  }
  return FailureCode::HEADER_OUT_OF_RANGE;
}

// A pool data base that cannot be used ends the program: the error handler shows why.
[[noreturn]] void EndWithUnusableFile(TvrContext& context, const std::string& fileName,
                                      PoolFileOutcome outcome) {
  context.errors.Run(
      [&] { throw Failure(FailureCodeOf(outcome), {}, "pool data base " + fileName); });
  // The handler ends the program for every one of these codes; should it ever carry on, the
  // half-read pool must still not be used.
  throw EndProgram{"The pool data base file " + fileName + " cannot be used.", FAILURE_EXIT_STATUS};
}

// The bytes of the file, or nothing when it is missing and the caller expected that.
std::optional<std::string> ReadPoolFileBytes(TvrContext& context, const std::string& fileName) {
  std::optional<std::string> bytes;
  context.errors.Run(
      [&] { bytes = context.files.ReadFile(context.handOff().dataPath + fileName); });
  return bytes;
}

void SetUpPrinter(TvrContext& context) {
  const bool notSetUp = context.Parameter(parameter::printerType) == PRINTER_NOT_SET_UP;
  // Demonstration mode always asks, so that whoever tries the suite sees where the printer is set.
  if (notSetUp || context.handOff().demoMode) {
    PrinterSetupScreen(context);
    context.printerChosenAtLoad = true;
  } else {
    DeriveControlStrings(context.data.printer, context.pool());
  }
}

void ShowLoadingMessage(Console& console) {
  console.Print(LOADING_ROW, LOADING_COLUMN, LOADING_MESSAGE);
  console.Refresh();
}

void TakePoolColours(TvrContext& context) {
  const PoolColours colours = ColoursOfPool(context.pool());
  context.UseColours(colours.foreground, colours.background);
}

}  // namespace

void LoadPoolDataBase(TvrContext& context, const std::string& fileName, LoadSections sections,
                      ColourChoice colours) {
  context.errors.workFileName = fileName;
  const std::optional<std::string> bytes = ReadPoolFileBytes(context, fileName);
  if (!bytes) return;

  PoolLoadOptions options;
  options.sections = sections == LoadSections::HEADER_ONLY ? PoolFileSections::HEADER_ONLY
                                                           : PoolFileSections::WHOLE_FILE;
  // A pool made from the defaults keeps the printer that is already set up.
  if (fileName == DEFAULT_POOL_FILE) options.rememberedPrinter = context.rememberedPrinter;
  PoolFileReader reader(*bytes, options);

  const PoolFileOutcome header = reader.ReadHeader(context.pool());
  if (header != PoolFileOutcome::OK) EndWithUnusableFile(context, fileName, header);
  if (sections == LoadSections::HEADER_ONLY) return;

  SetUpPrinter(context);
  ShowLoadingMessage(context.console);
  const PoolFileOutcome body = reader.ReadBody(context.pool());
  if (body != PoolFileOutcome::OK) EndWithUnusableFile(context, fileName, body);

  if (colours == ColourChoice::TAKE_POOL_COLOURS) TakePoolColours(context);
}

}  // namespace talvora
