#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <snappy-c.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/output_capture.h"
#include "tests/support/pack_fixture.h"

namespace fs = std::filesystem;

namespace {
// Every name in the folder tree, so a left-over partial file shows.
std::set<std::string> namesBelow(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        names.insert(fs::relative(entry.path(), folder).string());
    }
    return names;
}

std::string snappyBlock(const std::string& contents) {
    std::size_t length = snappy_max_compressed_length(contents.size());
    std::string block(length, '\0');
    snappy_compress(contents.data(), contents.size(), block.data(), &length);
    block.resize(length);
    return block;
}

// A system call that a thread's filter makes fail: every call of that number or, with an argument
// index, only those whose argument there (its low 32 bits) has that value.
struct FailingCall {
    long number;
    int argument = -1;
    unsigned value = 0;
};

// How lstat reaches the kernel: newfstatat without following a last symbolic link, or, with older
// C libraries, a call of its own.
std::vector<FailingCall> lookupCalls() {
    std::vector<FailingCall> calls;
#ifdef __NR_newfstatat
    calls.push_back({__NR_newfstatat, 3, AT_SYMLINK_NOFOLLOW});
#endif
#ifdef __NR_lstat
    calls.push_back({__NR_lstat});
#endif
    return calls;
}

// How mkdir reaches the kernel.
std::vector<FailingCall> folderMakingCalls() {
    std::vector<FailingCall> calls{{__NR_mkdirat}};
#ifdef __NR_mkdir
    calls.push_back({__NR_mkdir});
#endif
    return calls;
}

// Runs body on a thread of its own on which the calls fail with the error; the filter ends with
// the thread. Returns why body did not run, nothing when it ran: the kernel refused the filter, or
// the probe, a call that must then fail with the error, did not (the C library reached the kernel
// by a call the filter does not name).
std::string whileCallsFail(const std::vector<FailingCall>& calls, int error, const std::function<int()>& probe,
                           const std::function<void()>& body) {
    std::vector<sock_filter> program;
    for (const FailingCall& call : calls) {
        const bool byArgument = call.argument >= 0;
        // Past the failing return, or past the argument's test too when the number differs.
        const unsigned char otherCall = byArgument ? 3 : 1;
        program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call.number), 0, otherCall));
        if (byArgument) {
            const std::size_t argument = offsetof(seccomp_data, args) + sizeof(__u64) * static_cast<unsigned>(call.argument);
            program.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<unsigned>(argument)));
            program.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call.value, 0, 1));
        }
        program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<unsigned>(error)));
    }
    program.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    std::string skipped;
    std::thread([&] {
        const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0) {
            skipped = "this kernel lets no thread filter its own system calls";
            return;
        }
        const bool failed = probe() == -1;
        const int reason = errno;
        if (!failed || reason != error) {
            skipped = std::string("the filtered calls are not the ones this C library makes: the probe ") +
                      (failed ? std::string("failed with \"") + std::strerror(reason) + "\"" : "succeeded") +
                      ", not with \"" + std::strerror(error) + "\"";
            return;
        }
        body();
    }).join();
    return skipped;
}
// What createTempDirs did on a thread where the calls fail: whether it made the folders and what it
// printed, or why it did not run.
struct FilteredMaking {
    std::string skipped;
    bool made = true;
    std::string out;
};
FilteredMaking createTempDirsWhileCallsFail(const std::vector<FailingCall>& calls, int error,
                                            const std::function<int()>& probe) {
    FilteredMaking making;
    making.skipped = whileCallsFail(calls, error, probe, [&] {
        OutputCapture capture;
        making.made = DataPack().createTempDirs();
        making.out = capture.out();
    });
    return making;
}
}  // namespace

using DataPackTest = PackFixture;

TEST_F(DataPackTest, StartsWithItsFolderAndPackNames) {
    DataPack pack;
    EXPECT_EQ(pack.demoTempPath, "");
    EXPECT_EQ(pack.tempFolderName, "korrel");
    EXPECT_EQ(pack.assetFolderName, "korrel");
    EXPECT_EQ(pack.packFileName, "korrel.qm");
}

