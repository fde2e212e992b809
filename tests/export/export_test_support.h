// What the export tests share: a data directory with the shipped files, the export run on it,
// and the files it writes read back as tables.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_command.h"
#include "export/exported_week.h"
#include "platform/file_test_support.h"
#include "results/result_report_fixture.h"

namespace talvora::test_support {

// The outcome of one run: its status and what it printed on each stream.
struct ExportRun {
  int status = 0;
  std::string output;
  std::string errors;
};

// A data directory holding the demonstration files and, as pool 1, the first demonstration pool.
struct ExportDirectory {
  TemporaryDirectory directory;

  ExportDirectory() {
    for (const char* name : {"DEMO1A.DAT", "DEMO1B.DAT", "DEMO2A.DAT", "DEMO2B.DAT"}) {
      directory.Write(name, ShippedFile(name));
    }
    directory.Write("WKCU01.DAT", ShippedFile("DEMO1A.DAT"));
    directory.Write("WKRS01.DAT", ShippedFile("DEMO1B.DAT"));
  }

  ExportRun Run(const std::vector<std::string>& arguments) const {
    std::ostringstream output;
    std::ostringstream errors;
    ExportRun run;
    run.status = RunExportCommand(arguments, output, errors, directory.path());
    run.output = output.str();
    run.errors = errors.str();
    return run;
  }

  std::string Exported(const std::string& name) const { return directory.Read("export/" + name); }
};

// A demonstration pool and its results through the export's own load.
inline ExportedWeek DemonstrationWeek(int number) {
  MemoryFileSystem files;
  const std::string name = "DEMO" + std::to_string(number);
  files.files["/data/" + name + "A.DAT"] = ShippedFile(name + "A.DAT");
  files.files["/data/" + name + "B.DAT"] = ShippedFile(name + "B.DAT");
  ExportedWeekLoad load = LoadExportedWeek(files, "/data/", *ExportedPoolFilesOf(name));
  if (!load) ADD_FAILURE() << load.Refusal();
  return load ? std::move(**load) : ExportedWeek{};
}

// A comma-separated table read back by the rules of RFC 4180: fields split at commas outside
// quotes, doubled quotes inside quotes, every row ended by carriage return and line feed. A
// stray quote or a row without its line end fails the test.
inline std::vector<std::vector<std::string>> ParsedCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  std::size_t at = 0;
  bool fieldStarted = false;
  while (at < text.size()) {
    const char character = text[at];
    if (character == '"' && !fieldStarted) {
      ++at;
      for (;;) {
        if (at >= text.size()) {
          ADD_FAILURE() << "unclosed quote";
          return rows;
        }
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            field += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        field += text[at++];
      }
      fieldStarted = true;
      if (at < text.size() && text[at] != ',' && text[at] != '\r') {
        ADD_FAILURE() << "text after a closing quote at " << at;
        return rows;
      }
      continue;
    }
    if (character == '"') {
      ADD_FAILURE() << "quote inside an unquoted field at " << at;
      return rows;
    }
    if (character == ',') {
      row.push_back(field);
      field.clear();
      fieldStarted = false;
      ++at;
      continue;
    }
    if (character == '\r') {
      if (at + 1 >= text.size() || text[at + 1] != '\n') {
        ADD_FAILURE() << "carriage return without line feed at " << at;
        return rows;
      }
      row.push_back(field);
      rows.push_back(row);
      row.clear();
      field.clear();
      fieldStarted = false;
      at += 2;
      continue;
    }
    if (character == '\n') {
      ADD_FAILURE() << "line feed without carriage return at " << at;
      return rows;
    }
    field += character;
    fieldStarted = true;
    ++at;
  }
  if (fieldStarted || !row.empty()) ADD_FAILURE() << "last row not ended";
  return rows;
}

// The column of a table's header, or a failure when there is none of that name.
inline std::size_t ColumnNamed(const std::vector<std::vector<std::string>>& table,
                               const std::string& name) {
  if (table.empty()) {
    ADD_FAILURE() << "empty table";
    return 0;
  }
  for (std::size_t column = 0; column < table[0].size(); ++column) {
    if (table[0][column] == name) return column;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

// The words of a text, split at blanks.
inline std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A report's name column without the dots that pad it.
inline std::string WithoutDots(std::string_view name) {
  const std::size_t end = name.find_last_not_of('.');
  return end == std::string_view::npos ? std::string() : std::string(name.substr(0, end + 1));
}

// Whether an exported page holds a text anywhere.
inline bool Holds(const std::string& page, const std::string& text) {
  return page.find(text) != std::string::npos;
}

}  // namespace talvora::test_support
