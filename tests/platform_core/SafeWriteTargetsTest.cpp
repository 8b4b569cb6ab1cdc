// Where a safe write lands when its path is no plain file name: a descriptor the shell opened,
// another user's link in a shared folder, a folder a killed save left its temporary file in,
// and a file another program changed behind the document.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/SafeFile.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

#ifndef _WIN32

namespace {

// Runs `write` with the process's standard output sent to `file` as a shell's redirection
// opens it (">" or ">>"), then puts the old standard output back.
template <typename Write>
void WithStdoutTo(const fs::path& file, bool append, Write write) {
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    write();
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
}

ino_t InodeOf(const fs::path& file) {
    struct stat info {};
    ::stat(file.c_str(), &info);
    return info.st_ino;
}

// A document of plain lines, for the saves.
class CLineDoc : public CDocument {
public:
    void Serialize(CArchive& archive) override {
        if (archive.IsStoring()) {
            archive.WriteString(text);
            return;
        }
        std::string line;
        text.clear();
        while (archive.ReadString(line))
            text += line + "\n";
    }
    std::string text;
};

}  // namespace

// Every name of an open descriptor writes where the shell's redirection points, at its
// position: ">>" keeps the old content and the same file, "{ echo head; ...; echo tail; } >"
// keeps both neighbours.
TEST(SafeWriteTargets, ANameOfAnOpenDescriptorIsWrittenIntoAsARedirectionDoes) {
    const std::vector<std::string> names = {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1",
                                            "/proc/" + std::to_string(::getpid()) + "/fd/1"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const fs::path all = folder.Path() / "all.csv";
        WriteBytes(all, "old\n");
        const ino_t before = InodeOf(all);
        std::string why;
        bool written = false;
        WithStdoutTo(all, true, [&] {
            written = WriteFileAtomically(name, "new\n", why, SpecialFileUse::WriteInto);
        });
        EXPECT_TRUE(written) << why;
        EXPECT_EQ(ReadBytes(all), "old\nnew\n");
        EXPECT_EQ(InodeOf(all), before);

        const fs::path group = folder.Path() / "g.csv";
        WithStdoutTo(group, false, [&] {
            std::fputs("head\n", stdout);
            written = WriteFileAtomically(name, "body\n", why, SpecialFileUse::WriteInto);
            std::fputs("tail\n", stdout);
        });
        EXPECT_TRUE(written) << why;
        EXPECT_EQ(ReadBytes(group), "head\nbody\ntail\n");
        EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder.Path()), {}).size(), 2u);
    }
}