TEST_F(DataPackTest, PathsHaveOneSeparatorWhateverTheTemporaryDirectoryEndsWith) {
    const std::string t = tempDir.string();
    for (const std::string& tmpdir : {t, t + "/", t + "//"}) {
        SCOPED_TRACE(tmpdir);
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        DataPack pack;
        ASSERT_TRUE(pack.createTempDirs());
        EXPECT_EQ(pack.demoTempPath, t + "/korrel");
        EXPECT_EQ(pack.packPath(), t + "/korrel/korrel.qm");
        EXPECT_EQ(pack.assetPath("textures/qmend2.png"), t + "/korrel/textures/qmend2.png");
        EXPECT_EQ(pack.assetPath("wheel.fbx", "objects"), t + "/korrel/objects/wheel.fbx");
    }
}

TEST_F(DataPackTest, WithoutTheDataPackNamesStayPlain) {
    useDataPack = false;
    DataPack pack;
    EXPECT_EQ(pack.assetPath("wheel.fbx", "objects"), "wheel.fbx");
    EXPECT_EQ(pack.assetPath("textures/qmend2.png"), "textures/qmend2.png");
    EXPECT_EQ(pack.packPath(), "./korrel.qm");
}

TEST_F(DataPackTest, FileExistsOnlyForAReadableFile) {
    DataPack pack;
    EXPECT_TRUE(pack.fileExists(packFile));
    EXPECT_FALSE(pack.fileExists((root / "absent.qm").string()));
}

TEST_F(DataPackTest, UnpackWritesTheDecompressedPackAndEveryFileIncludingCaseTwins) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));

    EXPECT_EQ(pack.demoTempPath, extractionFolder());
    EXPECT_EQ(readAll(pack.packPath()), fillerPackContents(rows));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isTexture) continue;
        SCOPED_TRACE(rows[i].dir + "/" + rows[i].name);
        EXPECT_EQ(readAll(pack.assetPath(rows[i].name, rows[i].dir)), fillerBytes(i, rows[i].size));
    }
    EXPECT_NE(readAll(pack.assetPath("twin_ao.png", "models")), readAll(pack.assetPath("Twin_ao.png", "models")));
    EXPECT_EQ(namesBelow(extractionFolder()),
              (std::set<std::string>{"korrel.qm", "fonts", "textures", "textures/cloud.png", "models",
                                     "models/Model.fbx", "models/twin_ao.png", "models/Twin_ao.png", "music",
                                     "music/song.m4a"}));
    struct stat status;
    ASSERT_EQ(::lstat(extractionFolder().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0700u);
}

TEST_F(DataPackTest, ASecondUnpackReplacesWhatAnEarlierRunLeft) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    const std::set<std::string> firstNames = namesBelow(extractionFolder());
    writeAll(pack.assetPath("song.m4a", "music"), "stale");
    writeAll(pack.packPath(), "stale");

    ASSERT_TRUE(DataPack().unpack(packFile, true, directory()));
    EXPECT_EQ(readAll(pack.packPath()), fillerPackContents(rows));
    EXPECT_EQ(readAll(pack.assetPath("song.m4a", "music")), fillerBytes(6, 1000));
    EXPECT_EQ(namesBelow(extractionFolder()), firstNames);
}

TEST_F(DataPackTest, ExtractsAgainFromTheDecompressedPackOnDisk) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    fs::remove_all(extractionFolder() + "/models");

    ASSERT_TRUE(pack.unpack("", false, directory()));
    EXPECT_EQ(readAll(pack.assetPath("Model.fbx", "models")), fillerBytes(2, 300));

    writeAll(pack.packPath(), fillerPackContents(rows).substr(1));
    OutputCapture capture;
    EXPECT_FALSE(pack.unpack("", false, directory()));
    EXPECT_NE(capture.out().find("Cannot read the decompressed pack " + pack.packPath()), std::string::npos);
}

struct DamagedPack {
    const char* label;
    // Puts the damaged pack at the path; returns the words the report must hold.
    std::string (*make)(const std::string& path, const std::string& goodPack, const std::string& contents);
};

