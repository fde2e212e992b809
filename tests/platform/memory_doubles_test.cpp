// The in-memory file system and printers that other tests stand on.
#include <gtest/gtest.h>

#include "file_test_support.h"
#include "platform/memory_file_system.h"
#include "platform/memory_printer_devices.h"

namespace talvora {
namespace {

// A drive letter counts in either case and the backslash after it is optional: the file saved as
// a:\SCHLIST.SCH is read back as A:SCHLIST.SCH, and the listing gives the bare name.
TEST(MemoryFileSystem, BehavesLikeTheDiskForMissingFilesAndDrivePaths) {
  MemoryFileSystem files;
  files.SaveFile("a:\\SCHLIST.SCH", "list", LinkAtPath::REPLACE_THE_FILE_IT_NAMES);
  EXPECT_EQ(files.ReadFile("A:SCHLIST.SCH"), "list");
  EXPECT_EQ(files.ListFiles("A:"), std::vector<std::string>{"SCHLIST.SCH"});
  std::optional<Failure> missing = FailureOf([&] { files.DeleteFile("/data/WKRS01.DAT"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), FailureCode::FILE_NOT_FOUND);
  // A path without a drive letter is reported as drive C:.
  EXPECT_EQ(missing->device(), "C:");
}

TEST(MemoryFileSystem, AnInjectedFailureHitsTheNextOperationOnlyAndTakesNoBytes) {
  MemoryFileSystem files;
  std::unique_ptr<OutputDevice> report = files.CreateReportFile("/data/RG.RPT");
  report->Write("line 1\r\n");
  // The failure is tied to this path and is used up by the first operation that meets it, so the
  // same Write goes through the second time.
  files.FailNext("/data/RG.RPT", FailureCode::DISK_FULL);
  std::optional<Failure> failure = FailureOf([&] { report->Write("line 2\r\n"); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code(), FailureCode::DISK_FULL);
  report->Write("line 2\r\n");
  report->Close();
  EXPECT_EQ(files.files["/data/RG.RPT"], "line 1\r\nline 2\r\n");
}

TEST(MemoryPrinterDevices, AFailedCloseKeepsTheJobForTheRetry) {
  MemoryPrinterDevices printers;
  // Set before any printer is open, so the devices object has to hold the failure until a job
  // closes.
  printers.FailNextClose(FailureCode::PRINTER_FAULT);
  std::unique_ptr<OutputDevice> job = printers.OpenPrinter("lpt2", PrinterDataFormat::PLAIN_TEXT);
  job->Write("page\x0C");
  std::optional<Failure> failure = FailureOf([&] { job->Close(); });
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->device(), "LPT2:");
  job->Close();
  // The key is the full port name although the job was opened as "lpt2", and two calls of Close
  // leave one page.
  EXPECT_EQ(printers.printed["LPT2:"], "page\x0C");
  EXPECT_EQ(printers.lastFormat, PrinterDataFormat::PLAIN_TEXT);
}

}  // namespace
}  // namespace talvora
