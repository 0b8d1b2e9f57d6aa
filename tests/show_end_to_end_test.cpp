// The real program under the test display, in a private working folder with the stand-in pack,
// the 20-second song and its track files.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tools/contact_sheet/contact_sheet.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path media = fs::path(CORVANEL_BINARY_DIR) / "media";

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Show {
public:
    explicit Show(const TempDir& dir) : folder(dir.path("run")) {
        fs::create_directories(folder / "tmp");
    }
    void usePack(const fs::path& pack) { fs::copy_file(pack, folder / "korrel.qm"); }
    void useTracks() { fs::copy(media / "tracks", folder / "tracks", fs::copy_options::recursive); }

    // The leak check at exit scans the whole heap, seconds in the sanitizer tree: a run timed to
    // its end leaves it out.
    void start(bool leakCheckAtExit = true) {
        started = Clock::now();
        pid = fork();
        if (pid == 0) {
            if (chdir(folder.c_str()) != 0) _exit(120);
            setenv("TMPDIR", (folder / "tmp").c_str(), 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // Mesa then prints every GL error the program causes on standard error.
            setenv("MESA_DEBUG", "1", 1);
            if (!leakCheckAtExit) {
                const char* asan = std::getenv("ASAN_OPTIONS");
                setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
            }
            freopen("out.txt", "w", stdout);
            freopen("err.txt", "w", stderr);
            const std::string program = fs::path(CORVANEL_BINARY_DIR) / "corvanel";
            execl(program.c_str(), program.c_str(), "windowed", "mode=low", static_cast<char*>(nullptr));
            _exit(121);
        }
    }
    // Waits until the console shows the text; false after the time limit.
    bool waitFor(const std::string& text, std::chrono::seconds limit) {
        while (Clock::now() - started < limit) {
            if (out().find(text) != std::string::npos) return true;
            if (exited()) return out().find(text) != std::string::npos;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The exit status, or -1 when it did not end in time (it is killed then).
    int wait(std::chrono::seconds limit) {
        while (!exited() && Clock::now() - started < limit) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!exited()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out() const { return readAll(folder / "out.txt"); }
    std::string err() const { return readAll(folder / "err.txt"); }

    fs::path folder;
    pid_t pid = -1;
    Clock::time_point started;
    Clock::time_point ended;

private:
    bool exited() {
        if (done) return true;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            done = true;
            ended = Clock::now();
        }
        return done;
    }
    int status = 0;
    bool done = false;
};

// The colour at the middle of the screen, where the window sits.
std::string centrePixel() {
    FILE* pipe = popen("import -window root -crop 1x1+960+540 -depth 8 rgb:- 2>/dev/null", "r");
    std::string bytes(3, '\0');
    size_t read = pipe ? fread(bytes.data(), 1, 3, pipe) : 0;
    if (pipe) pclose(pipe);
    return read == 3 ? bytes : "";
}

// The lines of standard error other than the warning a display without vertical sync gives
// (the warning's line and SDL's reason on the next).
std::vector<std::string> unexpectedErrorLines(const std::string& err) {
    std::vector<std::string> unexpected;
    std::istringstream lines(err);
    bool afterVsyncWarning = false;
    for (std::string line; std::getline(lines, line);) {
        const bool vsyncWarning = line == "Warning: Unable to set VSync! SDL Error:";
        if (!vsyncWarning && !afterVsyncWarning) unexpected.push_back(line);
        afterVsyncWarning = vsyncWarning;
    }
    return unexpected;
}

std::vector<std::string> consoleLinesInOrder(const std::string& out, const std::vector<std::string>& wanted) {
    std::vector<std::string> missing;
    size_t at = 0;
    for (const std::string& line : wanted) {
        size_t found = out.find(line, at);
        if (found == std::string::npos) missing.push_back(line);
        else at = found + line.size();
    }
    return missing;
}
void damagedPackStopsTheStartWithAMessage() {
    TempDir dir;
    Show show(dir);
    dir.write("damaged.qm", std::string(4096, '\x5a'));
    show.usePack(dir.path("damaged.qm"));
    show.useTracks();
    show.start();
    int status = show.wait(std::chrono::seconds(60));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "it must end by itself";
    EXPECT_NE(show.err().find("could not be unpacked"), std::string::npos) << show.err();
}

void musicThatDoesNotLoadStopsTheStartWithAMessage() {
    TempDir dir;
    // The stand-in media again, with the music's bytes zeroed so that it no longer decodes.
    fs::path source = dir.path("source");
    fs::copy(media / "source", source, fs::copy_options::recursive);
    fs::path music = source / "files/music/qm06-final-audio-master-aac320.m4a";
    std::string zeros(fs::file_size(music), '\0');
    std::ofstream(music, std::ios::binary | std::ios::trunc) << zeros;
    std::string pack = dir.path("silent.qm");
    std::string makePack = std::string(CORVANEL_BINARY_DIR) + "/tools/pack/make_pack " + CORVANEL_SOURCE_DIR +
                           "/assets/pack_manifest.tsv " + source.string() + " " + pack + " >/dev/null";
    ASSERT_EQ(std::system(makePack.c_str()), 0);


    Show show(dir);
    show.usePack(pack);
    show.useTracks();
    show.start();
    int status = show.wait(std::chrono::seconds(60));
    EXPECT_NE(status, 0);
    EXPECT_NE(status, -1) << "it must end by itself";
    EXPECT_NE(show.out().find("Could not load file:"), std::string::npos) << show.out().substr(0, 500);
}

// Mended fault: SIGTERM during loading was held until everything had loaded and the show began.
void terminationWhileLoadingStopsAtTheNextStep() {
    TempDir dir;
    Show show(dir);
    show.usePack(media / "korrel.qm");
    show.useTracks();
    show.start();
    // The decompressed pack takes its name whole, after the window exists and before loading.
    const fs::path unpacked = show.folder / "tmp" / "korrel" / "korrel.qm";
    while (!fs::exists(unpacked) && Clock::now() - show.started < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(fs::exists(unpacked)) << show.out() << show.err();
    kill(show.pid, SIGTERM);
    EXPECT_EQ(show.wait(std::chrono::seconds(30)), 0) << show.err();
    EXPECT_NE(show.out().find("Quit while loading\n"), std::string::npos) << show.out().substr(0, 2000);
    EXPECT_EQ(show.out().find(" #### LOADED SHADERS"), std::string::npos) << "the show did not begin";
}

void playsThePartsAndEndsWithTheSongOrEarlierOnEscape() {
    TempDir dir;
    Show show(dir);
    show.usePack(media / "korrel.qm");
    show.useTracks();
    show.start(false);
    ASSERT_TRUE(show.waitFor(" #### LOADED SHADERS", std::chrono::seconds(60))) << show.out() << show.err();
    const Clock::time_point playing = Clock::now();

    // part 1 plays from 0.8 s, part 6 from 4.8 s and part 12 from 9.6 s of the 20-second song.
    std::vector<std::string> pictures;
    for (double at : {1.3, 5.3, 12.0}) {
        std::this_thread::sleep_until(playing + std::chrono::milliseconds(static_cast<int>(at * 1000)));
        pictures.push_back(centrePixel());
    }
    int status = show.wait(std::chrono::seconds(90));
    EXPECT_EQ(status, 0) << show.err();
    EXPECT_EQ(unexpectedErrorLines(show.err()), std::vector<std::string>{}) << "no GL error, nothing else on stderr";
    double seconds = std::chrono::duration<double>(show.ended - playing).count();
    EXPECT_GT(seconds, 19.0) << "the show ends a quarter second before the song's end";
    EXPECT_LT(seconds, 23.0);

    ASSERT_EQ(pictures.size(), 3u);
    for (const std::string& picture : pictures) EXPECT_EQ(picture.size(), 3u) << "screenshot failed";
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);

    std::vector<std::string> missing = consoleLinesInOrder(
        show.out(), {"QM06 :: Corvanel", " sw:", "CreateFrameBuffer: w:900 h:506\n", "##### LOAD TEXTURES",
                     "Music loaded ok\n", "songLength: 20", "Device created ok", "WINDOWED\n", " sw2:",
                     " #### LOADED SHADERS\n"});
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing) << "\n" << show.out().substr(0, 2000);

    // Quit early, with the leak check at exit: in the sanitizer tree a leak, ours or one the system
    // libraries' report is not suppressed for, ends the run with a status other than 0.
    TempDir escapeDir;
    Show early(escapeDir);
    early.usePack(media / "korrel.qm");
    early.useTracks();
    early.start();
    ASSERT_TRUE(early.waitFor(" #### LOADED SHADERS", std::chrono::seconds(60))) << early.out() << early.err();
    const Clock::time_point escapePlaying = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::string pid = std::to_string(early.pid);
    const std::string key = "xdotool search --pid " + pid + " --name QM06-Corvanel windowfocus --sync key Escape "
                            ">/dev/null 2>&1";
    ASSERT_EQ(std::system(key.c_str()), 0);
    EXPECT_EQ(early.wait(std::chrono::seconds(30)), 0) << early.err();
    EXPECT_LT(std::chrono::duration<double>(early.ended - escapePlaying).count(), 10.0);
}

}  // namespace

// Every run of the program in one test, one after the other: two show windows at once would
// cover each other in the screenshots and share the Escape key.
TEST(ShowEndToEnd, RunsOfTheRealProgram) {
    {
        SCOPED_TRACE("damaged pack");
        damagedPackStopsTheStartWithAMessage();
    }
    {
        SCOPED_TRACE("music that does not load");
        musicThatDoesNotLoadStopsTheStartWithAMessage();
    }
    {
        SCOPED_TRACE("termination while loading");
        terminationWhileLoadingStopsAtTheNextStep();
    }
    SCOPED_TRACE("the show");
    playsThePartsAndEndsWithTheSongOrEarlierOnEscape();
}

namespace {

// The contact sheet as tools/contact-sheet.sh runs it: the standard error goes to a file.
int runContactSheet(const TempDir& dir, const std::string& arguments) {
    const std::string command = "MESA_DEBUG=1 SDL_AUDIODRIVER=dummy " + std::string(CORVANEL_BINARY_DIR) +
                                "/tools/contact_sheet/make_contact_sheet " + arguments + " >" + dir.path("out.txt") +
                                " 2>" + dir.path("err.txt");
    return std::system(command.c_str());
}

struct Sheet {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
    // The tile's pixels, RGB, line by line without its caption.
    std::vector<unsigned char> tile(int column, int row) const {
        std::vector<unsigned char> rgb;
        for (int y = row * ContactSheet::rowHeight; y < row * ContactSheet::rowHeight + ContactSheet::tileHeight; ++y) {
            const unsigned char* line = pixels.get() + (static_cast<size_t>(y) * width + column * ContactSheet::tileWidth) * 3;
            rgb.insert(rgb.end(), line, line + ContactSheet::tileWidth * 3);
        }
        return rgb;
    }
};

Sheet readSheet(const std::string& path) {
    Sheet sheet;
    int channels = 0;
    sheet.pixels.reset(stbi_load(path.c_str(), &sheet.width, &sheet.height, &channels, 3));
    return sheet;
}

double meanDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    long long difference = 0;
    for (size_t i = 0; i < a.size(); ++i) difference += std::abs(a[i] - b[i]);
    return difference / static_cast<double>(a.size());
}

}  // namespace

