// The program context and the hand-over to the next program of the suite.
#include "console/program_context.h"

#include "console/pool_store.h"
#include "shared/hand_off_codec.h"

namespace talvora {

ProgramContext::ProgramContext(SharedData& sharedData, Console& programConsole,
                               ProgramDevices devices, ErrorHandlerVariant variant)
    : data(sharedData),
      console(programConsole),
      files(devices.files),
      printers(devices.printers),
      programs(devices.programs),
      errors(programConsole, editor, bottomLine, sharedData, variant) {
  console.colours() = ScreenColours{data.normalForeground, data.normalBackground};
  if (data.handOff.initialised) poolTakenOver_ = std::make_unique<PoolDataBase>(data.pool);
  // A pool set up without the warning tone keeps its screens silent; until the first pool is
  // loaded there is no such setting, and the tone sounds.
  console.SetAlertToneSwitch([this] {
    return !data.handOff.initialised || data.pool.PoolParameters[parameter::toneDuration] > 0;
  });
}

void ProgramContext::UseColours(int foreground, int background) {
  data.normalForeground = foreground;
  data.normalBackground = background;
  console.colours() = ScreenColours{foreground, background};
  console.UseNormalColours();
}

void ProgramContext::StartSuiteProgram(const std::string& name) {
  if (poolTakenOver_ && data.pool != *poolTakenOver_) {
    StorePool(*this);
    *poolTakenOver_ = data.pool;
  }
  errors.workFileName = name;
  errors.programStarting = true;
  errors.Run([&] { programs.Start(data.handOff.programPath, name, EncodeHandOff(data)); });
  // The handler carries on only after failures that leave nothing to start.
  throw ReturnToMenu{errors.menuAfterFailure()};
}

}  // namespace talvora