TEST_F(DataPackTest, ADamagedPackStopsTheUnpackAndLeavesEarlierFilesAlone) {
    const DamagedPack cases[] = {
        {"missing", [](const std::string&, const std::string&, const std::string&) {
             return std::string("Cannot read the data pack");
         }},
        {"a folder", [](const std::string& path, const std::string&, const std::string&) {
             fs::create_directory(path);
             return std::string("not a regular file");
         }},
        // Mended fault: opening a FIFO waited for a writer for ever.
        {"a FIFO", [](const std::string& path, const std::string&, const std::string&) {
             ::mkfifo(path.c_str(), 0600);
             return std::string("not a regular file");
         }},
        {"empty", [](const std::string& path, const std::string&, const std::string&) {
             writeAll(path, "");
             return std::string("is damaged: it is not a snappy block");
         }},
        {"truncated", [](const std::string& path, const std::string& good, const std::string&) {
             writeAll(path, good.substr(0, good.size() / 2));
             return std::string("is damaged: it is not a valid snappy block");
         }},
        {"flipped bytes", [](const std::string& path, const std::string& good, const std::string&) {
             std::string flipped = good;
             for (std::size_t i = 2; i < flipped.size(); ++i) flipped[i] = static_cast<char>(flipped[i] ^ 0xff);
             writeAll(path, flipped);
             return std::string("is damaged: it is not a valid snappy block");
         }},
        {"wrong length", [](const std::string& path, const std::string&, const std::string& contents) {
             writeAll(path, snappyBlock(contents + "x"));
             return std::string("is damaged: it holds " + std::to_string(contents.size() + 1) + " bytes");
         }},
        {"far too large", [](const std::string& path, const std::string&, const std::string& contents) {
             writeAll(path, std::string(2 * contents.size() + 64, 'z'));
             return std::string("more than the");
         }},
    };
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    const std::string goodPack = readAll(packFile);
    const std::string contents = fillerPackContents(rows);
    const std::set<std::string> names = namesBelow(extractionFolder());

    for (const DamagedPack& damaged : cases) {
        SCOPED_TRACE(damaged.label);
        const std::string path = (root / damaged.label).string();
        const std::string expected = damaged.make(path, goodPack, contents);
        OutputCapture capture;
        EXPECT_FALSE(pack.unpack(path, true, directory()));
        EXPECT_NE(capture.out().find(expected), std::string::npos) << capture.out();
        EXPECT_NE(capture.out().find(path), std::string::npos);
        EXPECT_EQ(readAll(pack.packPath()), contents);
        EXPECT_EQ(namesBelow(extractionFolder()), names);
    }
}

// The files are written side by side: of two rows that name one file, the later one's bytes stay,
// as when they are written one after the other.
TEST_F(DataPackTest, OfTwoRowsNamingOneFileTheLaterStays) {
    ASSERT_TRUE(DataPack().unpack(packFile, true, directory()));
    // The case twins' second row renamed to the first: two rows, two contents, one file.
    PackLayout twice = layout;
    auto lower = std::find_if(twice.files.begin(), twice.files.end(), [](const PackEntry& e) { return e.name == "twin_ao.png"; });
    auto upper = std::find_if(twice.files.begin(), twice.files.end(), [](const PackEntry& e) { return e.name == "Twin_ao.png"; });
    ASSERT_TRUE(lower != twice.files.end() && upper != twice.files.end());
    upper->name = lower->name;
    const std::string lowerBytes = fillerBytes(3, 64), upperBytes = fillerBytes(4, 64);
    ASSERT_NE(lowerBytes, upperBytes);
    DataPack pack;
    for (const std::string& expected : {upperBytes, lowerBytes}) {
        ASSERT_TRUE(pack.unpack("", false, {twice.textures, twice.files}));
        EXPECT_EQ(readAll(pack.assetPath("twin_ao.png", "models")), expected);
        std::iter_swap(lower, upper);
    }
}

TEST_F(DataPackTest, ADirectoryRowBeyondThePackExtractsNothing) {
    ASSERT_TRUE(DataPack().unpack(packFile, true, directory()));
    fs::remove_all(extractionFolder() + "/models");
    fs::remove_all(extractionFolder() + "/music");
    PackLayout beyond = layout;
    beyond.files.back().offset += 1;
    OutputCapture capture;
    EXPECT_FALSE(DataPack().unpack("", false, {beyond.textures, beyond.files}));
    EXPECT_EQ(capture.out(), "The pack directory places " + beyond.files.back().name + " beyond the end of the pack\n");
    EXPECT_FALSE(fs::exists(extractionFolder() + "/models"));
}