// The contact sheet renders every part of the full-length stand-in show through the program's
// own start-up and frame driver: it ends well, with no GL error and nothing on stderr, and holds
// a row a part, a tile a moment, each row a picture of its own.
TEST(ShowEndToEnd, ContactSheetShowsEveryPart) {
    TempDir dir;
    const std::string sheetPath = dir.path("contact-sheet.png");
    EXPECT_EQ(runContactSheet(dir, sheetPath + " --moments 3"), 0) << readAll(dir.path("err.txt"));
    EXPECT_EQ(readAll(dir.path("err.txt")), "");

    constexpr int parts = 18, moments = 3;
    const Sheet sheet = readSheet(sheetPath);
    ASSERT_NE(sheet.pixels, nullptr) << "no contact sheet written";
    ASSERT_EQ(sheet.width, moments * ContactSheet::tileWidth);
    ASSERT_EQ(sheet.height, parts * ContactSheet::rowHeight);
    auto row = [&](int part) {
        std::vector<unsigned char> rgb;
        for (int column = 0; column < moments; ++column) {
            const std::vector<unsigned char> tile = sheet.tile(column, part);
            rgb.insert(rgb.end(), tile.begin(), tile.end());
        }
        return rgb;
    };
    for (int part = 0; part < parts; ++part) {
        SCOPED_TRACE("part " + std::to_string(part));
        const std::vector<unsigned char> tiles = row(part);
        int unlikeFirst = 0;
        for (size_t i = 3; i < tiles.size(); i += 3)
            if (std::abs(tiles[i] - tiles[0]) + std::abs(tiles[i + 1] - tiles[1]) + std::abs(tiles[i + 2] - tiles[2]) > 24)
                ++unlikeFirst;
        EXPECT_GT(unlikeFirst, static_cast<int>(tiles.size() / 3 / 10)) << "a picture, not a plain colour";
        if (part > 0) {
            EXPECT_GT(meanDifference(tiles, row(part - 1)), 8.0) << "unlike the part before";
        }
    }
}

