/*
 * Checks a store of named files in one folder: contents are replaced whole or not at all, and what
 * can't be read or written shows in the return value. The tests work through storage_, while
 * folder_ sets up and inspects the same directory from outside. The last test makes its
 * interrupted writes in child processes, so that limits and signals don't touch the test itself.
 */
#include "platform/file_storage.h"

#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "support/temporary_folder.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

class FileStorageTest : public testing::Test {
 protected:
  // Counts entries of every kind, so a temporary file left behind by a write shows up too.
  auto files() const { return std::distance(fs::directory_iterator(folder_.path()), {}); }

  // The process may write no more than five bytes to a file; then the system signals it.
  void write_past_a_limit(sighandler_t on_signal) {
    const rlimit no_core_dump{0, 0};
    const rlimit five_bytes{5, 5};
    setrlimit(RLIMIT_CORE, &no_core_dump);
    setrlimit(RLIMIT_FSIZE, &five_bytes);
    std::signal(SIGXFSZ, on_signal);
    // _Exit runs no destructors, so the child leaves the folder alone, which the parent still
    // needs.
    std::_Exit(storage_.write("file", "far more than five bytes") ? 0 : 1);
  }

  TemporaryFolder folder_;
  FileStorage storage_{folder_.path()};
};

TEST_F(FileStorageTest, AFileIsEmptyUntilWrittenAndThenReplacedWhole) {
  EXPECT_EQ(storage_.read("file"), "");
  EXPECT_EQ(files(), 0);
  const std::string binary("a\0\r\n\xFF", 5);
  // The short text comes second, so a tail left over from the long one would show.
  for (const std::string& contents : {std::string(FileStorage::kLargestFile, 'x'), binary}) {
    EXPECT_TRUE(storage_.write("file", contents));
    EXPECT_EQ(storage_.read("file"), contents);
  }
  EXPECT_EQ(files(), 1);
}

TEST_F(FileStorageTest, WhatIsNoPlainFileIsNeitherReadNorReplaced) {
  create_directory(folder_ / "folder");
  // Opening a pipe normally waits for the other end, so a blind open would hang here.
  mkfifo((folder_ / "pipe").c_str(), 0600);
  fs::create_symlink("pipe", folder_ / "link");
  fs::create_symlink("loop", folder_ / "loop");
  for (const char* name : {"folder", "pipe", "link", "loop"}) {
    EXPECT_EQ(storage_.read(name), std::nullopt) << name;
    EXPECT_FALSE(storage_.write(name, "new")) << name;
  }
  EXPECT_EQ(files(), 4);
}

TEST_F(FileStorageTest, AHugeFileIsUnreadableAndNeverWritten) {
  const std::string huge(FileStorage::kLargestFile + 1, 'x');
  folder_.write("file", huge);
  EXPECT_EQ(storage_.read("file"), std::nullopt);
  EXPECT_FALSE(storage_.write("other", huge));
}

TEST_F(FileStorageTest, AMissingFolderIsMadeAndAnImpossibleOneIsAFailure) {
  EXPECT_TRUE(FileStorage(folder_ / "new").write("file", "text"));
  // The step before made new/file a plain file, so it can't serve as a folder.
  EXPECT_FALSE(FileStorage(folder_ / "new/file").write("file", "text"));
  EXPECT_FALSE(FileStorage("").write("file", "text"));
}

TEST_F(FileStorageTest, WritingFollowsALink) {
  folder_.write("elsewhere", "old");
  fs::create_symlink("elsewhere", folder_ / "file");
  EXPECT_TRUE(storage_.write("file", "new"));
  EXPECT_EQ(folder_.read("elsewhere"), "new");
}

TEST_F(FileStorageTest, AFullDiskOrAKillInTheMiddleOfAWriteLeavesTheOldFile) {
  folder_.write("file", "old");
  // With the signal ignored, the system's write fails and write() returns false; by default the
  // signal kills the process half way.
  EXPECT_EXIT(write_past_a_limit(SIG_IGN), testing::ExitedWithCode(1), "");
  EXPECT_EQ(files(), 1);
  EXPECT_EXIT(write_past_a_limit(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
  EXPECT_EQ(storage_.read("file"), "old");
  EXPECT_TRUE(storage_.write("file", "new"));
}

}  // namespace
}  // namespace korvath
