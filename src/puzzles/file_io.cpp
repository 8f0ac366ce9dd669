// Reading a file whole or in part, and replacing a file safely.
#include "puzzles/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <random>
#include <string_view>

namespace tessarix {

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool writeAll(int fd, const uint8_t* data, size_t length) {
  while (length > 0) {
    ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

std::string directoryOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

FileRead readFilePrefix(const std::string& path, uint64_t maxBytes) {
  FileRead result;
  // The type first: opening a FIFO for reading would wait for a writer that never comes.
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  if (!S_ISREG(info.st_mode)) return result;
  // Should a FIFO have taken the file's place since, O_NONBLOCK still opens it at once, and
  // the second look at the type refuses it.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    result.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    return result;
  }
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return result;
  result.size = static_cast<uint64_t>(info.st_size);
  const uint64_t wanted = result.size < maxBytes ? result.size : maxBytes;
  result.bytes.resize(static_cast<size_t>(wanted));
  size_t done = 0;
  while (done < result.bytes.size()) {
    ssize_t n = ::read(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return result;
    if (n == 0) break;  // the file shrank meanwhile: keep what is there
    done += static_cast<size_t>(n);
  }
  result.bytes.resize(done);
  if (done < wanted) result.size = done;
  result.status = ReadStatus::Ok;
  return result;
}

void (*beforeReplaceForTests)() = nullptr;

namespace {

// The temporary file of a write: "." + the file's name + "." + six letters or digits.
constexpr size_t temporaryTagLength = 6;
constexpr std::string_view temporaryTagCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A leftover younger than this is never removed: between creating its file and locking it a
// writer holds no lock yet, and a writer of an older make takes none at all.
constexpr auto leftoverAge = std::chrono::seconds(10);

bool isTemporaryOf(const std::string& name, const std::string& base) {
  if (name.size() != base.size() + 2 + temporaryTagLength || name[0] != '.' ||
      name.compare(1, base.size(), base) != 0 || name[base.size() + 1] != '.')
    return false;
  for (size_t k = base.size() + 2; k < name.size(); ++k)
    if (temporaryTagCharacters.find(name[k]) == std::string_view::npos) return false;
  return true;
}

// Creates the temporary file beside path, new and exclusive (a link planted under the name is
// never followed), under a fresh name, and locks it: the lock tells removeLeftoverTemporaries
// of another copy that this write is alive. `mode` is asked for, the umask taking its part.
int createTemporary(const std::string& path, mode_t mode, std::string& name) {
  std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, temporaryTagCharacters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = directoryOf(path) + "/." + baseNameOf(path) + ".";
    for (size_t k = 0; k < temporaryTagLength; ++k) name += temporaryTagCharacters[pick(random)];
    const int fd =
        ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
    if (fd >= 0) {
      // Nobody else can hold the lock of a file this new; should the file system take no
      // locks, the write goes on without one.
      while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EINTR) {
      }
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

WriteStatus writeReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                           Durability durability) {
  const bool synced = durability == Durability::Synced;
  if (path.empty() || path.back() == '/') return WriteStatus::NotAFile;
  std::optional<mode_t> oldMode;
  struct stat old {};
  // lstat: a symbolic link is judged as the link, never as what it points to.
  if (::lstat(path.c_str(), &old) == 0) {
    if (!S_ISREG(old.st_mode)) return WriteStatus::NotAFile;
    oldMode = old.st_mode & 07777;
  } else if (errno != ENOENT) {
    return WriteStatus::Failed;
  }

  // A new file is made as any program makes one, the umask taking away what the player keeps
  // to himself; a replaced one keeps the permissions it had (only the owner can read it until
  // then).
  std::string temporary;
  Descriptor fd(createTemporary(path, oldMode ? 0600 : 0666, temporary));
  if (fd.get() < 0) return WriteStatus::Failed;
  bool ok = (!oldMode || ::fchmod(fd.get(), *oldMode & 0777) == 0) &&
            writeAll(fd.get(), bytes.data(), bytes.size()) && (!synced || ::fsync(fd.get()) == 0);
  // The close lets the lock go; the file was written a moment ago, too new to be taken for a
  // leftover before the rename.
  ok = fd.close() && ok;
  if (ok && beforeReplaceForTests != nullptr) beforeReplaceForTests();
  // rename replaces the name at path, whatever now stands there, and never writes through it.
  if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return WriteStatus::Failed;
  }
  // The rename itself lasts only once the directory is on disk too.
  if (!synced) return WriteStatus::Written;
  Descriptor directory(::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
  return WriteStatus::Written;
}

int removeLeftoverTemporaries(const std::string& path) {
  const std::string base = baseNameOf(path), dir = directoryOf(path);
  DIR* listing = ::opendir(dir.c_str());
  if (listing == nullptr) return 0;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(listing))
    if (isTemporaryOf(entry->d_name, base)) names.push_back(entry->d_name);
  ::closedir(listing);

  int removed = 0;
  const auto now = std::chrono::system_clock::now();
  for (const std::string& name : names) {
    const std::string full = dir + "/" + name;
    // Never through a link, never waiting on a FIFO; only regular files are leftovers.
    Descriptor fd(::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    const auto changed = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
    if (now - changed < leftoverAge) continue;
    // A write that is alive holds its lock until the file has its final name.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    // The name still leads to the file looked at, not to one made under it since.
    struct stat now_ {};
    if (::lstat(full.c_str(), &now_) != 0 || now_.st_dev != info.st_dev ||
        now_.st_ino != info.st_ino)
      continue;
    if (::unlink(full.c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace tessarix
