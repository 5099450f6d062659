/*
 * Checks how file names turn into paths and how files are read, written, moved and listed. The
 * tests build small trees in a temporary folder, point the shared FileUtils object at them through
 * its search paths, and compare the full paths or contents that come back. Since that object, the
 * working folder and the environment outlive a test, whatever a test changes there has to be put
 * back before the next one runs. Paths are built by plain concatenation, which relies on
 * dir.path() ending in a slash.
 */
#include "engine/files/FileUtils.h"
#include "engine/support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

using engine::FileUtils;
using enginetest::TempDir;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // getInstance() hands every test the same object, so search paths left here would point later
    // tests into this test's folder. TearDown runs before dir is destroyed.
    void TearDown() override { files->setSearchPaths({}); }
    FileUtils* files = FileUtils::getInstance();
    TempDir dir;
};

} // namespace

TEST_F(FileUtilsTest, SearchPathsAreOrderedAndTolerateAbsentFoldersAndMissingSlash) {
    dir.write("first/both.txt", "first");
    dir.write("second/both.txt", "second");
    dir.write("second/sub/only.txt", "only");
    // The absent folder comes first, so a lookup has to step past it, and "second" lacks its
    // slash, which the next line expects to be added.
    files->setSearchPaths({dir.path() + "absent", dir.path() + "first/", dir.path() + "second"});
    EXPECT_EQ(files->getSearchPaths()[2], dir.path() + "second/");

    // both.txt exists in two folders and the earlier one wins, while sub/only.txt is found by
    // moving on to the next. Dots inside a name are resolved before joining, and a missing or
    // empty name gives an empty string, not a folder.
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"both.txt", dir.path() + "first/both.txt"},
        {"sub/only.txt", dir.path() + "second/sub/only.txt"},
        {"./sub/../sub/only.txt", dir.path() + "second/sub/only.txt"},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected) << c.name;
    }
    EXPECT_EQ(files->getStringFromFile("both.txt"), "first");
    // The flag puts the folder in front although it is already in the list. The same name was read
    // as "first" just above, so a remembered lookup must not survive a change of the search paths.
    files->addSearchPath(dir.path() + "second", true);
    EXPECT_EQ(files->getStringFromFile("both.txt"), "second");
}

TEST_F(FileUtilsTest, NamesNeverClimbOutOfTheirSearchPath) {
    dir.write("secret.txt", "secret");
    dir.write("root/inside.txt", "inside");
    files->setSearchPaths({dir.path() + "root"});
    // The last name climbs out and comes back to a file that does exist inside root, and is still
    // refused: what counts is that the path leaves the folder on the way, not where it ends.
    for (const char* name : {"../secret.txt", "a/../../secret.txt", "..", "./../root/inside.txt"}) {
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        EXPECT_EQ(files->getStringFromFile(name), "") << name;
    }
    // Climbing is fine while it stays inside. The folder x does not exist, so "x/.." has to be
    // cancelled in the text of the name, not by asking the file system.
    EXPECT_TRUE(files->isFileExist("x/../inside.txt"));
}

TEST_F(FileUtilsTest, ResourcesAreFoundBesideTheProgramWhateverTheWorkingFolder) {
    const std::string before = std::filesystem::current_path().string();
    // From the temporary folder, a relative path resolved against the working folder would miss
    // the real resources. The checks up to the return are EXPECTs, so a failing one still lets the
    // old folder be restored.
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    EXPECT_EQ(files->getDefaultResourceRootPath(), std::string(ORVIK_RES_DIR) + "/");
    // A leading "res" stands for the resource folder itself, with or without "./", so
    // "./res/extra" becomes its subfolder extra.
    files->setSearchPaths({"res", "./res/extra"});
    EXPECT_EQ(files->getSearchPaths()[0], std::string(ORVIK_RES_DIR) + "/");
    EXPECT_EQ(files->getSearchPaths()[1], std::string(ORVIK_RES_DIR) + "/extra/");
    ASSERT_EQ(::chdir(before.c_str()), 0);
}

TEST_F(FileUtilsTest, ResourcesOfAnInstalledGameAreFoundUnderShare) {
    dir.write("build/res/a.txt", "");
    dir.write("prefix/bin/orvik", "");
    dir.write("prefix/share/orvik/res/a.txt", "");
    dir.write("bare/bin/orvik", "");
    // build has res right beside the program and is its own base. prefix/bin has none, so the base
    // is ../share/orvik, where res is found. bare/bin has neither and falls back to the program's
    // folder, with a slash added.
    struct Case {
        std::string program;
        std::string expected;
    } cases[] = {
        {dir.path() + "build", dir.path() + "build/"},
        {dir.path() + "prefix/bin/", dir.path() + "prefix/share/orvik/"},
        {dir.path() + "bare/bin", dir.path() + "bare/bin/"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileUtils::resourceBaseFor(c.program), c.expected) << c.program;
    }
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingZeroBytes) {
    // The length is given because the string would otherwise end at its zero byte, after one
    // character.
    const std::string bytes("a\0b\xff", 4);
    const std::string path = dir.write("blob.bin", bytes);
    EXPECT_EQ(files->getStringFromFile(path), bytes);
    EXPECT_EQ(files->getDataFromFile(path).bytes(), std::vector<uint8_t>({'a', 0, 'b', 0xff}));
    EXPECT_TRUE(files->getDataFromFile(dir.path() + "none.bin").isNull());
    // Reading a folder as a file gives an empty string, like a missing file does.
    EXPECT_EQ(files->getStringFromFile(dir.path()), "");
}

