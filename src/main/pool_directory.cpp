// The pool directory: which of the nine pools exist, their titles, and its file "MULTI.DAT".
#include "main/pool_directory.h"

#include <functional>
#include <utility>

#include "main/pool_file_names.h"
#include "shared/text_lines.h"

namespace talvora {
namespace {

constexpr char DIRECTORY_LINE_END[] = "\r\n";

bool IsValidPool(int poolNumber) { return poolNumber >= FIRST_POOL && poolNumber <= LAST_POOL; }

// The pool a directory line names: a single digit from 2 to 9, blanks around it allowed.
std::optional<int> PoolOfDirectoryLine(std::string_view line) {
  const std::size_t first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t last = line.find_last_not_of(' ');
  if (first != last) return std::nullopt;
  const char digit = line[first];
  if (digit < '2' || digit > '9') return std::nullopt;
  return digit - '0';
}

std::string DirectoryPath(TvrContext& context) {
  return context.handOff().dataPath + POOL_DIRECTORY_FILE;
}

}  // namespace

PoolDirectory::PoolDirectory() { titles_[FIRST_POOL] = std::string(); }

PoolDirectory PoolDirectory::FromFileText(std::string_view bytes) {
  PoolDirectory directory;
  TextLineReader lines(bytes);
  while (const std::optional<std::string_view> line = lines.NextLine()) {
    if (const std::optional<int> poolNumber = PoolOfDirectoryLine(*line))
      directory.Add(*poolNumber);
  }
  return directory;
}

std::string PoolDirectory::FileText() const {
  std::string text;
  for (int poolNumber = FIRST_POOL + 1; poolNumber <= LAST_POOL; ++poolNumber) {
    if (Exists(poolNumber)) text += std::to_string(poolNumber) + DIRECTORY_LINE_END;
  }
  return text;
}

bool PoolDirectory::Exists(int poolNumber) const {
  return IsValidPool(poolNumber) && titles_[poolNumber].has_value();
}

void PoolDirectory::Add(int poolNumber, std::string title) {
  if (IsValidPool(poolNumber)) titles_[poolNumber] = std::move(title);
}

void PoolDirectory::Remove(int poolNumber) {
  // Pool 1 is the pool every installation has; it cannot be removed.
  if (IsValidPool(poolNumber) && poolNumber != FIRST_POOL) titles_[poolNumber].reset();
}

void PoolDirectory::SetTitle(int poolNumber, std::string title) {
  if (Exists(poolNumber)) titles_[poolNumber] = std::move(title);
}

std::string PoolDirectory::ListLine(int poolNumber) const {
  if (!Exists(poolNumber)) return {};
  return std::to_string(poolNumber) + "  " + *titles_[poolNumber];
}

std::optional<int> PoolDirectory::LowestFreePool() const {
  for (int poolNumber = FIRST_POOL; poolNumber <= LAST_POOL; ++poolNumber) {
    if (!Exists(poolNumber)) return poolNumber;
  }
  return std::nullopt;
}

bool PoolDirectory::HasPoolsBesidesFirst() const { return !FileText().empty(); }

std::optional<PoolDirectory> ReadPoolDirectory(TvrContext& context) {
  const std::string path = DirectoryPath(context);
  if (!FileIsPresent(context, path)) return PoolDirectory();
  const std::optional<std::string> bytes = ReadFileUnlessTooLong(
      context,
      {path, POOL_DIRECTORY_FILE, "POOL DIRECTORY FILE IS CORRUPT", context.handOff().dataPath});
  if (!bytes) return std::nullopt;
  return PoolDirectory::FromFileText(*bytes);
}

void WritePoolDirectory(TvrContext& context, const PoolDirectory& directory) {
  const std::string path = DirectoryPath(context);
  if (!directory.HasPoolsBesidesFirst()) {
    DeleteFileIfPresent(context, path);
    return;
  }
  const std::string bytes = directory.FileText();
  auto save = [&] { context.files.SaveFile(path, bytes, LinkAtPath::REPLACE_THE_FILE_IT_NAMES); };
  // A full disk answered "Y" writes again what was being written: the directory, not the pool
  // data base, which is not loaded while the pool list is shown.
  std::function<void()> savePool = std::exchange(context.errors.saveAgain, save);
  try {
    context.errors.Run(save);
  } catch (...) {
    context.errors.saveAgain = std::move(savePool);
    throw;
  }
  context.errors.saveAgain = std::move(savePool);
}

}  // namespace talvora
