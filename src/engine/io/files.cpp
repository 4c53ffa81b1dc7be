/*
 * Reads and replaces whole files, and gives up cached copies when the device is full. Both
 * WriteCopy and WriteBeforeCopies go through WriteAtomically and differ in how they take its
 * NoRoom: the first notes the path and gives up, the second calls MakeRoom and tries once more.
 * The cache folders, the paths given up and the test limit sit in one Caches object behind one
 * lock.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <vector>

namespace orbit::Files {
namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. With neither, the folder is relative to the
// working directory.
fs::path DefaultDataFolder() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "reel-orbit";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/reel-orbit";
  return "reel-orbit-data";
}

fs::path& StoredDataFolder() {
  static fs::path folder = DefaultDataFolder();
  return folder;
}

// A write may take fewer bytes than it is given, so the loop goes on with the rest, also after a
// signal. On false, errno still tells why.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void CannotWrite(const fs::path& file, int error) {
  const std::string what = "Cannot write " + file.string();
  // A spent disk quota counts as a full device, so callers handle both alike.
  if (error == ENOSPC || error == EDQUOT) throw NoRoom(error, std::generic_category(), what);
  throw std::system_error(error, std::generic_category(), what);
}

struct CacheFolder {
  fs::path Folder;
  std::function<void()> BeforeDropping;
};

// Copies are written from other threads too.
struct Caches {
  std::mutex Lock;
  std::vector<CacheFolder> Folders;
  // Files that WriteCopy found no room for; it skips them until MakeRoom clears the set.
  std::set<fs::path> LetGo;
  std::optional<uintmax_t> Room;
};

Caches& GetCaches() {
  // Never destroyed, so that a thread still writing a copy at exit finds the lock alive.
  static Caches& caches = *new Caches;
  return caches;
}

// Whether the file is the folder or lies within it.
bool IsWithin(const fs::path& file, const fs::path& folder) {
  const fs::path whole = file.lexically_normal(), outer = folder.lexically_normal();
  const auto [mismatch, ignored] = std::mismatch(outer.begin(), outer.end(), whole.begin(), whole.end());
  // Compares whole path components, so "/a/bc" is not within "/a/b". A folder written with a
  // closing slash ends in an empty component, which may differ.
  return mismatch == outer.end() || (std::next(mismatch) == outer.end() && mismatch->empty());
}

// Takes the lock itself, so a caller must not hold it. An absolute cache folder replaces the data
// folder in the join.
std::vector<fs::path> CacheFolders() {
  std::vector<fs::path> folders;
  const std::scoped_lock lock(GetCaches().Lock);
  for (const CacheFolder& cache : GetCaches().Folders) {
    // The store lies in the data folder, and is never dropped.
    if (const fs::path folder = DataFolder() / cache.Folder; !IsWithin(DataFolder(), folder)) folders.push_back(folder);
  }
  return folders;
}

// A file takes whole blocks of the device, as small as it may be.
uintmax_t InBlocks(uintmax_t bytes) {
  constexpr uintmax_t kBlock = 4096;
  // Rounds up: 1 and 4096 bytes both give 4096, 4097 gives 8192.
  return (bytes + kBlock - 1) / kBlock * kBlock;
}

uintmax_t BytesIn(const fs::path& folder, bool isDeep) {
  uintmax_t bytes = 0;
  const auto add = [&](const fs::directory_entry& entry) {
    // An error of its own for each entry, so that a file that vanishes meanwhile is left out
    // without ending the walk.
    std::error_code error;
    const uintmax_t size = entry.is_regular_file(error) ? entry.file_size(error) : 0;
    if (!error) bytes += InBlocks(size);
  };
  std::error_code error;
  if (isDeep) {
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) add(*at);
  } else {
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) add(*at);
  }
  return bytes;
}

void CheckRoom(const fs::path& file, size_t bytes) {
  std::optional<uintmax_t> room;
  {
    const std::scoped_lock lock(GetCaches().Lock);
    // Copied out, so that the lock is free again when CacheFolders takes it.
    room = GetCaches().Room;
  }
  if (!room || !IsWithin(file, DataFolder())) return;
  uintmax_t used = BytesIn(DataFolder(), false);
  for (const fs::path& folder : CacheFolders()) used += BytesIn(folder, true);
  // With room for 8192, a file of 5000 bytes already fills it, and one more byte fails. A file
  // about to be replaced counts too, since it stays until the rename.
  if (used + InBlocks(bytes) > *room) CannotWrite(file, ENOSPC);
}

}  // namespace

const fs::path& DataFolder() { return StoredDataFolder(); }

void SetDataFolder(fs::path folder) { StoredDataFolder() = std::move(folder); }

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // Gives nothing when the file has shrunk since its size was taken. An empty file gives an empty
  // string.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
  std::error_code folderError;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
  if (folderError) CannotWrite(file, folderError.value());
  CheckRoom(file, bytes.size());
  // The draft lies beside the file because a rename cannot cross file systems. Its unique name
  // keeps two writers apart.
  std::string draft = (file.parent_path() / ".draft-XXXXXX").string();
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);  // Made with mode 0600.
  if (descriptor < 0) CannotWrite(file, errno);

  // The bytes are flushed before the rename, so that the name does not come to stand for contents
  // that are not yet on the device. The first step that fails stops the chain and leaves its
  // errno.
  const bool isWritten =
      WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0 && rename(draft.c_str(), file.c_str()) == 0;
  // Kept now, since close and unlink may change errno.
  const int error = errno;
  close(descriptor);
  if (isWritten) return;
  unlink(draft.c_str());
  CannotWrite(file, error);
}

bool IsPlainName(std::string_view name) {
  const auto isOdd = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isOdd);
}

// Adding the same path again keeps one entry, and its callback is replaced only by one that is not
// empty. Paths are compared as given.
void AddCacheFolder(fs::path folder, std::function<void()> beforeDropping) {
  const std::scoped_lock lock(GetCaches().Lock);
  std::vector<CacheFolder>& folders = GetCaches().Folders;
  const auto found = std::ranges::find(folders, folder, &CacheFolder::Folder);
  if (found == folders.end()) return folders.push_back({std::move(folder), std::move(beforeDropping)});
  if (beforeDropping) found->BeforeDropping = std::move(beforeDropping);
}

void MakeRoom() {
  std::vector<std::function<void()>> owners;
  {
    const std::scoped_lock lock(GetCaches().Lock);
    for (const CacheFolder& cache : GetCaches().Folders) {
      if (cache.BeforeDropping) owners.push_back(cache.BeforeDropping);
    }
  }
  // Called on copies, without the lock, so that an owner may itself call functions here that take
  // it.
  for (const auto& beforeDropping : owners) beforeDropping();
  for (const fs::path& folder : CacheFolders()) {
    std::error_code error;
    // The paths are gathered first, so that nothing is removed from a folder while it is being
    // walked.
    std::vector<fs::path> copies;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
      copies.push_back(at->path());
    }
    // Errors are passed over: a copy that cannot be removed stays, and the rest still go.
    for (const fs::path& copy : copies) fs::remove_all(copy, error);
  }
  const std::scoped_lock lock(GetCaches().Lock);
  // Cleared last, so that files given up earlier are not tried again before the room is there.
  GetCaches().LetGo.clear();
}

bool WriteCopy(const fs::path& file, std::string_view bytes) {
  {
    const std::scoped_lock lock(GetCaches().Lock);
    if (GetCaches().LetGo.contains(file)) return false;
  }
  try {
    WriteAtomically(file, bytes);
    return true;
  } catch (const NoRoom&) {
    const std::scoped_lock lock(GetCaches().Lock);
    GetCaches().LetGo.insert(file);
    return false;
  } catch (const std::system_error& failure) {
    // Room was made meanwhile, and the draft or its folder went with the other copies.
    if (failure.code() == std::errc::no_such_file_or_directory) return false;
    throw;
  }
}

void WriteBeforeCopies(const fs::path& file, std::string_view bytes) {
  try {
    return WriteAtomically(file, bytes);
  } catch (const NoRoom&) {
    MakeRoom();
  }
  // Tried just once more; a second NoRoom goes to the caller.
  WriteAtomically(file, bytes);
}

void SetRoomForTests(std::optional<uintmax_t> bytes) {
  const std::scoped_lock lock(GetCaches().Lock);
  GetCaches().Room = bytes;
}

}  // namespace orbit::Files
