// Every job that writes files, run whole on the largest pool next to its floor: the same bytes
// written the crash-safe way (temporary file, write, fsync, rename, one directory fsync) by the
// simplest code there is, measured in the same runs, turn about. The screens run through ncurses
// on a pseudo-terminal and the files go to the disk, as they do for the operator. At its end the
// benchmark prints the table of jobs, floors and ratios.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <cstdio>
#include <deque>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "job_floor.h"
#include "maximal_week.h"
#include "pick_entry/pick_entry_screen.h"
#include "pick_entry_week.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"
#include "platform/program_start.h"
#include "platform/replacement_file.h"
#include "players/pick_sheets.h"
#include "players/tvd_context.h"
#include "report/report_date_text.h"
#include "report/report_page.h"
#include "results/report_menu.h"
#include "results/report_runner.h"
#include "results/tvc_context.h"
#include "results_entry/week_processing_operation.h"
#include "results_file/results_file_writer.h"
#include "shared/hand_off_codec.h"
#include "shared/pool_file_writer.h"
#include "shared/printer_settings.h"

namespace talvora::bench {
namespace {

PseudoTerminal& Screen() {
  static PseudoTerminal screen;
  return screen;
}

// The real terminal for the screen and the Esc checks; the keys that the job's own screens wait
// for come from the benchmark.
class ScriptedKeysTerminal : public Terminal {
 public:
  ScriptedKeysTerminal(Terminal& real, std::deque<KeyPress> keys)
      : real_(real), keys_(std::move(keys)) {}
  void Present(const ScreenGrid& grid) override { real_.Present(grid); }
  KeyPress WaitForKeyPress() override {
    if (keys_.empty())
      throw std::runtime_error("the job waited for a key the benchmark did not script");
    const KeyPress key = keys_.front();
    keys_.pop_front();
    return key;
  }
  std::optional<KeyPress> PollKeyPress() override { return real_.PollKeyPress(); }
  void Bell() override {}