// The command takes the parts and the number of moments, spread over each part's own full length:
// part 6 shows its test picture at the first and the last of eight moments (1.2 s and 17.3 s of
// its 18.5 s), its cube, spheres and metaballs between, which a part of the 20-second set never
// reaches. A command line it cannot read changes nothing.
TEST(ShowEndToEnd, ContactSheetTakesThePartsAndTheMoments) {
    TempDir dir;
    const std::string sheetPath = dir.path("part6.png");
    ASSERT_EQ(runContactSheet(dir, sheetPath + " --parts 6 --moments 8"), 0) << readAll(dir.path("err.txt"));
    const Sheet sheet = readSheet(sheetPath);
    ASSERT_NE(sheet.pixels, nullptr);
    ASSERT_EQ(sheet.width, 8 * ContactSheet::tileWidth);
    ASSERT_EQ(sheet.height, ContactSheet::rowHeight);
    const std::vector<unsigned char> firstTestPicture = sheet.tile(0, 0);
    EXPECT_LT(meanDifference(sheet.tile(7, 0), firstTestPicture), 8.0) << "the test picture again";
    for (int column = 1; column < 7; ++column)
        EXPECT_GT(meanDifference(sheet.tile(column, 0), firstTestPicture), 16.0) << "moment " << column;

    for (const char* arguments : {"", "--moments 3", " --moments 0", " --moments 21", " --parts 18", " --parts 6,x",
                                  " --parts", " --frames 3"}) {
        const std::string line = arguments[0] == ' ' ? dir.path("bad.png") + arguments : arguments;
        EXPECT_EQ(WEXITSTATUS(runContactSheet(dir, line)), 2) << line;
    }
    EXPECT_FALSE(fs::exists(dir.path("bad.png")));
}
