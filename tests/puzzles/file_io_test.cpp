// What the file layer does when something other than a plain file stands where a file should
// be: FIFOs, directories, devices and symbolic links are read only when they are (or lead to)
// a regular file, never block the reader, and are never written through or replaced.
#include "puzzles/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/fifo_deadline.h"
#include "support/temp_directory.h"

namespace tessarix {
namespace {

namespace fs = std::filesystem;
using testing::TempDirectory;
using Bytes = std::vector<uint8_t>;

// What a case puts at dir/"target" (and, for links, the file outside it points to).
enum class Thing {
  Nothing,
  RegularFile,
  Fifo,
  Directory,
  LinkToFile,       // a link to dir/outside/file
  LinkToFifo,       // a link to a FIFO
  LinkToDirectory,  // a link to dir/outside
  DanglingLink,     // a link to dir/outside/none
  LinkToDevice,     // a link to /dev/zero: an endless stream of bytes
};

const Bytes outsideBytes = {'k', 'e', 'e', 'p'};
const Bytes targetBytes = {'o', 'l', 'd'};

void place(const TempDirectory& dir, Thing thing) {
  fs::create_directory(dir.path() / "outside");
  testing::writeBytes(dir.file("outside/file"), outsideBytes);
  ASSERT_TRUE(testing::makeFifo(dir.file("outside/fifo")));
  const fs::path target = dir.path() / "target";
  switch (thing) {
    case Thing::Nothing: break;
    case Thing::RegularFile: testing::writeBytes(target.string(), targetBytes); break;
    case Thing::Fifo: ASSERT_TRUE(testing::makeFifo(target.string())); break;
    case Thing::Directory: fs::create_directory(target); break;
    case Thing::LinkToFile: fs::create_symlink(dir.path() / "outside/file", target); break;
    case Thing::LinkToFifo: fs::create_symlink(dir.path() / "outside/fifo", target); break;
    case Thing::LinkToDirectory:
      fs::create_directory_symlink(dir.path() / "outside", target);
      break;
    case Thing::DanglingLink: fs::create_symlink(dir.path() / "outside/none", target); break;
    case Thing::LinkToDevice: fs::create_symlink("/dev/zero", target); break;
  }
}

// ---------------------------------------------------------------- reading

struct ReadCase {
  const char* name;
  Thing thing;
  ReadStatus status;
  Bytes bytes;  // what an Ok read holds
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) { return out << c.name; }

class ReadWhatStands : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWhatStands, OnlyRegularFilesAreReadAndNothingBlocks) {
  const ReadCase& c = GetParam();
  TempDirectory dir;
  place(dir, c.thing);
  const std::string target = dir.file("target");
  FileRead read;
  const std::string fifo = dir.file(c.thing == Thing::Fifo ? "target" : "outside/fifo");
  ASSERT_TRUE(testing::returnsWithin(fifo, [&] { read = readFilePrefix(target, 1 << 20); }))
      << "the read waited on the FIFO";
  EXPECT_EQ(read.status, c.status);
  EXPECT_EQ(read.bytes, c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Things, ReadWhatStands,
    ::testing::Values(ReadCase{"Nothing", Thing::Nothing, ReadStatus::Missing, {}},
                      ReadCase{"RegularFile", Thing::RegularFile, ReadStatus::Ok, targetBytes},
                      ReadCase{"Fifo", Thing::Fifo, ReadStatus::Failed, {}},
                      ReadCase{"Directory", Thing::Directory, ReadStatus::Failed, {}},
                      ReadCase{"LinkToFile", Thing::LinkToFile, ReadStatus::Ok, outsideBytes},
                      ReadCase{"LinkToFifo", Thing::LinkToFifo, ReadStatus::Failed, {}},
                      ReadCase{"LinkToDirectory", Thing::LinkToDirectory, ReadStatus::Failed, {}},
                      ReadCase{"DanglingLink", Thing::DanglingLink, ReadStatus::Missing, {}},
                      ReadCase{"LinkToDevice", Thing::LinkToDevice, ReadStatus::Failed, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFilePrefix, APathThroughAFileIsAFailureNotAMissingFile) {
  TempDirectory dir;
  testing::writeBytes(dir.file("plain"), targetBytes);
  EXPECT_EQ(readFilePrefix(dir.file("plain/inside"), 10).status, ReadStatus::Failed);
}

// ---------------------------------------------------------------- replacing

struct WriteCase {
  const char* name;
  Thing thing;
  WriteStatus status;
};

std::ostream& operator<<(std::ostream& out, const WriteCase& c) { return out << c.name; }

class ReplaceWhatStands : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ReplaceWhatStands, OnlyAPlainFileOrNothingIsReplaced) {
  const WriteCase& c = GetParam();
  TempDirectory dir;
  place(dir, c.thing);
  const std::string target = dir.file("target");
  struct stat before {};
  const bool existed = ::lstat(target.c_str(), &before) == 0;
  const Bytes fresh = {'n', 'e', 'w'};

  EXPECT_EQ(writeReplacing(target, fresh), c.status);

  // Whatever happened, nothing outside was written through a link.
  EXPECT_EQ(testing::readBytes(dir.file("outside/file")), outsideBytes);
  EXPECT_FALSE(fs::exists(dir.file("outside/none")));
  std::vector<std::string> outside;
  for (const auto& e : fs::directory_iterator(dir.path() / "outside"))
    outside.push_back(e.path().filename().string());
  std::sort(outside.begin(), outside.end());
  EXPECT_EQ(outside, (std::vector<std::string>{"fifo", "file"}));
  // No temporary file is left beside the target.
  std::vector<std::string> entries = dir.entries();
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (c.thing == Thing::Nothing && c.status != WriteStatus::Written
                          ? std::vector<std::string>{"outside"}
                          : std::vector<std::string>{"outside", "target"}));

  struct stat after {};
  ASSERT_EQ(::lstat(target.c_str(), &after) == 0, existed || c.status == WriteStatus::Written);
  if (c.status == WriteStatus::Written) {
    EXPECT_TRUE(S_ISREG(after.st_mode));
    EXPECT_EQ(testing::readBytes(target), fresh);
  } else {
    // What stood there is still there: the same kind of thing, the same inode.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Things, ReplaceWhatStands,
    ::testing::Values(WriteCase{"Nothing", Thing::Nothing, WriteStatus::Written},
                      WriteCase{"RegularFile", Thing::RegularFile, WriteStatus::Written},
                      WriteCase{"Fifo", Thing::Fifo, WriteStatus::NotAFile},
                      WriteCase{"Directory", Thing::Directory, WriteStatus::NotAFile},
                      WriteCase{"LinkToFile", Thing::LinkToFile, WriteStatus::NotAFile},
                      WriteCase{"LinkToFifo", Thing::LinkToFifo, WriteStatus::NotAFile},
                      WriteCase{"LinkToDirectory", Thing::LinkToDirectory, WriteStatus::NotAFile},
                      WriteCase{"DanglingLink", Thing::DanglingLink, WriteStatus::NotAFile},
                      WriteCase{"LinkToDevice", Thing::LinkToDevice, WriteStatus::NotAFile}),
    [](const auto& info) { return std::string(info.param.name); });

// The umask of the process for the lifetime of the object.
class Umask {
 public:
  explicit Umask(mode_t mask) : old_(::umask(mask)) {}
  ~Umask() { ::umask(old_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t old_;
};

// A new file is made as any program makes one, the umask taking its part; a replaced file
// keeps the permissions it had, whatever the umask.
class NewFileUnderUmask : public ::testing::TestWithParam<std::pair<mode_t, mode_t>> {};

TEST_P(NewFileUnderUmask, TheUmaskAppliesAndAReplacedFileKeepsItsPermissions) {
  const auto [mask, expected] = GetParam();
  TempDirectory dir;
  const std::string target = dir.file("target");
  const Umask umask(mask);
  ASSERT_TRUE(replaceFile(target, targetBytes));
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, expected);
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  ASSERT_TRUE(replaceFile(target, {'x'}));
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(Masks, NewFileUnderUmask,
                         ::testing::Values(std::pair<mode_t, mode_t>{022, 0644},
                                           std::pair<mode_t, mode_t>{077, 0600},
                                           std::pair<mode_t, mode_t>{002, 0664}),
                         [](const auto& info) {
                           return "Umask0" + std::to_string(info.param.first >> 3 & 7) +
                                  std::to_string(info.param.first & 7);
                         });

// --- Leftovers of a write killed before its rename ----------------------------------------------

// What stands beside "brett.trx" when the game starts again.
enum class Leftover {
  OldUnlocked,    // a killed write's temporary file: removed
  OldLocked,      // a write that is alive (its file locked): stays
  NewUnlocked,    // just made, its writer not yet locked: stays
  Link,           // a link under such a name: stays, and what it leads to too
  OtherFile,      // the temporary file of another file's write: stays
  NotOurPattern,  // a name that is not one of ours: stays
};

struct LeftoverCase {
  const char* name;
  Leftover leftover;
  const char* entry;
  bool removed;
};

class LeftoverTemporary : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTemporary, OnlyAKilledWritesOwnFileGoes) {
  const LeftoverCase& c = GetParam();
  TempDirectory dir;
  ASSERT_TRUE(replaceFile(dir.file("brett.trx"), targetBytes));
  const std::string entry = dir.file(c.entry);
  const std::string outside = dir.file("outside");
  if (c.leftover == Leftover::Link) {
    testing::writeBytes(outside, {'o'});
    fs::create_symlink(outside, entry);
  } else {
    testing::writeBytes(entry, {'t', 'm', 'p'});
  }
  if (c.leftover != Leftover::NewUnlocked) {
    // Written a minute ago (a link keeps the time of its target).
    const auto minuteAgo = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    fs::last_write_time(c.leftover == Leftover::Link ? outside : entry, minuteAgo);
  }
  int held = -1;
  if (c.leftover == Leftover::OldLocked) {
    held = ::open(entry.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
  }

  EXPECT_EQ(removeLeftoverTemporaries(dir.file("brett.trx")), c.removed ? 1 : 0);
  EXPECT_EQ(fs::exists(fs::symlink_status(entry)), !c.removed);
  EXPECT_EQ(testing::readBytes(dir.file("brett.trx")), targetBytes);
  if (c.leftover == Leftover::Link) EXPECT_EQ(testing::readBytes(outside), Bytes{'o'});
  if (held >= 0) ::close(held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftoverTemporary,
    ::testing::Values(
        LeftoverCase{"OldUnlocked", Leftover::OldUnlocked, ".brett.trx.a1B2c3", true},
        LeftoverCase{"OldLocked", Leftover::OldLocked, ".brett.trx.a1B2c3", false},
        LeftoverCase{"NewUnlocked", Leftover::NewUnlocked, ".brett.trx.a1B2c3", false},
        LeftoverCase{"Link", Leftover::Link, ".brett.trx.a1B2c3", false},
        LeftoverCase{"OtherFile", Leftover::OtherFile, ".leicht.trx.a1B2c3", false},
        LeftoverCase{"NotOurPattern", Leftover::NotOurPattern, ".brett.trx.a1B2c", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessarix
