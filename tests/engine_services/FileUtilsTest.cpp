/*
 * Checks how file names are looked up below a resource root, how the writable folder is chosen,
 * and how files are written there. The fixture builds a small tree in a temporary folder and
 * points the process-wide FileUtils instance at it, then puts the old settings back. Lookups go
 * through the search paths in order. Names, search paths or write targets that lead out of their
 * permitted folder must have no effect except a line in the log.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "tests/support/TempDir.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;
using engine::LogCapture;

namespace {

// Keeps a saved environment variable and puts it back afterwards.
class EnvGuard {
 public:
  // Keeps the pointer and not a copy of the name, so the name must outlive the guard, as a string
  // literal does.
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    // A variable that was not set is removed again. Setting it to an empty string would not
    // restore the earlier state.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class FileUtilsTest : public ::testing::Test {
 protected:
  // The settings belong to a single instance shared by the whole process, so the old ones are
  // saved before the first change; otherwise later tests would search this test's deleted folder.
  void SetUp() override {
    savedRoot_ = files_->getResourceRoot();
    savedSearch_ = files_->getSearchPaths();
    savedWritable_ = files_->getWritablePath();
    root_ = dir_.path() + "res/";
    writable_ = dir_.path() + "save/";
    dir_.write("res/a/item.txt", "from a");
    dir_.write("res/b/item.txt", "from b");
    dir_.write("res/b/only-b.txt", "only b");
    dir_.write("res/root.txt", "root");
    // Lies beside "res" and "save", inside neither, so a name that reaches it has left both
    // folders.
    dir_.write("secret.txt", "outside");
    dir_.write("save/progress.txt", "saved");
    files_->setResourceRoot(root_);
    files_->setWritablePath(writable_);
    // The empty search path stands for the resource root itself.
    files_->setSearchPaths({""});
  }
  void TearDown() override {
    files_->setResourceRoot(savedRoot_);
    files_->setSearchPaths(savedSearch_);
    files_->setWritablePath(savedWritable_);
  }

  FileUtils* files_ = FileUtils::getInstance();
  TempDir dir_;
  std::string root_, writable_;
  std::string savedRoot_, savedWritable_;
  std::vector<std::string> savedSearch_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInTheirOrder) {
  // One path is given with its closing slash and one without, and both must work.
  files_->setSearchPaths({"a", "b/"});
  EXPECT_EQ(files_->getStringFromFile("item.txt"), "from a");
  EXPECT_EQ(files_->getStringFromFile("only-b.txt"), "only b");
  EXPECT_EQ(files_->fullPathForFilename("item.txt"), root_ + "a/item.txt");
  EXPECT_FALSE(files_->isFileExist("root.txt")) << "the root is searched only when listed";

  files_->setSearchPaths({"b", "a"});
  EXPECT_EQ(files_->getStringFromFile("item.txt"), "from b");

  files_->addSearchPath("");
  EXPECT_EQ(files_->getStringFromFile("root.txt"), "root");
  // Neither b/a/item.txt nor a/a/item.txt exists, so the lookup falls through to the root, the
  // last path in the list.
  EXPECT_EQ(files_->getStringFromFile("a/item.txt"), "from a");
}

TEST_F(FileUtilsTest, MissingFilesAndFoldersReadAsAbsent) {
  // Apart from a plain missing name, these are an existing folder with and without a slash, the
  // empty name, and a path through a folder that does not exist. The four ways of asking must
  // agree on each.
  for (const std::string name : {"missing.txt", "a", "a/", "", "a/missing/deeper.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(files_->fullPathForFilename(name), "");
    EXPECT_FALSE(files_->isFileExist(name));
    EXPECT_EQ(files_->getStringFromFile(name), "");
    EXPECT_TRUE(files_->getDataFromFile(name).empty());
  }
}

TEST_F(FileUtilsTest, ReadsBinaryFilesWhole) {
  // The explicit length is needed because the data starts with a zero byte, at which a C string
  // would end.
  const std::string bytes("\x00\xff\x01\r\n\x1a end", 9);
  dir_.write("res/blob.bin", bytes);
  std::vector<unsigned char> data = files_->getDataFromFile("blob.bin");
  EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
  EXPECT_EQ(files_->getStringFromFile("blob.bin"), bytes);
}

TEST_F(FileUtilsTest, NamesLeavingTheRootOrWritableFolderAreRefusedAndLogged) {
  files_->setSearchPaths({"a", ""});
  const std::string outsideAbsolute = dir_.path() + "secret.txt";
  // With search paths "a" and the root, "../secret.txt" is tried twice: from "a" it stays inside
  // the root, where no such file exists, and from the root it leaves. The other names climb
  // further, are absolute, or climb out of an allowed folder they start with. The last holds a
  // zero byte, so a system call would see just "root.txt" while the full name points elsewhere.
  for (const std::string& name : {std::string("../secret.txt"), std::string("a/../../secret.txt"),
                                 std::string("../../") + dir_.path() + "secret.txt", outsideAbsolute,
                                 root_ + "../secret.txt", writable_ + "../secret.txt",
                                 std::string("/etc/passwd"), std::string("root.txt\0../../secret.txt", 25)}) {
    SCOPED_TRACE(name);
    LogCapture log;
    EXPECT_EQ(files_->fullPathForFilename(name), "");
    EXPECT_EQ(files_->getStringFromFile(name), "");
    EXPECT_TRUE(log.contains("refused")) << "an escape attempt is worth a log line";
  }
}

TEST_F(FileUtilsTest, DotDotThatStaysInsideAndAbsolutePathsInsideAreAccepted) {
  files_->setSearchPaths({"a", ""});
  EXPECT_EQ(files_->getStringFromFile("b/../root.txt"), "root");
  EXPECT_EQ(files_->getStringFromFile("../b/only-b.txt"), "only b") << "a/../b stays below the root";
  EXPECT_EQ(files_->getStringFromFile(root_ + "b/item.txt"), "from b");
  // The writable folder lies outside the resource root, yet an absolute path into it is readable.
  EXPECT_EQ(files_->getStringFromFile(writable_ + "progress.txt"), "saved");
}

TEST_F(FileUtilsTest, SearchPathsLeavingTheRootAreRefused) {
  LogCapture log;
  // The first three lead to the folder above the root, directly, by way of "a", or as an absolute
  // path. The refusals must not stop the valid last entry from being taken, and it is stored with
  // a closing slash.
  files_->setSearchPaths({"..", "a/../..", dir_.path(), "b"});
  EXPECT_TRUE(log.contains("refused search path"));
  EXPECT_EQ(files_->getSearchPaths(), std::vector<std::string>{"b/"});
  EXPECT_FALSE(files_->isFileExist("secret.txt"));
}

TEST_F(FileUtilsTest, WritablePathComesFromTheEnvironmentAndIsCreated) {
  // All three variables are guarded, since the choice depends on each and the test overwrites or
  // removes them.
  EnvGuard game("GAME_WRITABLE_DIR"), xdg("XDG_DATA_HOME"), home("HOME");

  ::setenv("GAME_WRITABLE_DIR", (dir_.path() + "override").c_str(), 1);
  // An empty path asks for the default to be worked out again from the environment. The game's own
  // variable comes first and is used as the folder itself.
  files_->setWritablePath("");
  EXPECT_EQ(files_->getWritablePath(), dir_.path() + "override/");
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() + "override"));

  ::unsetenv("GAME_WRITABLE_DIR");
  ::setenv("XDG_DATA_HOME", (dir_.path() + "xdg").c_str(), 1);
  // The general data folder is shared with other programs, so a subfolder of the game's own is
  // added below it.
  files_->setWritablePath("");
  EXPECT_EQ(files_->getWritablePath(), dir_.path() + "xdg/hexpuzzle/");

  ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
  ::setenv("HOME", (dir_.path() + "home").c_str(), 1);
  // A relative XDG_DATA_HOME is passed over, and the choice falls to the folder below HOME.
  files_->setWritablePath("");
  EXPECT_EQ(files_->getWritablePath(), dir_.path() + "home/.local/share/hexpuzzle/");
  EXPECT_TRUE(std::filesystem::is_directory(dir_.path() + "home/.local/share/hexpuzzle"));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporaryFile) {
  const std::string target = writable_ + "state.json";
  ASSERT_TRUE(files_->writeFileAtomically(target, "first"));
  // The second content holds a zero byte, so the write must go by length and not stop at the zero.
  ASSERT_TRUE(files_->writeFileAtomically(target, std::string("sec\0nd", 6)));
  EXPECT_EQ(TempDir::read(target), std::string("sec\0nd", 6));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(writable_))
    names.push_back(entry.path().filename());
  // A directory iterator gives its entries in no fixed order.
  std::sort(names.begin(), names.end());
  // Just the fixture's own file and the target may be left; a leftover temporary file would show
  // up as a third name.
  EXPECT_EQ(names, (std::vector<std::string>{"progress.txt", "state.json"}));
}

TEST_F(FileUtilsTest, AtomicWriteOutsideTheWritableFolderIsRefused) {
  // The resource root can be read but not written, a relative name is not taken as lying in the
  // writable folder, and the writable folder itself names no file.
  for (const std::string& target : {dir_.path() + "escaped.txt", writable_ + "../escaped.txt",
                                   root_ + "new.txt", std::string("relative.txt"), writable_}) {
    SCOPED_TRACE(target);
    LogCapture log;
    EXPECT_FALSE(files_->writeFileAtomically(target, "x"));
    EXPECT_TRUE(log.contains("refused to write"));
  }
  // The log line alone would not prove that nothing was written, so the disk is checked too.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "escaped.txt"));
  EXPECT_FALSE(std::filesystem::exists(root_ + "new.txt"));
}

}  // namespace
