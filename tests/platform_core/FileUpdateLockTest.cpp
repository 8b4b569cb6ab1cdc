// The update lock of a file: one holder at a time, whatever name of the file it is taken by,
// a bounded wait that ends in a refusal, and nothing left beside the file once let go.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileUpdateLock.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using std::chrono::milliseconds;

TEST(FileUpdateLock, OneHolderAtATimeByAnyNameOfTheFile) {
    TempFolder folder;
    WriteBytes(folder.Path() / "P.qvp", "{}");
    std::error_code ec;
    fs::create_symlink("P.qvp", folder.Path() / "link.qvp", ec);
    const bool linked = !ec;

    FileUpdateLock first;
    std::string why;
    ASSERT_TRUE(LockFileForUpdate(folder.File("P.qvp"), milliseconds(0), first, why)) << why;
    EXPECT_TRUE(first.Held());
    for (const std::string name : {"P.qvp", "./P.qvp", "link.qvp"}) {
        if (name == "link.qvp" && !linked) continue;
        SCOPED_TRACE(name);
        FileUpdateLock second;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LockFileForUpdate(folder.File(name), milliseconds(150), second, why));
        EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(150));
        EXPECT_EQ(why, "another program is changing it");
        EXPECT_FALSE(second.Held());
    }
    // Another file of the folder has a lock of its own.
    FileUpdateLock other;
    EXPECT_TRUE(LockFileForUpdate(folder.File("Q.qvp"), milliseconds(0), other, why)) << why;

    // A waiting taker gets the lock once the holder lets it go; then nothing is left beside
    // the file.
    std::thread releaser([&first] {
        std::this_thread::sleep_for(milliseconds(100));
        first.Release();
    });
    FileUpdateLock waiting;
    EXPECT_TRUE(LockFileForUpdate(folder.File("P.qvp"), milliseconds(5000), waiting, why)) << why;
    releaser.join();
    waiting.Release();
    other.Release();
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, linked ? std::vector<std::string>({"P.qvp", "link.qvp"})
                           : std::vector<std::string>({"P.qvp"}));
}

TEST(FileUpdateLock, AFileNotMadeYetIsLockedAndAFolderThatCannotHoldTheLockIsNamed) {
    TempFolder folder;
    FileUpdateLock lock;
    std::string why;
    EXPECT_TRUE(LockFileForUpdate(folder.File("new.qvp"), milliseconds(0), lock, why)) << why;
    lock.Release();
    EXPECT_FALSE(LockFileForUpdate(folder.File("missing/new.qvp"), milliseconds(0), lock, why));
    EXPECT_FALSE(why.empty());
    EXPECT_NE(why, "another program is changing it");
}

}  // namespace