// Mended fault: the earlier pack was removed before the new one was written, so a show running
// from the same folder lost its textures; now it stays whole under its name until replaced.
TEST_F(DataPackTest, AFullDiskStopsTheUnpackWithoutAHalfWrittenFileAndKeepsTheEarlierOne) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    const std::set<std::string> names = namesBelow(extractionFolder());
    const std::string earlier = readAll(pack.packPath());

    // A file size limit makes writes come up short the way a full disk does.
    rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 500;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    OutputCapture capture;
    bool unpacked = pack.unpack(packFile, true, directory());
    capture.stop();
    ::setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(unpacked);
    EXPECT_NE(capture.out().find("Could not write " + pack.packPath()), std::string::npos) << capture.out();
    EXPECT_EQ(readAll(pack.packPath()), earlier);
    EXPECT_EQ(namesBelow(extractionFolder()), names);
}

namespace {
// Files as a start killed while unpacking leaves them (the name, "." and six letters or digits),
// beside names that only look alike.
struct Planted {
    fs::path path;
    bool leftover;
};

std::vector<Planted> plantLeftovers(const fs::path& extraction, const PackEntry& extracted) {
    const fs::path rowFolder = extraction / extracted.dir;
    std::vector<Planted> planted{
        {extraction / "korrel.qm.aZ09Qx", true},
        {rowFolder / (extracted.name + ".Q1w2E3"), true},
        {extraction / "korrel.qm.keep", false},
        {extraction / "korrel.qm.aZ09Q", false},
        {extraction / "korrel.qm.aZ09Q-", false},
        {extraction / "notours.aZ09Qx", false},
        {rowFolder / "korrel.qm.aZ09Qx", false},
    };
    for (const Planted& p : planted) std::ofstream(p.path, std::ios::binary) << "partial";
    fs::create_directory(extraction / "korrel.qm.Dir123");
    return planted;
}
}  // namespace

// Mended fault: each start killed while unpacking left its temporary files behind, up to the
// whole decompressed pack, and no later start removed them.
TEST_F(DataPackTest, AStartRemovesWhatAKilledOneLeftUnderTemporaryNames) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    const std::vector<Planted> planted = plantLeftovers(extractionFolder(), directory().files.front());
    OutputCapture capture;
    ASSERT_TRUE(pack.unpack(packFile, true, directory())) << capture.out();
    for (const Planted& p : planted) EXPECT_EQ(fs::exists(p.path), !p.leftover) << p.path;
    EXPECT_TRUE(fs::is_directory(fs::path(extractionFolder()) / "korrel.qm.Dir123"));
}

