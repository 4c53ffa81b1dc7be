// The folder on the device that mirrors the content server's table files, fetching only those whose version changed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace orbit {

// Whatever goes wrong here is logged and passed over: an older table is better than none.
class TableCache {
 public:
  void SetSource(std::string uri, std::filesystem::path cachePath);

  // A file's text, or why it did not come.
  struct Fetched {
    std::optional<std::string> Text;
    std::string Error;
    bool IsAbsent = false;  // The server answered that it has no such file.
    bool IsCopy = false;    // The text is the folder's.
  };

  Task<> Update();
  // From the folder if the file is there, otherwise straight from the server. A failure here is the caller's to log.
  Task<Fetched> Read(std::string name) const;
  // Replaces a copy that turned out to be damaged: fetches the version that the list names and keeps it in the folder
  // when it is a table, or without a list fetches the file straight from the server. A failure is the caller's to log.
  Task<Fetched> ReadAgain(std::string name) const;
  // Has the next update fetch a file again that turned out to be damaged.
  void Discard(const std::string& name) const;

 private:
  struct Version {
    int Hash = -1;  // The version held.
    int Next = 0;   // The version on the server.
    int Volume = 0;
    std::string Name;
  };

  // A table that the device had no room for, at the version that the list named.
  struct Unkept {
    int Version = 0;
    std::string Text;
  };

  Task<> LoadVersions();
  Task<> Download();
  void DownloadComplete() const;
  // Writes the table into the folder, or holds it in memory for the run when the device has no room for it. Tells
  // whether it is in the folder.
  bool Keep(const std::string& name, int version, std::string text) const;
  Task<Fetched> Get(std::string name, int64_t version) const;
  // Gets, and logs a failure.
  Task<std::optional<std::string>> Fetch(std::string name, int64_t version) const;

  std::string m_Uri;
  std::filesystem::path m_CachePath;
  std::optional<std::vector<Version>> m_VersionMap;  // Nothing until a version list has been read.
  mutable std::map<std::string, Unkept> m_Unkept;
};

}  // namespace orbit
