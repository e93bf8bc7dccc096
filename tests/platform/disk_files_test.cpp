/*
 * Runs DiskFileStore against a real folder on disk. The fixture makes an empty folder for the test
 * and roots the store in it, so the short paths given to the store are relative to that folder.
 * Results are checked both through the store's own answers and through the standard library's view
 * of the same files, so a store that misreports its own writes is caught.
 */
#include "platform/disk_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class DiskFiles : public ::testing::Test {
 protected:
  // The process id and test name keep runs and tests that overlap out of one another's folders.
  // Removing the folder first clears what a crashed run with the same id left behind.
  DiskFiles()
      : root(fs::temp_directory_path() / ("lantern-disk-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        store(root.string()) {
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~DiskFiles() override { fs::remove_all(root); }
  std::string Contents(const std::string& path) {
    std::ifstream in(root / path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
  }

  // root must stay declared before store: members are built in this order, and store's initialiser
  // reads root.
  fs::path root;
  DiskFileStore store;
};

TEST_F(DiskFiles, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(store.CreateDirectory("game_saveData"));
  EXPECT_TRUE(store.CreateDirectory("game_saveData"));  // already there
  EXPECT_TRUE(store.DirectoryExists("game_saveData"));
  // The length has to be given because the data starts with a zero byte; without it the string
  // would come out empty.
  const std::string bytes("\x00\x01\xff binary\x0b", 11);
  // 19 bytes are then replaced by 11, so writing over the old file without cutting it would leave
  // a tail.
  ASSERT_TRUE(store.WriteAtomic("game_saveData/bag.txt", "old and longer text"));
  ASSERT_TRUE(store.WriteAtomic("game_saveData/bag.txt", bytes));
  EXPECT_EQ(Contents("game_saveData/bag.txt"), bytes);
  const engine::FileRead read = store.Read("game_saveData/bag.txt");
  EXPECT_EQ(read.status, engine::ReadStatus::Ok);
  EXPECT_EQ(read.bytes, bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "game_saveData"), fs::directory_iterator()), 1);
}

TEST_F(DiskFiles, AMissingFileAndAFileThatCannotBeReadAreTold) {
  EXPECT_EQ(store.Read("game_saveData/none.txt").status, engine::ReadStatus::Missing);
  EXPECT_FALSE(store.Exists("game_saveData/none.txt"));
  // This fails to read even for root, whom permission bits would not stop.
  fs::create_directories(root / "game_saveData" / "set.txt");  // a folder where a file should be
  EXPECT_EQ(store.Read("game_saveData/set.txt").status, engine::ReadStatus::Unreadable);
  EXPECT_TRUE(store.Exists("game_saveData/set.txt"));
}

TEST_F(DiskFiles, AHugeFileIsNotReadWhole) {
  fs::create_directories(root / "game_saveData");
  {
    std::ofstream out(root / "game_saveData" / "bag.txt", std::ios::binary);
    out.seekp((std::streamoff{64} << 20) - 1);  // 64 MiB, most of it a hole
    out.put('x');
  }
  const engine::FileRead read = store.Read("game_saveData/bag.txt");
  EXPECT_EQ(read.status, engine::ReadStatus::Ok);
  EXPECT_GT(read.bytes.size(), std::size_t{1} << 20);  // enough to tell that it is too big to be a save
  EXPECT_LT(read.bytes.size(), std::size_t{32} << 20);
}

TEST_F(DiskFiles, AFailedWriteLeavesTheOldFileAsItWas) {
  ASSERT_TRUE(store.CreateDirectory("game_saveData"));
  ASSERT_TRUE(store.WriteAtomic("game_saveData/bag.txt", "progress"));
  // The test relies on the store adding .tmp to the target's name; a folder of that name blocks
  // the file.
  fs::create_directories(root / "game_saveData" / "bag.txt.tmp");  // the temporary file cannot be made
  EXPECT_FALSE(store.WriteAtomic("game_saveData/bag.txt", "newer"));
  EXPECT_EQ(Contents("game_saveData/bag.txt"), "progress");
  EXPECT_FALSE(store.WriteAtomic("no_such_folder/bag.txt", "x"));
  EXPECT_FALSE(store.Exists("no_such_folder/bag.txt"));
}

TEST_F(DiskFiles, RenameMovesAFile) {
  ASSERT_TRUE(store.CreateDirectory("game_saveData"));
  ASSERT_TRUE(store.WriteAtomic("game_saveData/key.txt", "garbage"));
  EXPECT_TRUE(store.Rename("game_saveData/key.txt", "game_saveData/key.txt.kept1"));
  EXPECT_FALSE(store.Exists("game_saveData/key.txt"));
  EXPECT_EQ(Contents("game_saveData/key.txt.kept1"), "garbage");
  EXPECT_FALSE(store.Rename("game_saveData/key.txt", "game_saveData/key.txt.kept2"));
}

}  // namespace
}  // namespace platform
