/*
 * Tests the file helpers in plat against real files in a fresh temporary folder for each test. The
 * helpers covered are positional reads and sizes on a read-only file, which kinds of path open or
 * count as existing, whole-file reads, atomic replacement, content stamps and the folder a library
 * was loaded from. Fixture tests write their inputs through TempFolder and then count the folder's
 * entries, so any leftover temporary file shows up as an extra name. One test forks children whose
 * writes are cut short by a file size limit, to check that a failed or killed writer leaves the
 * old file untouched.
 */
#include "platform/file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/guid.h"
#include "tests/platform/temp_folder.h"

namespace {

using platform_test::TempFolder;

class FileTest : public ::testing::Test {
protected:
    // Asserting in SetUp stops each fixture test before its body runs if the folder could not be
    // made.
    void SetUp() override { ASSERT_TRUE(dir_.Made()); }
    TempFolder dir_;
};

TEST_F(FileTest, PositionalReads) {
    plat::ReadOnlyFile file;
    // Before Open both a read and Size give -1, which keeps "not open" apart from the 0 of a read
    // at the end of the file.
    EXPECT_EQ(file.ReadAt(0, nullptr, 0), -1);  // not open
    EXPECT_EQ(file.Size(), -1);
    ASSERT_TRUE(file.Open(dir_.Write("ten", "0123456789")));
    EXPECT_EQ(file.Size(), 10);

    char buffer[16] = {};
    EXPECT_EQ(file.ReadAt(2, buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "234");
    // A 16-byte read from offset 6 reaches past the end; only bytes 6 to 9 exist, so 4 come back.
    EXPECT_EQ(file.ReadAt(6, buffer, sizeof buffer), 4);  // short read at the end
    EXPECT_EQ(std::string(buffer, 4), "6789");
    // Reads that start at or past the end give 0, even from INT64_MAX where offset plus length
    // would overflow; only a negative offset is an error and gives -1.
    EXPECT_EQ(file.ReadAt(10, buffer, sizeof buffer), 0);
    EXPECT_EQ(file.ReadAt(1000, buffer, sizeof buffer), 0);
    EXPECT_EQ(file.ReadAt(-1, buffer, 1), -1);
    EXPECT_EQ(file.ReadAt(INT64_MAX, buffer, sizeof buffer), 0);

    // After the move the source reports closed, and the new object reads from the same open file
    // starting at offset 0.
    plat::ReadOnlyFile moved(std::move(file));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(moved.ReadAt(0, buffer, 1), 1);
    EXPECT_EQ(buffer[0], '0');
}

TEST_F(FileTest, OpensOnlyRegularFiles) {
    plat::ReadOnlyFile file;
    EXPECT_FALSE(file.Open(dir_.Root()));  // a folder
    EXPECT_FALSE(file.Open(dir_.Path("missing")));
    const std::string fifo = dir_.Path("fifo");
    // A named pipe opened for reading blocks until a writer appears, so Open must refuse it
    // without waiting on it.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(file.Open(fifo));  // and does not hang on it
    EXPECT_FALSE(file.IsOpen());
    // FileExists holds only for regular files: false for the pipe and the folder, true even for an
    // empty file.
    EXPECT_FALSE(plat::FileExists(fifo));
    EXPECT_FALSE(plat::FileExists(dir_.Root()));
    EXPECT_TRUE(plat::FileExists(dir_.Write("x", "")));
}

TEST_F(FileTest, ReadWholeFile) {
    std::string out = "old";
    // On failure the output keeps its previous contents; on success it is replaced, even by
    // nothing.
    EXPECT_FALSE(plat::ReadWholeFile(dir_.Path("missing"), &out));
    EXPECT_EQ(out, "old");
    EXPECT_TRUE(plat::ReadWholeFile(dir_.Write("empty", ""), &out));
    EXPECT_EQ(out, "");
    // The explicit length keeps the embedded NUL in the string; NUL, CR LF and 0xFF check that no
    // byte is dropped or translated.
    const std::string bytes("a\0b\r\n\xFF", 6);
    EXPECT_TRUE(plat::ReadWholeFile(dir_.Write("bytes", bytes), &out));
    EXPECT_EQ(out, bytes);
}

TEST_F(FileTest, WriteFileAtomicallyReplacesAndLeavesNoTemporary) {
    const std::string path = dir_.Path("reg");
    ASSERT_TRUE(plat::WriteFileAtomically(path, "first"));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(plat::WriteFileAtomically(path, "second, longer"));
    std::string out;
    ASSERT_TRUE(plat::ReadWholeFile(path, &out));
    EXPECT_EQ(out, "second, longer");
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file's mode is kept

    // A missing parent folder and a path that is itself a folder both fail.
    EXPECT_FALSE(plat::WriteFileAtomically(dir_.Path("no/such/folder"), "x"));
    EXPECT_FALSE(plat::WriteFileAtomically(dir_.Root(), "x"));  // cannot replace a folder
    // Only "reg" may remain: neither the replacements nor the failed attempts may leave a
    // temporary file.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Root())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// A writer that fails or is killed half-way (here by the file size limit, which stops the
// write at 4 KiB) leaves the old file as it was and no temporary file beside it.
TEST_F(FileTest, WriterThatFailsOrIsKilledHalfWayLeavesNothingBehind) {
    const std::string path = dir_.Path("verb.db");
    ASSERT_TRUE(plat::WriteFileAtomically(path, "old"));
    const std::string big(1 << 20, 'x');
    // The first pass ignores SIGXFSZ, so the oversized write fails with an error and the child
    // exits with 3; the second keeps the default action, so the signal kills the child in
    // mid-write.
    for (const bool killed : {false, true}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The 4096-byte limit stops the 1 MiB write partway; the zero core limit keeps the
            // killed child from leaving a core dump.
            const struct rlimit size = {4096, 4096}, core = {0, 0};
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::setrlimit(RLIMIT_CORE, &core);
            std::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
            ::_exit(plat::WriteFileAtomically(path, big) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (killed) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
        } else {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
        }
        std::string out;
        ASSERT_TRUE(plat::ReadWholeFile(path, &out));
        EXPECT_EQ(out, "old");
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir_.Root()))
            names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"verb.db"}) << (killed ? "killed" : "failed");
    }
}

TEST_F(FileTest, StampChangesWithTheContents) {
    const std::string path = dir_.Write("f", "one");
    plat::FileStamp a, b;
    ASSERT_TRUE(plat::StampOf(path, &a));
    ASSERT_TRUE(plat::StampOf(path, &b));
    // Two stamps of an unchanged file compare equal; rewriting it with other contents must change
    // the stamp.
    EXPECT_EQ(a, b);
    ASSERT_TRUE(plat::WriteFileAtomically(path, "two!"));
    ASSERT_TRUE(plat::StampOf(path, &b));
    EXPECT_NE(a, b);
    EXPECT_FALSE(plat::StampOf(dir_.Path("missing"), &b));
}

TEST(ModuleFolder, IsTheFolderOfTheLibrary) {
    const std::string folder =
        plat::ModuleFolderOf(reinterpret_cast<const void*>(&plat::ParseGuid));
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.front(), '/');
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(plat::FileExists(folder + "libplatcom.so"));
    // A null address belongs to no module and gives an empty string.
    EXPECT_EQ(plat::ModuleFolderOf(nullptr), "");
}

}  // namespace
