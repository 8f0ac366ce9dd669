// A change to the hall of fame made to the file as it is now, under a lock on its directory.
#include "extras/shared_fame_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

namespace tessarix {

namespace {

// How long a change waits for the lock of another program, and how often it looks again. The
// game's own copies hold it for a read and a write of a few kilobytes; a second is far more
// than they need and still short enough for a window that does not answer meanwhile.
constexpr auto lockPatience = std::chrono::milliseconds(1000);
constexpr auto lockRetryEvery = std::chrono::milliseconds(20);

// An advisory lock on a directory, held while the object lives. Every copy of the game takes
// it around its read and write of the file, so no two changes interleave. It never blocks: it
// is tried, and tried again until the patience is spent. A directory that cannot be opened,
// or a file system that takes no locks, is not locked: the change is made as before, by one
// copy's reading.
class DirectoryLock {
 public:
  explicit DirectoryLock(const std::filesystem::path& dir)
      : fd_(open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + lockPatience;
    for (;;) {
      if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK) return;
      if (std::chrono::steady_clock::now() >= giveUp) break;
      std::this_thread::sleep_for(lockRetryEvery);
    }
    // Held elsewhere all along: no change is made without it.
    busy_ = true;
  }
  ~DirectoryLock() {
    if (fd_ >= 0) close(fd_);  // closing the descriptor lets the lock go
  }
  DirectoryLock(const DirectoryLock&) = delete;
  DirectoryLock& operator=(const DirectoryLock&) = delete;

  bool busy() const { return busy_; }

 private:
  int fd_;
  bool busy_ = false;
};

}  // namespace

FameFileResult changeHallOfFame(HallOfFame& h, const std::string& path,
                                const std::function<void(HallOfFame&)>& change, bool keepFile) {
  if (keepFile) {
    change(h);
    return storeHallOfFame(h, path, true);
  }
  const DirectoryLock lock(std::filesystem::path(path).parent_path());
  if (lock.busy()) {
    FameFileResult busy;
    busy.ok = false;
    busy.busy = true;
    busy.message = "Die Datei " + path +
                   " ist gerade gesperrt: ein anderes Programm arbeitet im Spielverzeichnis. "
                   "Es wurde nichts geändert; bitte später noch einmal versuchen.";
    return busy;
  }
  HallOfFame now = h;  // rank 0 is the tables' own
  FameFileResult read = loadHallOfFame(now, path);
  if (!read.ok) {
    // Unreadable or damaged since the start, by hand or by another program: left as it is.
    change(h);
    read.keepFile = true;
    read.message = "Die Datei " + path +
                   " ist nicht mehr lesbar oder beschädigt und bleibt unverändert; " +
                   "die Ruhmeshalle gilt bis zum Programmende.";
    return read;
  }
  change(now);
  h = now;
  return saveHallOfFame(h, path);
}

}  // namespace tessarix
