// talvora init DIR: a data directory of the user's own, made from the installed shipped files.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace talvora {

// Copies the shipped files of `sharedFiles` (the documents, the default and demonstration pools)
// and its sample distribution disk "DISK" into `directory`, which is made when missing, and makes
// pool 1 ("WKCU01.DAT") from "DEFAULT.DAT". A file or disk already there is never replaced, so
// that an existing pool is safe. Raises std::filesystem::filesystem_error on failure.
void MakeDataDirectory(const std::filesystem::path& sharedFiles,
                       const std::filesystem::path& directory);

// The installed shipped files for a talvora command in `commandDirectory`: "share/talvora/"
// beside its "bin/".
std::filesystem::path SharedFilesOf(const std::string& commandDirectory);

int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors);

}  // namespace talvora