 private:
  Terminal& real_;
  std::deque<KeyPress> keys_;
};

// The week processed for `players` players, as the programs hold it after TVB.
std::unique_ptr<SharedData> ProcessedMaximalWeek(int players) {
  auto data = std::make_unique<SharedData>();
  const auto before = std::make_unique<PoolDataBase>(MaximalLastWeek(players));
  auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(*before, MaximalResults()));
  data->pool = processed->pool;
  data->weekResults = processed->results;
  data->handOff.initialised = true;
  data->handOff.resultsLoaded = true;
  data->handOff.currentPoolFile = "WKCU01.DAT";
  data->handOff.resultsFile = "WKRS01.DAT";
  return data;
}

void SetPrinter(SharedData& data, std::int32_t printerType, const std::string& reportPath) {
  PoolDataBase& pool = data.pool;
  pool.PoolParameters[parameter::reportsToFile] = -1;
  pool.PoolParameters[parameter::printerType] = printerType;
  pool.PoolParameters[parameter::paperSize] = 0;
  pool.PoolParameters[parameter::headingMethod] = 0;
  pool.PoolTexts[poolText::reportPath] = reportPath;
  pool.PoolTexts[poolText::printerPort] = "LPT1:";
  DeriveControlStrings(data.printer, pool);
}

// Runs the job and its floor turn about, and reports both.
template <typename Job>
void MeasureAgainstFloor(benchmark::State& state, const std::string& name,
                         const std::string& outputDirectory, Job&& job) {
  ScratchDirectory floorDirectory("floor");
  std::vector<double> jobTimes;
  std::vector<double> floorTimes;
  std::vector<double> jobProcessorTimes;
  std::vector<double> floorProcessorTimes;
  std::map<std::string, std::string> written;
  for (auto _ : state) {
    const double jobProcessorStart = ProcessorMilliseconds();
    const double jobTime = job();
    jobProcessorTimes.push_back(ProcessorMilliseconds() - jobProcessorStart);
    state.SetIterationTime(jobTime / 1000);
    state.PauseTiming();
    written = FilesIn(outputDirectory);
    const double floorProcessorStart = ProcessorMilliseconds();
    floorTimes.push_back(WriteFloor(floorDirectory.path(), written));
    floorProcessorTimes.push_back(ProcessorMilliseconds() - floorProcessorStart);
    jobTimes.push_back(jobTime);
    state.ResumeTiming();
  }
  JobFigures figures{name,
                     written.size(),
                     TotalBytes(written),
                     Median(jobTimes),
                     Median(floorTimes),
                     Median(jobProcessorTimes),
                     Median(floorProcessorTimes)};
  state.counters["files"] = static_cast<double>(figures.files);
  state.counters["bytes"] = static_cast<double>(figures.bytes);
  state.counters["job_ms"] = figures.jobMilliseconds;
  state.counters["floor_ms"] = figures.floorMilliseconds;
  state.counters["ratio"] = figures.jobMilliseconds / figures.floorMilliseconds;
  state.counters["job_cpu_ms"] = figures.jobProcessorMilliseconds;
  state.counters["floor_cpu_ms"] = figures.floorProcessorMilliseconds;
  MeasuredJobs().push_back(figures);
}

// TVC's report stream: the ten result reports, each to its report file.
void BM_ReportStream(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  ScratchDirectory reports("reports");
  std::unique_ptr<SharedData> data = ProcessedMaximalWeek(players);
  SetPrinter(*data, PRINTER_EPSON, reports.path());
  data->pool.PoolTexts[poolText::reportStreamFlags] = "XXXXXXXXXX";
  SystemClock clock;
  Console console(Screen().terminal(), clock);
  DiskFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  TvcContext context(*data, console, ProgramDevices{files, printers, programs});
  context.reportState.linesPerPage = LinesPerPage(PRINTER_EPSON, 0, 0);
  context.reportState.reportDateText = ReportDateText(data->weekResults, data->pool);
  console.Clear();
  DrawReportMenuHeading(context);
  DrawReportMenu(context);
  console.Refresh();
  MeasureAgainstFloor(state, "the report stream, " + std::to_string(players) + " players",
                      reports.path(), [&] {
                        context.reportState.printCancelled = false;
                        const Clock::time_point start = Clock::now();
                        RunChosenReports(context, ReportId::REPORT_STREAM);
                        console.Refresh();
                        return MillisecondsSince(start);
                      });
}
BENCHMARK(BM_ReportStream)
    ->ArgName("players")
    ->Arg(10)
    ->Arg(99)
    ->Iterations(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// TVD's pick sheets: every player's sheet for every week of the season, from F10 on the range
// screen to the screen back after the last sheet.
void BM_PickSheets(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  ScratchDirectory sheets("sheets");
  std::unique_ptr<SharedData> data = ProcessedMaximalWeek(players);
  SetPrinter(*data, PRINTER_LASERJET, sheets.path());
  data->pool.PoolParameters[parameter::currentWeek] = 1;
  SystemClock clock;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  DiskFileSystem files;
  MeasureAgainstFloor(
      state, "pick sheets, " + std::to_string(players) + " players", sheets.path(), [&] {
        ScriptedKeysTerminal terminal(
            Screen().terminal(), {KeyPress::Extended(scan::F10), KeyPress::Character(ascii::ESC)});
        Console console(terminal, clock);
        TvdContext context(*data, console, ProgramDevices{files, printers, programs},
                           ErrorHandlerVariant::SIBLING_MAIN);
        const Clock::time_point start = Clock::now();
        PrintPickSheets(context, PickSheetChoice::HALF_PAGE_WITH_STUB);
        return MillisecondsSince(start);
      });
}
BENCHMARK(BM_PickSheets)
    ->ArgName("players")
    ->Arg(10)
    ->Arg(99)
    ->Iterations(25)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Runs a program of the suite to its end, with its output dropped; false unless it ended well.
bool RunProgram(const std::string& directory, const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    const int nowhere = open("/dev/null", O_RDWR);
    dup2(nowhere, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    if (chdir(directory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// `talvora export`, from its start to its end: the week's page and spreadsheet files.
void BM_Export(benchmark::State& state) {
  ScratchDirectory pool("export");
  std::unique_ptr<SharedData> data = ProcessedMaximalWeek(LAST_PLAYER);
  WriteWholeFile(pool.path() + "WKCU01.DAT", WritePoolFile(data->pool));
  WriteWholeFile(pool.path() + "WKRS01.DAT", WriteResultsFile(data->weekResults));
  const std::string out = pool.path() + "export/";
  const std::vector<std::string> command{std::string(TALVORA_LAUNCHER), "export", "--out", out};
  MeasureAgainstFloor(state, "talvora export", out, [&] {
    const Clock::time_point start = Clock::now();
    if (!RunProgram(pool.path(), command)) state.SkipWithError("talvora export failed");
    return MillisecondsSince(start);
  });
}
BENCHMARK(BM_Export)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

// Starts TVR on a terminal of its own with the hand-off, as TVB's hand-over does, and waits until
// it shows its main menu; returns the milliseconds from the start. TVR is then ended outright.
double StartMainProgramUntilItsMenu(const std::string& directory, const std::string& handOffBytes) {
  const Clock::time_point start = Clock::now();
  const int handOff = memfd_create("talvora hand-off", 0);
  if (handOff < 0 || write(handOff, handOffBytes.data(), handOffBytes.size()) !=
                         static_cast<ssize_t>(handOffBytes.size())) {
    throw std::runtime_error("no hand-off for TVR");
  }
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int controller = -1;
  const pid_t child = forkpty(&controller, nullptr, nullptr, &size);
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    setenv(HAND_OFF_SETTING, std::to_string(handOff).c_str(), 1);
    const std::string program = std::string(TALVORA_BIN_DIR) + "/TVR";
    execl(program.c_str(), "TVR", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(handOff);
  std::string shown;
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
  while (shown.find("MAIN MENU") == std::string::npos && Clock::now() < giveUp) {
    pollfd output{controller, POLLIN, 0};
    if (poll(&output, 1, 100) <= 0) continue;
    char bytes[4096];
    const ssize_t count = read(controller, bytes, sizeof bytes);
    if (count <= 0) break;
    shown.append(bytes, static_cast<std::size_t>(count));
  }
  const double elapsed = MillisecondsSince(start);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  close(controller);
  if (shown.find("MAIN MENU") == std::string::npos)
    throw std::runtime_error("TVR did not show its main menu");
  return elapsed;
}

// The part of TVB's job that is TVR's own start, from its exec to its main menu on the screen.
double& MainProgramStartMilliseconds() {
  static double milliseconds = 0;
  return milliseconds;
}

// TVB from "Y" to TVR's main menu: the processed week written, the hand-off made, and TVR started
// on it until its menu shows.
void BM_WeekProcessing(benchmark::State& state) {
  ScratchDirectory pool("processing");
  std::unique_ptr<SharedData> data = std::make_unique<SharedData>();
  data->pool = MaximalLastWeek(LAST_PLAYER);
  data->pool.PoolParameters[parameter::poolNumber] = 1;
  HandOffState& handOff = data->handOff;
  handOff.initialised = true;
  handOff.returnMenu = 1;
  handOff.programPath = std::string(TALVORA_BIN_DIR) + "/";
  handOff.dataPath = pool.path();
  handOff.currentPoolFile = "WKCU01.DAT";
  handOff.priorWeekFile = "WKPR01.DAT";
  handOff.resultsFile = "WKRS01.DAT";
  const std::unique_ptr<SharedData> before = std::make_unique<SharedData>(*data);
  const auto processed = std::make_unique<ProcessedWeek>(ProcessWeek(data->pool, MaximalResults()));
  SystemClock clock;
  Console console(Screen().terminal(), clock);
  DiskFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  std::vector<double> startTimes;
  MeasureAgainstFloor(state, "TVB, from Y to the main menu", pool.path(), [&] {
    // The data directory as it stood before the week, every time.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(pool.path()))
      std::filesystem::remove_all(entry, ignored);
    WriteWholeFile(pool.path() + "WKCU01.DAT", WritePoolFile(before->pool));
    *data = *before;
    ProgramContext context(*data, console, ProgramDevices{files, printers, programs},
                           ErrorHandlerVariant::SIBLING_SAVING);
    const Clock::time_point start = Clock::now();
    WriteProcessedWeek(context, *processed);
    const std::string handOffBytes = EncodeHandOff(*data);
    const double writing = MillisecondsSince(start);
    startTimes.push_back(StartMainProgramUntilItsMenu(pool.path(), handOffBytes));
    return writing + startTimes.back();
  });
  MainProgramStartMilliseconds() = Median(startTimes);
  state.counters["start_ms"] = Median(startTimes);
}
BENCHMARK(BM_WeekProcessing)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

double Sum(const std::vector<double>& values) {
  double sum = 0;
  for (const double value : values) sum += value;
  return sum;
}

// The processor time of the calling thread alone.
double ThreadProcessorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The real terminal, which adds up the processor time the screen spends between its key waits:
// the handling of each key and the update it sends.
class KeyCostTerminal : public Terminal {
 public:
  explicit KeyCostTerminal(Terminal& real) : real_(real) {}
  void Present(const ScreenGrid& grid) override { real_.Present(grid); }
  KeyPress WaitForKeyPress() override {
    if (keyTaken_) processorMilliseconds += ThreadProcessorMilliseconds() - *keyTaken_;
    const KeyPress key = real_.WaitForKeyPress();
    keyTaken_ = ThreadProcessorMilliseconds();
    return key;
  }
  std::optional<KeyPress> PollKeyPress() override { return real_.PollKeyPress(); }
  void Bell() override {}

  double processorMilliseconds = 0;

 private:
  Terminal& real_;
  std::optional<double> keyTaken_;
};

// The keys of a sheet with point values as the terminal sends them; F10, which stores the sheet,
// comes after them.
std::vector<std::string> PickSheetKeyBytes() {
  std::vector<std::string> keys;
  for (const char character : PickSheetCharacters(true)) keys.emplace_back(1, character);
  return keys;
}
constexpr std::string_view F10_KEY = "\x1b[21~";

// Types the keys one at a time on the terminal, as the operator would, from a thread of their
// own. With `bytesOfKeys` it waits after each key until that many more bytes are shown and gives
// the milliseconds from each key to the last byte of its answer; without, it keeps the bytes each
// key brought, once the screen is quiet.
struct TypedKeys {
  std::vector<double> milliseconds;
  std::vector<std::string> bytes;
};
std::thread TypeKeys(const std::vector<std::string>& keys,
                     const std::vector<std::string>* bytesOfKeys, std::string_view lastKey,
                     TypedKeys& typed) {
  return std::thread([&keys, bytesOfKeys, lastKey, &typed] {
    PseudoTerminal& screen = Screen();
    screen.TakeShownBytes();  // the screen as first drawn
    for (std::size_t index = 0; index < keys.size(); ++index) {
      if (bytesOfKeys == nullptr) {
        screen.Type(keys[index]);
        typed.bytes.push_back(screen.TakeShownBytes());
        continue;
      }
      const std::size_t answered = screen.BytesShown() + (*bytesOfKeys)[index].size();
      const Clock::time_point start = Clock::now();
      screen.Type(keys[index]);
      if (!screen.WaitUntilShown(answered)) break;
      typed.milliseconds.push_back(MillisecondsSince(start));
    }
    screen.Type(lastKey);
  });
}

struct KeyFigures {
  std::size_t keys = 0;
  double bytesPerKey = 0;
  double jobMicroseconds = 0;
  double floorMicroseconds = 0;
  double jobProcessorMicroseconds = 0;
  double floorProcessorMicroseconds = 0;
};

std::optional<KeyFigures>& MeasuredTyping() {
  static std::optional<KeyFigures> figures;
  return figures;
}

// TVA's pick entry: every key of a sheet with point values typed on the pseudo-terminal and read
// by the screen through ncurses, from the key's bytes to the last byte of the screen's answer.
// The floor answers each key the same way with the same bytes in one write: the least a program
// can do for a key. The sheet goes to a pool in memory: only the terminal counts.
void BM_TypingKey(benchmark::State& state) {
  const auto before = std::make_unique<SharedData>();
  SetUpPickEntryWeek(before->pool, true);
  const auto data = std::make_unique<SharedData>();
  SystemClock clock;
  MemoryFileSystem files;
  MemoryPrinterDevices printers;
  RecordingProgramStarter programs;
  const std::vector<std::string> keys = PickSheetKeyBytes();
  // The screen with the keys typed; gives the processor time of its keys.
  const auto typeSheet = [&](const std::vector<std::string>* bytesOfKeys, TypedKeys& typed) {
    *data = *before;
    KeyCostTerminal terminal(Screen().terminal());
    Console console(terminal, clock);
    ProgramContext context(*data, console, ProgramDevices{files, printers, programs},
                           ErrorHandlerVariant::SIBLING_MAIN);
    context.UseColours(7, 1);
    std::thread typist = TypeKeys(keys, bytesOfKeys, F10_KEY, typed);
    const PickEntryOutcome outcome = PickEntryScreen(context, EntryWeekOf(data->pool), 1);
    typist.join();
    if (outcome != PickEntryOutcome::STORED) throw std::runtime_error("the sheet was not stored");
    return terminal.processorMilliseconds;
  };
  TypedKeys watched;
  Screen().KeepShownBytes(true);
  typeSheet(nullptr, watched);
  const std::vector<std::string> bytesOfKeys = watched.bytes;

  std::vector<double> jobTimes;
  std::vector<double> floorTimes;
  std::vector<double> jobProcessorTimes;
  std::vector<double> floorProcessorTimes;
  for (auto _ : state) {
    TypedKeys typed;
    jobProcessorTimes.push_back(typeSheet(&bytesOfKeys, typed));
    if (typed.milliseconds.size() != keys.size()) {
      state.SkipWithError("the screen did not answer a key with the bytes it sent before");
      break;
    }
    jobTimes.push_back(Median(typed.milliseconds));
    state.SetIterationTime(Sum(typed.milliseconds) / 1000);
    state.PauseTiming();
    TypedKeys floor;
    std::thread typist = TypeKeys(keys, &bytesOfKeys, "", floor);
    double floorProcessor = 0;
    for (const std::string& answer : bytesOfKeys) {
      char key[16];
      if (read(STDIN_FILENO, key, sizeof key) <= 0) break;
      const double start = ThreadProcessorMilliseconds();
      if (write(STDOUT_FILENO, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size()))
        break;
      floorProcessor += ThreadProcessorMilliseconds() - start;
    }
    typist.join();
    floorTimes.push_back(Median(floor.milliseconds));
    floorProcessorTimes.push_back(floorProcessor);
    state.ResumeTiming();
  }
  Screen().KeepShownBytes(false);
  KeyFigures figures;
  figures.keys = keys.size();
  std::size_t bytes = 0;
  for (const std::string& answer : bytesOfKeys) bytes += answer.size();
  const double keyCount = static_cast<double>(keys.size());
  figures.bytesPerKey = static_cast<double>(bytes) / keyCount;
  figures.jobMicroseconds = Median(jobTimes) * 1000;
  figures.floorMicroseconds = Median(floorTimes) * 1000;
  figures.jobProcessorMicroseconds = Median(jobProcessorTimes) * 1000 / keyCount;
  figures.floorProcessorMicroseconds = Median(floorProcessorTimes) * 1000 / keyCount;
  state.counters["bytes_per_key"] = figures.bytesPerKey;
  state.counters["ratio"] = figures.jobMicroseconds / figures.floorMicroseconds;
  MeasuredTyping() = figures;
}
BENCHMARK(BM_TypingKey)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);

void PrintTable(std::ostream& out) {
  out << "\n| job | files | bytes | now | floor | ratio | processor time: job | floor |\n"
         "|---|---|---|---|---|---|---|---|\n";
  for (const JobFigures& figures : MeasuredJobs()) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << "| " << figures.job << " | " << figures.files
         << " | " << figures.bytes << " | " << figures.jobMilliseconds << " ms | "
         << figures.floorMilliseconds << " ms | " << std::setprecision(2)
         << figures.jobMilliseconds / figures.floorMilliseconds << " | " << std::setprecision(1)
         << figures.jobProcessorMilliseconds << " ms | " << figures.floorProcessorMilliseconds
         << " ms |\n";
    out << line.str();
  }
  // How each job grows with the pool: its time and its bytes at the largest pool over the smallest.
  const std::vector<JobFigures>& jobs = MeasuredJobs();
  for (std::size_t small = 0; small + 1 < jobs.size(); ++small) {
    const JobFigures& a = jobs[small];
    const JobFigures& b = jobs[small + 1];
    if (a.job.substr(0, a.job.find(',')) != b.job.substr(0, b.job.find(',')) || a.bytes == 0)
      continue;
    std::ostringstream line;
    line << std::fixed << std::setprecision(1) << "\n"
         << a.job.substr(0, a.job.find(',')) << ": from " << a.job.substr(a.job.find(',') + 2)
         << " to " << b.job.substr(b.job.find(',') + 2) << ", bytes x"
         << static_cast<double>(b.bytes) / static_cast<double>(a.bytes) << ", time x"
         << b.jobMilliseconds / a.jobMilliseconds << ", processor time x"
         << b.jobProcessorMilliseconds / a.jobProcessorMilliseconds;
    out << line.str();
  }
  if (MainProgramStartMilliseconds() > 0) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(1)
         << "\nTVB, from Y to the main menu: of it, TVR's own start to its menu "
         << MainProgramStartMilliseconds() << " ms, which no floor of written bytes holds";
    out << line.str();
  }
  if (const std::optional<KeyFigures>& typing = MeasuredTyping()) {
    std::ostringstream line;
    line
        << std::fixed << std::setprecision(1)
        << "\n\n| TVA's typing key (median, key to last byte shown) | keys | bytes per key | now | "
           "floor: one write | ratio | processor time: key | floor |\n"
           "|---|---|---|---|---|---|---|---|\n"
        << "| pick entry, a sheet with points | " << typing->keys << " | " << typing->bytesPerKey
        << " | " << typing->jobMicroseconds << " us | " << typing->floorMicroseconds << " us | "
        << std::setprecision(2) << typing->jobMicroseconds / typing->floorMicroseconds << " | "
        << std::setprecision(1) << typing->jobProcessorMicroseconds << " us | "
        << typing->floorProcessorMicroseconds << " us |";
    out << line.str();
  }
  out << "\n";
  out.flush();
}

}  // namespace
}  // namespace talvora::bench

int main(int argc, char** argv) {
  using namespace talvora::bench;
  PseudoTerminal& screen = Screen();
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
  reporter.SetOutputStream(&screen.reportOutput());
  reporter.SetErrorStream(&screen.reportOutput());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintTable(screen.reportOutput());
  benchmark::Shutdown();
  return 0;
}