// While another show unpacks (it holds the folder shared), its half-written files are not leftovers.
TEST_F(DataPackTest, AStartLeavesTheTemporaryFilesOfAShowUnpackingBesideIt) {
    DataPack pack;
    ASSERT_TRUE(pack.unpack(packFile, true, directory()));
    const std::vector<Planted> planted = plantLeftovers(extractionFolder(), directory().files.front());
    const int otherShow = ::open(extractionFolder().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(otherShow, 0);
    ASSERT_EQ(::flock(otherShow, LOCK_SH), 0);
    OutputCapture capture;
    EXPECT_TRUE(pack.unpack(packFile, true, directory())) << capture.out();
    ::close(otherShow);
    for (const Planted& p : planted) EXPECT_TRUE(fs::exists(p.path)) << p.path;
}

TEST_F(DataPackTest, APlainFileWhereTheFolderGoesIsReported) {
    writeAll(extractionFolder(), "in the way");
    DataPack pack;
    OutputCapture capture;
    EXPECT_FALSE(pack.createTempDirs());
    EXPECT_EQ(capture.out(), "Could not create " + extractionFolder() + "\n");
    EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
    EXPECT_EQ(readAll(extractionFolder()), "in the way");
}

TEST_F(DataPackTest, ASymlinkedExtractionFolderIsRefused) {
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directory(elsewhere);
    fs::permissions(elsewhere, fs::perms::owner_all);
    fs::create_directory_symlink(elsewhere, extractionFolder());
    OutputCapture capture;
    EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
    EXPECT_NE(capture.out().find("Refusing the extraction folder " + extractionFolder() + ": it is a symbolic link"),
              std::string::npos);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(DataPackTest, AFolderOthersCanWriteInIsRefused) {
    fs::create_directory(extractionFolder());
    for (mode_t mode : {0770, 0777, 0703, 0720}) {
        SCOPED_TRACE(mode);
        ::chmod(extractionFolder().c_str(), mode);
        OutputCapture capture;
        EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
        EXPECT_NE(capture.out().find("Refusing the extraction folder " + extractionFolder() + ": its mode is 0"),
                  std::string::npos);
        EXPECT_TRUE(fs::is_empty(extractionFolder()));
    }
}

// Mended fault: a folder of ours that others could only read blocked every later start.
TEST_F(DataPackTest, AFolderOthersCanOnlyReadIsMadePrivate) {
    for (mode_t mode : {0755, 0750, 0711}) {
        SCOPED_TRACE(mode);
        fs::create_directory(extractionFolder());
        ::chmod(extractionFolder().c_str(), mode);
        OutputCapture capture;
        EXPECT_TRUE(DataPack().unpack(packFile, true, directory()));
        char modeText[8];
        std::snprintf(modeText, sizeof modeText, "%04o", static_cast<unsigned>(mode));
        EXPECT_EQ(capture.out(), "The extraction folder " + extractionFolder() + " had mode " + modeText +
                                     ": now 0700\n");
        struct stat status;
        ASSERT_EQ(::lstat(extractionFolder().c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        fs::remove_all(extractionFolder());
    }
}

// Mended fault: only the top folder was checked; a sub-folder planted there was written into.
TEST_F(DataPackTest, EverySubFolderIsCheckedAsTheTopOne) {
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directory(elsewhere);
    const struct {
        const char* folder;
        std::function<void(const fs::path&)> plant;
        const char* refusal;
    } cases[] = {
        {"textures", [&](const fs::path& at) { fs::create_directory_symlink(elsewhere, at); },
         "it is a symbolic link"},
        {"fonts", [](const fs::path& at) { fs::create_directory(at); ::chmod(at.c_str(), 0777); },
         "its mode is 0777, others can write in it"},
        {"models", [&](const fs::path& at) { fs::create_directory_symlink(elsewhere, at); },
         "it is a symbolic link"},
        {"music", [](const fs::path& at) { fs::create_directory(at); ::chmod(at.c_str(), 0722); },
         "its mode is 0722, others can write in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        fs::remove_all(extractionFolder());
        fs::create_directory(extractionFolder());
        ::chmod(extractionFolder().c_str(), 0700);
        const fs::path planted = fs::path(extractionFolder()) / c.folder;
        c.plant(planted);
        OutputCapture capture;
        EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
        EXPECT_NE(capture.out().find("Refusing the extraction folder " + planted.string() + ": " + c.refusal),
                  std::string::npos)
            << capture.out();
        EXPECT_TRUE(fs::is_empty(elsewhere));
        if (!fs::is_symlink(planted)) {
            EXPECT_TRUE(fs::is_empty(planted));
        }
    }
    // A folder of ours that others can only read is made private at any level.
    fs::remove_all(extractionFolder());
    ASSERT_TRUE(DataPack().unpack(packFile, true, directory()));
    ::chmod((fs::path(extractionFolder()) / "models").c_str(), 0755);
    OutputCapture capture;
    EXPECT_TRUE(DataPack().unpack(packFile, true, directory()));
    EXPECT_NE(capture.out().find(" had mode 0755: now 0700"), std::string::npos) << capture.out();
}

TEST_F(DataPackTest, AFolderNameTooLongIsReportedWithTheReason) {
    DataPack pack;
    pack.tempFolderName = std::string(300, 'k');
    OutputCapture capture;
    EXPECT_FALSE(pack.createTempDirs());
    EXPECT_EQ(capture.out(), "Could not create " + pack.demoTempPath + ": File name too long\n");
}

// Nobody can make a folder under a plain file, whoever runs the test and however the machine mounts
// its disks.
TEST_F(DataPackTest, AFolderUnderAPlainFileIsReportedAsNotADirectory) {
    writeAll(tempDir / "plain", "not a folder");
    DataPack pack;
    pack.tempFolderName = "plain/korrel";
    OutputCapture capture;
    EXPECT_FALSE(pack.createTempDirs());
    EXPECT_EQ(capture.out(), "Could not create " + (tempDir / "plain" / "korrel").string() + ": Not a directory\n");
}

// Mended fault: a folder that could not be made was reported with the reason the look at it
// afterwards failed, "No such file or directory", in place of the reason the making failed. The
// making fails here as on a read-only disk, a reason the look does not share.
TEST_F(DataPackTest, AFolderThatCannotBeMadeIsReportedWithTheReasonItCannot) {
    const std::string probe = (root / "probe").string();
    const FilteredMaking making =
        createTempDirsWhileCallsFail(folderMakingCalls(), EROFS, [&] { return ::mkdir(probe.c_str(), 0700); });
    if (!making.skipped.empty()) GTEST_SKIP() << making.skipped;
    EXPECT_FALSE(making.made);
    EXPECT_EQ(making.out, "Could not create " + extractionFolder() + ": Read-only file system\n");
    EXPECT_FALSE(fs::exists(extractionFolder()));
}

// A folder made, or there already, that cannot then be looked at (another process took it away
// or locked it in between) is reported with the look's own reason.
TEST_F(DataPackTest, AFolderThatCannotBeLookedAtIsReportedWithTheReason) {
    const FilteredMaking making = createTempDirsWhileCallsFail(lookupCalls(), EACCES, [&] {
        struct stat status;
        return ::lstat(tempDir.c_str(), &status);
    });
    if (!making.skipped.empty()) GTEST_SKIP() << making.skipped;
    EXPECT_FALSE(making.made);
    EXPECT_EQ(making.out, "Cannot access " + extractionFolder() + ": Permission denied\n");
    EXPECT_TRUE(fs::is_directory(extractionFolder()));
}

// Mended fault: the message did not say which directory could not be had.
TEST_F(DataPackTest, AnUnusableTemporaryDirectoryIsNamed) {
    writeAll(root / "plain", "not a folder");
    const std::string plainFile = (root / "plain").string();
    const struct {
        const char* what;
        const char* variable;
        std::string value;
        std::string message;
    } cases[] = {
        {"empty", "TMPDIR", "", "\"\" (TMPDIR): No such file or directory"},
        {"missing and relative", "TMPDIR", "no/such/folder", "\"no/such/folder\" (TMPDIR): No such file or directory"},
        {"a file", "TMPDIR", plainFile, "\"" + plainFile + "\" (TMPDIR): Not a directory"},
        {"a file, named by TMP", "TMP", plainFile, "\"" + plainFile + "\" (TMP): Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::unsetenv("TMPDIR");
        ::unsetenv("TMP");
        ::setenv(c.variable, c.value.c_str(), 1);
        OutputCapture capture;
        EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
        EXPECT_EQ(capture.out(), "Cannot access the temporary directory " + c.message + "\n");
    }
}

TEST_F(DataPackTest, AFolderOfAnotherUserIsRefusedAtAnyLevel) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    for (const std::string& folder : {extractionFolder(), extractionFolder() + "/models"}) {
        SCOPED_TRACE(folder);
        fs::remove_all(extractionFolder());
        fs::create_directories(folder);
        ::chmod(extractionFolder().c_str(), 0700);
        ::chmod(folder.c_str(), 0700);
        ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
        OutputCapture capture;
        EXPECT_FALSE(DataPack().unpack(packFile, true, directory()));
        EXPECT_NE(capture.out().find("Refusing the extraction folder " + folder + ": it belongs to another user"),
                  std::string::npos);
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

TEST_F(DataPackTest, WriteFileReplacesASymlinkRatherThanWritingThroughIt) {
    DataPack pack;
    ASSERT_TRUE(pack.createTempDirs());
    const fs::path victim = root / "victim";
    writeAll(victim, "keep");
    const std::string target = pack.assetPath("song.m4a", "");
    fs::create_symlink(victim, target);

    ASSERT_TRUE(pack.writeFile(target, std::string_view("new")));
    EXPECT_EQ(readAll(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(readAll(target), "new");
}

TEST_F(DataPackTest, UnpackingFromInsideTheExtractionFolderKeepsThePack) {
    DataPack pack;
    ASSERT_TRUE(pack.createTempDirs());
    fs::copy_file(packFile, pack.packPath());
    fs::current_path(pack.demoTempPath);

    OutputCapture capture;
    EXPECT_FALSE(pack.unpack("korrel.qm", true, directory()));
    EXPECT_NE(capture.out().find("Refusing to unpack korrel.qm"), std::string::npos);
    EXPECT_EQ(readAll(pack.packPath()), readAll(packFile));
}