// Standard output pointing at a file that was deleted: the bytes go to the open descriptor,
// and no stray file of the deleted name appears.
TEST(SafeWriteTargets, ADeletedStandardOutputMakesNoStrayFile) {
    TempFolder folder;
    const fs::path gone = folder.Path() / "gone.csv";
    std::string why;
    bool written = false;
    WithStdoutTo(gone, false, [&] {
        fs::remove(gone);
        written = WriteFileAtomically("/dev/stdout", "lost\n", why, SpecialFileUse::WriteInto);
    });
    EXPECT_TRUE(written) << why;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// A save from the desktop never writes into a descriptor: it is refused, saying why.
TEST(SafeWriteTargets, ASaveRefusesANameOfAnOpenDescriptor) {
    TempFolder folder;
    const fs::path out = folder.Path() / "out.qlm";
    CLineDoc doc;
    doc.text = "x\n";
    std::string error;
    bool saved = true;
    WithStdoutTo(out, false, [&] { saved = doc.OnSaveDocument("/dev/stdout", error); });
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("open file descriptor"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(out), "");
}

// The kernel's protected links: in a sticky folder writable by all, a link is followed only
// when it is ours or the folder owner's. Another user's link is refused and its target kept.
TEST(SafeWriteTargets, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    TempFolder folder;
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const fs::path target = folder.Path() / "target.csv";
    WriteBytes(target, "precious\n");

    const fs::path foreign = shared / "foreign.csv";
    fs::create_symlink(target, foreign);
    ASSERT_EQ(::lchown(foreign.c_str(), 65534, 65534), 0);
    const fs::path mine = shared / "mine.csv";
    fs::create_symlink(target, mine);

    for (const SpecialFileUse use : {SpecialFileUse::Refuse, SpecialFileUse::WriteInto}) {
        std::string why;
        EXPECT_FALSE(WriteFileAtomically(foreign.string(), "replaced\n", why, use));
        EXPECT_NE(why.find("link of another user"), std::string::npos) << why;
        EXPECT_EQ(ReadBytes(target), "precious\n");
        EXPECT_TRUE(fs::is_symlink(foreign));
    }
    CLineDoc doc;
    doc.text = "saved\n";
    std::string error;
    EXPECT_FALSE(doc.OnSaveDocument(foreign.string(), error));
    EXPECT_NE(error.find("link of another user"), std::string::npos) << error;

    std::string why;
    EXPECT_TRUE(WriteFileAtomically(mine.string(), "ours\n", why)) << why;
    EXPECT_EQ(ReadBytes(target), "ours\n");
    EXPECT_TRUE(fs::is_symlink(mine));

    // The folder's owner may leave links there for everyone.
    ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(WriteFileAtomically(foreign.string(), "owner's\n", why)) << why;
    EXPECT_EQ(ReadBytes(target), "owner's\n");
}

// A save clears the temporary files that a killed save of ours left in its folder, and
// nothing else: not a live process's, not another name, not a folder.
TEST(SafeWriteTargets, ASaveRemovesTheTemporaryFilesOfAKilledSave) {
    TempFolder folder;
    // A process number that is free for certain: a child that has ended and been reaped.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string live = std::to_string(::getpid());

    const std::vector<std::string> stale = {".p.qlm.tmp-" + dead + "-1",
                                            ".other.csv.tmp-" + dead + "-17"};
    const std::vector<std::string> kept = {
        ".p.qlm.tmp-" + live + "-3",    // ours, still running
        "p.qlm.tmp-" + dead + "-1",     // not a hidden name
        ".p.qlm.tmp-" + dead + "-x",    // not our pattern
        ".p.qlm.bak-" + dead + "-1",    // not our pattern
        ".p.qlm.tmp-" + dead + "-2.d",  // a folder, below
    };
    for (const std::string& name : stale)
        WriteBytes(folder.Path() / name, "half a save");
    for (std::size_t i = 0; i + 1 < kept.size(); ++i)
        WriteBytes(folder.Path() / kept[i], "someone's");
    fs::create_directory(folder.Path() / kept.back());

    std::string why;
    ASSERT_TRUE(WriteFileAtomically((folder.Path() / "p.qlm").string(), "valves", why)) << why;
    for (const std::string& name : stale)
        EXPECT_FALSE(fs::exists(folder.Path() / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
    if (::geteuid() == 0) {
        // Another user's leftover is theirs to clear.
        const fs::path theirs = folder.Path() / (".q.qlm.tmp-" + dead + "-1");
        WriteBytes(theirs, "theirs");
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        ASSERT_TRUE(WriteFileAtomically((folder.Path() / "p.qlm").string(), "again", why));
        EXPECT_TRUE(fs::exists(theirs));
    }
}

#endif

// A document notices when its file was replaced or changed after it read or wrote it, and
// not when it was only read again or is gone.
TEST(SafeWriteTargets, ADocumentNoticesAFileChangedBehindIt) {
    TempFolder folder;
    const std::string path = folder.File("p.qlm");
    WriteBytes(path, "one\n");
    CLineDoc first;
    CLineDoc second;
    std::string error;
    ASSERT_TRUE(first.OnOpenDocument(path, error)) << error;
    ASSERT_TRUE(second.OnOpenDocument(path, error)) << error;
    EXPECT_FALSE(first.ChangedOnDisk());

    first.text = "one\ntwo\n";
    ASSERT_TRUE(first.OnSaveDocument(path, error)) << error;
    EXPECT_FALSE(first.ChangedOnDisk());
    EXPECT_TRUE(second.ChangedOnDisk());

    // The same size and time, other bytes: only an in-place edit within the clock's tick.
    ASSERT_TRUE(second.OnOpenDocument(path, error)) << error;
    EXPECT_FALSE(second.ChangedOnDisk());
    const auto time = fs::last_write_time(fs::u8path(path));
    {
        std::fstream edit(fs::u8path(path), std::ios::in | std::ios::out | std::ios::binary);
        edit.write("ONE", 3);
    }
    fs::last_write_time(fs::u8path(path), time);
    EXPECT_EQ(second.ChangedOnDisk(), time.time_since_epoch().count() % 1000000000 == 0)
        << "a fine clock tells the edit only by its time, which was put back";

    fs::remove(fs::u8path(path));
    EXPECT_FALSE(first.ChangedOnDisk());
    CLineDoc fresh;
    EXPECT_FALSE(fresh.ChangedOnDisk());
}