TEST_F(FileUtilsTest, WritesReplaceTheFileAndLeaveNothingBehind) {
    const std::string path = dir.path() + "save.txt";
    // Content comes first and the path second. The first text is longer than the second, so a
    // write that did not cut the file would leave its tail behind "new".
    ASSERT_TRUE(files->writeStringToFile("old content that is longer", path));
    ASSERT_TRUE(files->writeDataToFile(engine::Data(std::vector<uint8_t>{'n', 'e', 'w'}), path));
    EXPECT_EQ(files->getStringFromFile(path), "new");
    // The listing holds just the saved file, so a write must not leave a helper file next to it.
    EXPECT_EQ(files->listFiles(dir.path()), std::vector<std::string>{path});

    // A write does not create missing parent folders, and it fails on a path that is a folder
    // without replacing that folder.
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "missing/folder/file.txt"));
    ASSERT_TRUE(files->createDirectory(dir.path() + "folder"));
    EXPECT_FALSE(files->writeStringToFile("x", dir.path() + "folder"));
    EXPECT_TRUE(files->isDirectoryExist(dir.path() + "folder"));
}

TEST_F(FileUtilsTest, WritablePathFollowsTheDataHomeAndExists) {
    const char* savedData = std::getenv("XDG_DATA_HOME");
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* dataHome; // nullptr: unset
        std::string expected;
    } cases[] = {
        {"xdg", dir.path() + "xdg/orvik/"},
        {nullptr, dir.path() + "home/.local/share/orvik/"},
        {"relative/is/ignored", dir.path() + "home/.local/share/orvik/"},
    };
    ::setenv("HOME", (dir.path() + "home").c_str(), 1);
    for (const Case& c : cases) {
        // Only the entry starting with 'r' is passed on as it stands, to stay relative. "xdg" is
        // made absolute under the temporary folder first, and a null entry unsets the variable.
        if (c.dataHome && c.dataHome[0] != 'r') {
            ::setenv("XDG_DATA_HOME", (dir.path() + c.dataHome).c_str(), 1);
        } else if (c.dataHome) {
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(files->getWritablePath(), c.expected);
        // Asking for the path also creates the folder, since nothing in this test did so before.
        EXPECT_TRUE(files->isDirectoryExist(c.expected));
    }
    savedData ? ::setenv("XDG_DATA_HOME", savedData, 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(FileUtilsTest, ManagesFoldersAndFiles) {
    ASSERT_TRUE(files->createDirectory(dir.path() + "a/b/c"));
    EXPECT_TRUE(files->isDirectoryExist(dir.path() + "a/b/c/"));
    const std::string file = dir.write("a/z.txt", "z");
    dir.write("a/m.txt", "m");
    // Entries come back as full paths in sorted order, folders with a trailing slash: b/, m.txt,
    // z.txt, although z.txt was written before m.txt.
    EXPECT_EQ(files->listFiles(dir.path() + "a"),
              (std::vector<std::string>{dir.path() + "a/b/", dir.path() + "a/m.txt", file}));
    EXPECT_TRUE(files->listFiles(dir.path() + "nowhere").empty());

    EXPECT_TRUE(files->renameFile(file, dir.path() + "a/b/moved.txt"));
    EXPECT_FALSE(files->isFileExist(file));
    EXPECT_EQ(files->getStringFromFile(dir.path() + "a/b/moved.txt"), "z");
    // The source has been moved away by now, so a second rename has nothing to move and reports
    // failure.
    EXPECT_FALSE(files->renameFile(file, dir.path() + "a/again.txt"));

    EXPECT_TRUE(files->removeFile(dir.path() + "a/m.txt"));
    EXPECT_FALSE(files->removeFile(dir.path() + "a/m.txt"));
    // removeFile refuses a folder. This one still holds moved.txt, which would be lost with it.
    EXPECT_FALSE(files->removeFile(dir.path() + "a/b"));
    EXPECT_TRUE(files->isDirectoryExist(dir.path() + "a/b"));
}

TEST_F(FileUtilsTest, ReportsResourcesThatAReadDoesNotFind) {
    dir.write("there.txt", "here");
    files->setSearchPaths({dir.path()});
    std::vector<std::string> missing;
    // The handler writes to the local list by reference, so it has to be unset before the test
    // ends. It receives the name as the caller gave it, not a path.
    files->setMissingFileHandler([&](const std::string& name) { missing.push_back(name); });
    files->getStringFromFile("there.txt");
    files->getDataFromFile("gone.png");
    files->getStringFromFile("../escape.txt");
    // Existence checks, lookups and the player's own files by absolute path are no faults.
    files->isFileExist("probe.txt");
    files->fullPathForFilename("probe.txt");
    files->getStringFromFile(dir.path() + "not_written_yet.json");
    files->setMissingFileHandler(nullptr);
    // With the handler gone this miss goes unreported, which is why the expected list stops at two
    // names.
    files->getStringFromFile("unwatched.txt");
    EXPECT_EQ(missing, (std::vector<std::string>{"gone.png", "../escape.txt"}));
}
