// Files that replace others together, as one: after a failure or a kill at any instant, and after
// a power cut once the commit is made, either all of them are the new ones or all the old ones.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replacement_file.h"

namespace talvora {

// How a set goes in:
//  1. Each new file is written whole beside the file it replaces (a ReplacementFile), still under
//     its temporary name; at the commit all of them are synced and closed, one after the other,
//     their writes already under way together.
//  2. A commit record is written into the directory of the first file and synced: one line per
//     file with its temporary name, the name it takes, its size and a digest of its bytes, then
//     an end line. A record without its end line was never finished.
//  3. The directories of the files are synced: the one sync that makes the set's names durable
//     together. This is the commit: from here on the set goes in, at once or at the next start.
//  4. Each temporary file is renamed over its file. The record stays until the next set or the
//     next start (its renames become durable with their next directory sync); records older
//     than this one are removed, since step 3 made their renames durable too.
//
// The next start of the suite (FinishInterruptedReplacementSets) reads every record, oldest
// first. A record whose every file is either still waiting under its temporary name or already
// in place (the file holds the record's bytes) is completed; any other record (unfinished, or
// one whose files have since been saved again) had its commit overtaken or never made, and only
// its temporary files go. A set can hold any number of files; every file of one set should live
// in one directory, so that step 3 is a single sync.
class ReplacementSet {
 public:
  // What went wrong: the errno, the file it concerns, and whether the commit was already made,
  // in which case the files go in at the next start of the suite and must not be written again
  // before it.
  struct Problem {
    int error = 0;
    std::string path;
    bool committed = false;
  };

  ReplacementSet() = default;
  ReplacementSet(const ReplacementSet&) = delete;
  ReplacementSet& operator=(const ReplacementSet&) = delete;
  // A set given up before its commit removes its temporary files and its record.
  ~ReplacementSet();

  // Writes the new file beside `path` (step 1, its sync left to the commit), a link at the path
  // dealt with as `link` says. Returns 0 or the errno.
  int Add(const std::string& path, std::string_view bytes, LinkAtPath link);
  // The syncs of step 1, then steps 2 to 4. Returns a problem with error 0 when every file is in
  // place.
  Problem Commit();

  // The path of the file that the last Add failed on, for its failure's message.
  const std::string& pathAdded() const { return pathAdded_; }

 private:
  struct Member {
    std::unique_ptr<ReplacementFile> file;
    std::size_t size = 0;
    std::uint64_t digest = 0;
  };

  int WriteRecord();
  void GiveUp();

  std::vector<Member> members_;
  std::string recordPath_;
  std::string pathAdded_;
};

// At the start of a session, before anything reads the files of the directory (with its trailing
// "/"): completes or undoes the sets that were killed half way (see above), then removes their
// records. Never raises: a set that cannot be completed now stays for the next start.
void FinishInterruptedReplacementSets(const std::string& directory);

// Whether a file name in a data directory is one of the sets' commit records.
bool IsReplacementSetRecord(std::string_view name);

}  // namespace talvora
