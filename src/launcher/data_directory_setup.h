// talvora init DIR: a data directory of the user's own, made from the installed shipped files.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace talvora {

// Copies the shipped files of `sharedFiles` (the documents, the default and demonstration pools)
// and its sample distribution disk "DISK" into `directory`, which is made when missing, and makes
// pool 1 ("WKCU01.DAT") from "DEFAULT.DAT". A file or disk already there is never replaced, so
// that an existing pool is safe. Raises Failure on failure.
void MakeDataDirectory(FileSystem& files, const std::string& sharedFiles,
                       const std::string& directory);

// The installed shipped files for a talvora command in `commandDirectory`: "share/talvora/"
// beside its "bin/".
std::string SharedFilesOf(const std::string& commandDirectory);

int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors);

// The same with the shipped files of `sharedFiles`, on `files`.
int InitDataDirectoryCommand(const std::vector<std::string>& arguments, std::ostream& output,
                             std::ostream& errors, FileSystem& files,
                             const std::string& sharedFiles);

}  // namespace talvora
