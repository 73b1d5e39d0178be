// File access for the whole game. Every write goes through WriteAtomic, so a crash or a full disk
// leaves either the old file or the new one, never a torn mix.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  // Writes to "<path>.tmp", flushes it to disk, then renames it over path. Creates missing folders.
  // On failure the old file is untouched, the temporary is removed, and false is returned with an error line.
  static bool WriteAtomic(const std::string& path, std::string_view bytes);
  // The same without the error line: false with the reason in *error (for checks that say it themselves).
  static bool WriteAtomicQuiet(const std::string& path, std::string_view bytes, std::string* error);
  // Atomic for readers (they find the old file or the new one whole) but not flushed: a power cut may
  // lose the new file. For caches and probes, which cost nothing to lose; skipping the flushes keeps
  // them off the start's path on a slow disk.
  static bool WriteAtomicUnflushed(const std::string& path, std::string_view bytes, std::string* error);
  // The whole file, or nullopt when it is missing or unreadable.
  static std::optional<std::string> ReadAll(const std::string& path);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  // A regular file (a link is followed): not a folder, a device, a pipe or a dangling link.
  static bool IsRegularFile(const std::string& path);
  // Bytes in a regular file; -1 when path is not one.
  static long long FileSize(const std::string& path);
  static bool CreateDirectories(const std::string& path);
  static bool Remove(const std::string& path);
  // Renames, replacing the target; false with an error line on failure.
  static bool Move(const std::string& from, const std::string& to);
  // File names (not paths) in a folder, sorted; empty when the folder is missing.
  static std::vector<std::string> List(const std::string& folder);
  static std::string Join(std::string_view a, std::string_view b);

  // Removes every "<name>.tmp" file in the folder and below it: the temporaries of writes that were cut
  // off (WriteAtomic renames its temporary at the end, so one left behind never holds committed data).
  // Returns how many were removed. Run at start, before anything writes.
  static int RemoveLeftoverTemporaries(const std::string& folder);
  // Moves a damaged file out of the way, never writing over it: to "<path>.bad-<UTC ms>" ("-1", "-2" ...
  // added when that name is taken), then removes all but the `keep` newest such copies of the file, so a
  // file that is damaged again and again neither replaces the last copy nor fills the disk. The name it
  // got, or "" when it could not be moved.
  static std::string KeepAside(const std::string& path, size_t keep = 3);
  // Whether files can be written into the folder: creates it, writes a probe file atomically and removes
  // it. false with the reason in *error.
  static bool ProbeWritable(const std::string& folder, std::string* error);

  // A test hook: when set, WriteAtomic stops after writing this many bytes of the temporary file and
  // fails, as if the process died mid-write. -1 (default) turns it off.
  static void SetFailAfterBytesForTest(long long bytes);
};

// Where things live: the content root (read-only assets) and the persistent data folder.
class Paths {
 public:
  static const std::string& ContentDir();
  static void SetContentDir(const std::string& dir);
  // The persistent data folder: "--data-dir" when given, else $XDG_DATA_HOME/dorvelin
  // (or ~/.local/share/dorvelin). Created on first use.
  static const std::string& DataDir();
  static void SetDataDir(const std::string& dir);
  // Whether XDG_DATA_HOME or HOME names where the default data folder goes (without either it is
  // "dorvelin-data" in the current folder).
  static bool DataDirFromEnvironment();

  // A resource path is relative, uses "/", and never climbs out of its root: no "..", no leading "/",
  // no backslash, no drive letter, no empty segment. Anything read by a name that came from data is checked.
  static bool IsSafeRelative(std::string_view path);
};

}  // namespace engine
