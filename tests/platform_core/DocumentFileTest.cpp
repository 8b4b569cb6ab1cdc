/*
 * Runs CDocument's opening and saving against real files in a temporary folder, together with the
 * file helpers used for safe writes and private scratch files. CLinesDoc gives the document a
 * trivial text format, and the fixture attaches a view that counts its updates. Tests of failures
 * take a snapshot of the document, and for saves also of the folder's entries, then compare both
 * after the refused call; ExpectFailedSave bundles these checks for most of the save tests. Tests
 * that need pipes, sockets, process limits or Unix ownership are left out on Windows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <csignal>
#include <cstring>
#include <thread>
#endif

#include "platform/core/Archive.h"
#include "platform/core/Document.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SafeFile.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

// A document of plain lines, one per line of its file. A line "fail" makes the load throw
// once it has been read, as a load that breaks off in the middle.
class CLinesDoc : public CDocument {
public:
    void DeleteContents() override {
        lines.clear();
        ++deleteCalls;
    }
    // Loading appends to the lines without clearing them, so the old content must already be gone
    // through DeleteContents. A missing clear would show up as old lines in front of the loaded
    // ones.
    void Serialize(CArchive& archive) override {
        ++serializeCalls;
        if (archive.IsStoring()) {
            for (const std::string& line : lines) {
                archive.WriteString(line);
                archive.WriteString("\n");
            }
            return;
        }
        std::string line;
        while (archive.ReadString(line)) {
            lines.push_back(line);
            // The line is stored before the throw, so a broken load leaves a half-filled document
            // that the caller has to clean up.
            if (line == "fail") throw std::runtime_error("broken data");
        }
    }

    std::vector<std::string> lines;
    // The two counts tell an open that was refused before touching the document from one that
    // cleared it and began to load.
    int deleteCalls = 0;
    int serializeCalls = 0;
};

class CountingView : public CView {
public:
    void OnUpdate(CView*, long, void*) override { ++updates; }
    int updates = 0;
};

// What a document shows to its user; it must not change when an open or save fails.
struct DocumentState {
    std::vector<std::string> lines;
    std::string path;
    std::string title;
    bool modified;
    bool operator==(const DocumentState& o) const {
        return lines == o.lines && path == o.path && title == o.title && modified == o.modified;
    }
};

DocumentState StateOf(const CLinesDoc& doc) {
    return {doc.lines, doc.GetPathName(), doc.GetTitle(), doc.IsModified()};
}

// Names of the entries of a folder, to see that a failed save leaves no temporary file.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so the names are sorted to make
    // lists comparable.
    std::sort(names.begin(), names.end());
    return names;
}

class DocumentFile : public ::testing::Test {
protected:
    TempFolder folder;
    CLinesDoc doc;
    CountingView view;
    std::string error;

    void SetUp() override { doc.AddView(&view); }
};

TEST_F(DocumentFile, SaveThenOpenGivesTheSameLines) {
    // An empty line and a byte that is not valid UTF-8 on its own must both come back unchanged.
    doc.lines = {"first", "", "third \xE9"};
    doc.SetModifiedFlag(true);
    const std::string path = folder.File("project.qlm");

    ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(doc.GetTitle(), "project.qlm");
    EXPECT_EQ(ReadBytes(path), "first\n\nthird \xE9\n");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"project.qlm"});

    CLinesDoc other;
    CountingView otherView;
    other.AddView(&otherView);
    // Old content and a set modified flag go in first, so the checks below prove that the open
    // replaced the one and reset the other.
    other.lines = {"old"};
    other.SetModifiedFlag(true);
    ASSERT_TRUE(other.OnOpenDocument(path, error)) << error;
    EXPECT_EQ(other.lines, doc.lines);
    EXPECT_FALSE(other.IsModified());
    EXPECT_EQ(other.GetTitle(), "project.qlm");
    EXPECT_EQ(other.deleteCalls, 1);
    EXPECT_EQ(otherView.updates, 1);
}

TEST_F(DocumentFile, OpeningAnEmptyFileEmptiesTheDocumentWithoutLoading) {
    const std::string path = folder.File("empty.qlm");
    WriteBytes(path, "");
    doc.lines = {"a", "b"};
    doc.SetModifiedFlag(true);

    ASSERT_TRUE(doc.OnOpenDocument(path, error)) << error;
    EXPECT_TRUE(doc.lines.empty());
    EXPECT_EQ(doc.deleteCalls, 1);
    // An empty file counts as a successful open, yet Serialize is not called: the document is
    // cleared once, takes the new path and tells its views.
    EXPECT_EQ(doc.serializeCalls, 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_EQ(view.updates, 1);
}

TEST_F(DocumentFile, AFileThatCannotBeOpenedLeavesTheDocumentAsItWas) {
    doc.lines = {"kept"};
    doc.SetPathName(folder.File("current.qlm"));
    doc.SetModifiedFlag(true);
    const DocumentState before = StateOf(doc);

    struct Case {
        std::string path;
        std::string why;
    };
    std::vector<Case> cases = {
        {folder.File("missing.qlm"), "No such file"},
        {folder.Path().u8string(), "folder"},
    };
#ifndef _WIN32
    // Waiting for a writer would hang the program.
    const std::string pipe = folder.File("pipe.qlm");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    cases.push_back({pipe, "not a regular file"});
#endif
    for (const auto& c : cases) {
        // Emptied for each case, so a message left from the case before cannot satisfy the
        // searches below.
        error.clear();
        EXPECT_FALSE(doc.OnOpenDocument(c.path, error)) << c.path;
        EXPECT_EQ(StateOf(doc), before) << c.path;
        EXPECT_NE(error.find("\"" + c.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
    // Neither the clearing nor a view update may have happened, because each of these paths has to
    // be turned down before the document is touched.
    EXPECT_EQ(doc.deleteCalls, 0);
    EXPECT_EQ(view.updates, 0);
}

TEST_F(DocumentFile, ALoadBreakingOffLeavesANewUntitledDocument) {
    const std::string path = folder.File("broken.qlm");
    // The load takes "one" and "fail", then throws before "three". The old content is already gone
    // by then, so the document cannot go back to what it was.
    WriteBytes(path, "one\nfail\nthree\n");
    doc.lines = {"old"};
    doc.SetPathName(folder.File("old.qlm"));
    doc.SetModifiedFlag(true);

    EXPECT_FALSE(doc.OnOpenDocument(path, error));
    EXPECT_TRUE(doc.lines.empty());
    // Neither the old path nor the broken file's path may remain, or the next plain save would
    // write the emptied document over one of those files.
    EXPECT_EQ(doc.GetPathName(), "");
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("broken data"), std::string::npos) << error;
}

TEST_F(DocumentFile, SavingReplacesAnOlderFileAndKeepsItsPermissions) {
    const std::string path = folder.File("project.qlm");
    // The old content is longer than the new, so a write over it without truncation would leave a
    // visible tail.
    WriteBytes(path, "a much longer old content\n");
    // Group read without read for others differs from the owner-only mode of a temporary file, so
    // the check below shows that the old mode was carried over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    doc.lines = {"new"};

    ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
    EXPECT_EQ(ReadBytes(path), "new\n");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"project.qlm"});
}

#ifndef _WIN32
TEST_F(DocumentFile, ANewFileGetsTheUsualPermissions) {
    // The mask can only be read by setting it, so a value is set and the old one put back at once.
    // With a mask of 022 the file is expected to have 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    doc.lines = {"x"};
    const std::string path = folder.File("new.qlm");
    ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}
#endif

TEST_F(DocumentFile, SavingThroughALinkReplacesTheFileItPointsTo) {
    const fs::path real = folder.Path() / "real.qlm";
    const fs::path link = folder.Path() / "link.qlm";
    WriteBytes(real, "old\n");
    std::error_code ec;
    fs::create_symlink(real, link, ec);
    if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
    doc.lines = {"new"};

    ASSERT_TRUE(doc.OnSaveDocument(link.u8string(), error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "new\n");
    // The document keeps the name the user chose, not the resolved one, so later saves go through
    // the link again.
    EXPECT_EQ(doc.GetPathName(), link.u8string());
}

// A link that names no file yet, directly or through further links: the file at the end of
// the chain is created and every link stays a link.
TEST_F(DocumentFile, SavingThroughADanglingLinkCreatesItsTarget) {
    fs::create_directory(folder.Path() / "projects");
    // A relative target is resolved from the folder that holds the link, not from the current
    // directory. In the chain, d.qlm leads to d2.qlm and that to projects/d.qlm, where the file
    // must appear.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string created;
    } cases[] = {
        {"relative", {{"a.qlm", "new.qlm"}}, "new.qlm"},
        {"into a folder", {{"b.qlm", "projects/b.qlm"}}, "projects/b.qlm"},
        {"absolute",
         {{"c.qlm", (folder.Path() / "projects" / "c.qlm").string()}},
         "projects/c.qlm"},
        {"chain", {{"d.qlm", "d2.qlm"}, {"d2.qlm", "projects/d.qlm"}}, "projects/d.qlm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        for (const auto& [link, to] : c.links) {
            fs::create_symlink(to, folder.Path() / link, ec);
            if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
        }
        const fs::path saved = folder.Path() / c.links.front().first;
        // The case's own name is the content, so a file written by another case could not pass for
        // this one.
        doc.lines = {c.name};
        doc.SetModifiedFlag(true);

        ASSERT_TRUE(doc.OnSaveDocument(saved.u8string(), error)) << error;
        for (const auto& link : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder.Path() / link.first)) << link.first;
            // The stored target text is compared as well, since a link that was removed and made
            // again with another target would still be a link.
            EXPECT_EQ(fs::read_symlink(folder.Path() / link.first), link.second);
        }
        // symlink_status does not follow links, so this holds only when the created entry is
        // itself a plain file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.Path() / c.created)));
        EXPECT_EQ(ReadBytes(folder.Path() / c.created), std::string(c.name) + "\n");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetPathName(), saved.u8string());
    }
}

// Links that lead round in a circle name no file at all: the save is refused and nothing
// on disk or in the document changes.
TEST_F(DocumentFile, SavingThroughALinkLoopIsRefused) {
    // In the last case the start lies outside the ring: start.qlm leads to ring1, then ring2, then
    // ring1 again. A check that only waits to come back to the first name would never end here.
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;
    } cases[] = {
        {"itself", {{"self.qlm", "self.qlm"}}},
        {"two links", {{"ping.qlm", "pong.qlm"}, {"pong.qlm", "ping.qlm"}}},
        {"a chain into a loop", {{"start.qlm", "ring1"}, {"ring1", "ring2"}, {"ring2", "ring1"}}},
    };
    doc.lines = {"unsaved"};
    doc.SetPathName(folder.File("current.qlm"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        for (const auto& [link, to] : c.links) {
            fs::create_symlink(to, folder.Path() / link, ec);
            if (ec) GTEST_SKIP() << "no symbolic links here: " << ec.message();
        }
        // Taken after the links are made, so that the list contains them and any further entry
        // comes from the save.
        const std::vector<std::string> oldEntries = Entries(folder.Path());
        doc.SetModifiedFlag(true);
        const DocumentState before = StateOf(doc);
        const std::string path = folder.File(c.links.front().first);

        EXPECT_FALSE(doc.OnSaveDocument(path, error));
        EXPECT_EQ(StateOf(doc), before);
        EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("symbolic links form a loop"), std::string::npos) << error;
        EXPECT_EQ(Entries(folder.Path()), oldEntries);
        for (const auto& link : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder.Path() / link.first)) << link.first;
            EXPECT_EQ(fs::read_symlink(folder.Path() / link.first), link.second);
        }
    }
}

#ifndef _WIN32
// Root saving another user's project, or a member saving a project of a shared group: the
// file keeps its owner, group and mode, so its owner can still read it.
TEST_F(DocumentFile, SavingKeepsTheOwnerAndGroup) {
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (owner == 0) {
        // Root may give a file to any user and group number, even without an account for it, so
        // numbers other than its own are used.
        owner = 4242;
        group = 4343;
    } else {
        // The first call with size 0 only asks for the number of groups, the second fills the
        // list. A failure returns -1, which max turns into an empty list instead of a huge size.
        std::vector<gid_t> groups(static_cast<std::size_t>(std::max(0, ::getgroups(0, nullptr))));
        groups.resize(static_cast<std::size_t>(
            std::max(0, ::getgroups(static_cast<int>(groups.size()), groups.data()))));
        const auto other =
            std::find_if(groups.begin(), groups.end(), [](gid_t g) { return g != ::getegid(); });
        if (other == groups.end()) GTEST_SKIP() << "this user has no second group to save for";
        // Without root a file cannot be given to another owner, but it can be given to another
        // group its owner belongs to, so only the group differs in this case.
        group = *other;
    }
    const std::string path = folder.File("theirs.qlm");
    WriteBytes(path, "old\n");
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    doc.lines = {"new"};

    ASSERT_TRUE(doc.OnSaveDocument(path, error)) << error;
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    // The mask 07777 also covers the set-user, set-group and sticky bits, so none of them may have
    // been added.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(ReadBytes(path), "new\n");
}
#endif

// Every failed save: false, the reason names the file, the old file and the document stay as
// they were, and no temporary file is left behind.
void ExpectFailedSave(CLinesDoc& doc, const std::string& path, const fs::path& folder,
                      const std::string& why) {
    const bool hadFile = fs::is_regular_file(path);
    const std::string oldBytes = hadFile ? ReadBytes(path) : std::string();
    std::vector<std::string> oldEntries;
    // The folder itself may be missing in a case, and listing it would throw.
    if (fs::is_directory(folder)) oldEntries = Entries(folder);
    const DocumentState before = StateOf(doc);
    std::string error;

    // All checks here are EXPECT and not ASSERT, so a failing one does not end the helper early,
    // and callers that locked a path or lowered a limit go on to restore it.
    EXPECT_FALSE(doc.OnSaveDocument(path, error));
    EXPECT_EQ(StateOf(doc), before);
    // Comparing the states would also pass for an unmodified document, so the caller has to set
    // the modified flag before the call.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_NE(error.find("\"" + path + "\""), std::string::npos) << error;
    EXPECT_NE(error.find(why), std::string::npos) << error;
    if (hadFile) {
        EXPECT_EQ(ReadBytes(path), oldBytes);
    }
    if (fs::is_directory(folder)) {
        EXPECT_EQ(Entries(folder), oldEntries);
    }
}

TEST_F(DocumentFile, AFailedSaveLeavesTheOldFileAndTheDocumentAsTheyWere) {
    fs::create_directory(folder.Path() / "sub");
    WriteBytes(folder.Path() / "plain.txt", "not a folder");
    doc.lines = {"unsaved"};
    doc.SetPathName(folder.File("current.qlm"));
    doc.SetModifiedFlag(true);

    // The targets are a folder, a name in a folder that does not exist, and a name below a plain
    // file. The last one lists the temporary folder itself, because plain.txt has no entries to
    // list.
    const struct {
        std::string path;
        fs::path folder;
        std::string why;
    } cases[] = {
        {folder.File("sub"), folder.Path(), "folder"},
        {folder.File("missing/project.qlm"), folder.Path() / "missing", "No such file"},
        {folder.File("plain.txt/project.qlm"), folder.Path(), "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ExpectFailedSave(doc, c.path, c.folder, c.why);
    }
}

#ifndef _WIN32
// Write access taken from the folder, or from the old file alone: a file the user made
// read-only must not be replaced behind its back.
TEST_F(DocumentFile, SavingWithoutWriteAccessFails) {
    const std::string path = folder.File("project.qlm");
    WriteBytes(path, "old valves\r\n");
    // A locked folder stops new files from being made in it. A locked file does not stop its own
    // replacement, since a rename needs write access to the folder only, so the save has to look
    // at the old file's mode itself.
    const struct {
        fs::path locked;
        fs::perms readOnly;
        fs::perms writable;
    } cases[] = {
        {folder.Path(), fs::perms::owner_read | fs::perms::owner_exec, fs::perms::owner_all},
        {fs::u8path(path), fs::perms::owner_read, fs::perms::owner_read | fs::perms::owner_write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locked);
        fs::permissions(c.locked, c.readOnly);
        // Permission bits do not hold back root, so the failure cannot be produced there. The
        // rights are given back before the skip, because a locked folder could not be emptied
        // afterwards.
        if (::access(c.locked.c_str(), W_OK) == 0) {
            fs::permissions(c.locked, c.writable);
            GTEST_SKIP() << "this user may write anywhere";
        }
        doc.lines = {"unsaved"};
        doc.SetModifiedFlag(true);
        ExpectFailedSave(doc, path, folder.Path(), "Permission denied");
        // Restored within the loop: with the folder still locked, the second case would fail for
        // the first one's reason.
        fs::permissions(c.locked, c.writable);
    }
}

// A file size limit makes the write stop midway, as a full disk does.
TEST_F(DocumentFile, AWriteThatStopsMidwayLeavesTheOldFile) {
    const std::string path = folder.File("project.qlm");
    WriteBytes(path, "old valves\r\n");
    // 2000 lines of 100 characters and a line end make 202000 bytes, far beyond the limit of 4096
    // set below, so the write has to break off.
    doc.lines.assign(2000, std::string(100, 'v'));
    doc.SetModifiedFlag(true);

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error that the save can report.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit goes down. Lowering the hard limit too would keep an ordinary user from
    // raising it again.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ExpectFailedSave(doc, path, folder.Path(), "too large");
    ::setrlimit(RLIMIT_FSIZE, &old);
    // Limit and handler belong to the whole process, so both are put back before other tests write
    // files.
    std::signal(SIGXFSZ, oldHandler);
}
#endif

TEST(Document, UpdateAllViewsSkipsTheSenderAndToleratesChangesOfTheViewList) {
    CLinesDoc doc;
    CountingView a;
    CountingView b;
    struct LeavingView : CView {
        CDocument* doc = nullptr;
        int updates = 0;
        void OnUpdate(CView*, long, void*) override {
            ++updates;
            doc->RemoveView(this);
        }
    } leaving;
    leaving.doc = &doc;
    doc.AddView(&a);
    doc.AddView(&leaving);
    doc.AddView(&b);
    // Adding the same view twice must not make it hear each update twice.
    doc.AddView(&b);

    // The first call skips a, updates leaving, which removes itself during the call, and must
    // still reach b behind it. The second call has no sender and reaches a and b, which gives the
    // counts 1, 2 and 1.
    doc.UpdateAllViews(&a);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(a.updates, 1);
    EXPECT_EQ(b.updates, 2);
    EXPECT_EQ(leaving.updates, 1);
}

TEST(Document, TitleIsTheFileName) {
    const struct {
        std::string path;
        std::string title;
    } cases[] = {
        {"/some/where/p.qlm", "p.qlm"},
        {"p.qlm", "p.qlm"},
#ifdef _WIN32
        {"C:\\some\\where\\p.qlm", "p.qlm"},
#else
        // Outside Windows a backslash is an ordinary character of a file name.
        {"/some/where/pump\\room.qlm", "pump\\room.qlm"},
#endif
    };
    for (const auto& c : cases) {
        CLinesDoc doc;
        doc.SetPathName(c.path);
        EXPECT_EQ(doc.GetTitle(), c.title) << c.path;
    }
}

TEST(Document, NewDocumentIsEmptyUntitledAndNotModified) {
    CLinesDoc doc;
    doc.lines = {"a"};
    doc.SetPathName("/some/where/p.qlm");
    doc.SetModifiedFlag(true);
    EXPECT_EQ(doc.GetTitle(), "p.qlm");
    // Content, path and flag were all set before, so the result shows that a new document resets
    // each of them.
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(StateOf(doc), (DocumentState{{}, "", "Untitled", false}));
}

}  // namespace

#ifndef _WIN32
namespace {

// Makes at `path` a file that is no regular file: a named pipe, a socket, or a link to the
// null device (the project's path turned into a device). False when the system refuses.
bool MakeSpecialFile(const std::string& kind, const fs::path& path) {
    if (kind == "a named pipe") return ::mkfifo(path.c_str(), 0600) == 0;
    if (kind == "a device") {
        std::error_code ec;
        fs::create_symlink("/dev/null", path, ec);
        return !ec;
    }
    // Kinds other than the two above get a socket; binding it is what creates the file at the
    // path.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof address.sun_path) return false;
    std::strcpy(address.sun_path, path.c_str());
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);  // the socket file stays
    return bound;
}

}  // namespace

// A save into a device, a pipe or a socket would replace it by a plain file (as root even
// /dev/null); it is refused, saying what the file is, and the file stays what it was.
TEST_F(DocumentFile, ASaveRefusesADevicePipeOrSocketInTheProjectsPlace) {
    for (const std::string kind : {"a named pipe", "a socket", "a device"}) {
        SCOPED_TRACE(kind);
        // The article is cut off, so "a named pipe" gives "named pipe.qlm". The full words are
        // used again in the message expected below.
        const fs::path path = folder.Path() / (kind.substr(2) + ".qlm");
        ASSERT_TRUE(MakeSpecialFile(kind, path));
        // status follows links, so for the device this is the type of the null device and not of
        // the link.
        const fs::file_type type = fs::status(path).type();
        doc.lines = {"unsaved"};
        doc.SetModifiedFlag(true);
        // None of these is a regular file, so the helper does not read the old bytes; reading the
        // pipe would wait for a writer.
        ExpectFailedSave(doc, path.string(), folder.Path(), "it is " + kind + ", not a file");
        EXPECT_EQ(fs::status(path).type(), type);
    }
}

// The command-line tools write into such a file instead, as a shell's redirection would.
TEST_F(DocumentFile, AWriteIntoAPipeOrDeviceLeavesItWhatItWas) {
    const fs::path pipe = folder.Path() / "out.fifo";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing waits until someone has it open for reading, so the reader needs
    // a thread of its own.
    std::thread reader([&] { received = ReadBytes(pipe); });
    std::string why;
    EXPECT_TRUE(
        WriteFileAtomically(pipe.string(), "through the pipe\n", why, SpecialFileUse::WriteInto))
        << why;
    // The string belongs to the reader thread until the join, so it may be looked at only
    // afterwards.
    reader.join();
    EXPECT_EQ(received, "through the pipe\n");
    EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);

    const fs::path device = folder.Path() / "null.csv";
    fs::create_symlink("/dev/null", device);
    EXPECT_TRUE(WriteFileAtomically(device.string(), "gone", why, SpecialFileUse::WriteInto))
        << why;
    // The write has to go through the link: neither the link nor the device behind it may have
    // become a plain file.
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
    EXPECT_EQ(Entries(folder.Path()), (std::vector<std::string>{"null.csv", "out.fifo"}));
}

// The temporary file of a save may hold a private project: no other user may read it, not
// even for the moment before it takes the old file's mode.
TEST(PrivateFiles, AFileIsTheOwnersAloneFromItsCreation) {
    TempFolder folder;
    // With an empty mask nothing removes permission bits, so a mode of 0600 can only come from the
    // creation itself. The old mask returns before the first ASSERT can leave the test.
    const mode_t mask = ::umask(0);
    const std::string path = folder.File("scratch");
    const int fd = CreateOwnerOnlyFile(path.c_str());
    ::umask(mask);
    ASSERT_GE(fd, 0);
    struct stat info {};
    ASSERT_EQ(::fstat(fd, &info), 0);
    ::close(fd);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The name is taken now, also by a link that would send the write elsewhere.
    EXPECT_LT(CreateOwnerOnlyFile(path.c_str()), 0);
    fs::create_symlink(folder.File("elsewhere"), folder.Path() / "link");
    EXPECT_LT(CreateOwnerOnlyFile(folder.File("link").c_str()), 0);
    // A creation that followed the link would have made this file.
    EXPECT_FALSE(fs::exists(folder.Path() / "elsewhere"));
}

TEST(PrivateFiles, AScratchFolderIsPrivateAndGoesWithItsContents) {
    std::string path;
    {
        // The inner block ends the object's life, and its destructor removes the folder. The path
        // is copied out first so that it can still be checked afterwards.
        const PrivateScratchFolder scratch;
        ASSERT_TRUE(scratch.Made()) << scratch.Error();
        path = scratch.Path();
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_EQ(fs::u8path(path).parent_path(), fs::temp_directory_path());
        // A file inside makes sure that the removal takes the contents along, since a plain
        // removal of a folder fails when it is not empty.
        WriteBytes(fs::u8path(path) / "workbook.xlsx", "bytes");
    }
    EXPECT_FALSE(fs::exists(fs::u8path(path)));
}
#endif
