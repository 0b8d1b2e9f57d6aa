// make_standin_media: writes a stand-in for every file of the pack manifest, each exactly the
// listed size, decodable, and the same bytes on every run.
#include "tools/pack/pack_builder.h"
#include "tools/pack/pack_manifest.h"
#include "standin_media.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

// musicSeconds defaults to 180, and parseOptions accepts only values above 0 and at most 3600.
struct Options {
    std::filesystem::path manifest;
    std::filesystem::path outRoot;
    double musicSeconds = 180.0;
};

// Exits with status 2, which keeps usage errors apart from the status 1 that main returns when
// generation fails.
[[noreturn]] void usage(const std::string& problem) {
    std::cerr << "make_standin_media: " << problem << "\n"
              << "usage: make_standin_media <manifest.tsv> <out-root> [--music-seconds N]\n";
    std::exit(2);
}

// Options may come before, between or after the two positionals. --music-seconds takes the next
// argument as its value, and any other "--" word is rejected.
Options parseOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--music-seconds") {
            if (i + 1 >= argc)
                usage("--music-seconds needs a value");
            const std::string value = argv[++i];
            char* end = nullptr;
            options.musicSeconds = std::strtod(value.c_str(), &end);
            // end == start means no digits were read, and *end != '\0' rejects trailing text such
            // as "90s". The negated range test also rejects NaN, because every comparison with NaN
            // is false.
            if (end == value.c_str() || *end != '\0' || !(options.musicSeconds > 0 && options.musicSeconds <= 3600))
                usage("--music-seconds must be a number of seconds above 0 and at most 3600");
        } else if (arg.starts_with("--")) {
            usage("unknown option " + arg);
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2)
        usage("expected a manifest and an output folder");
    options.manifest = positional[0];
    options.outRoot = positional[1];
    return options;
}

// Written beside the target and renamed into place, so no half-written file is left behind.
void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    // The scratch name is the target plus ".part", so "a.png" is written first as "a.png.part".
    auto partial = path;
    partial += ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Checking after close also catches errors raised while the buffered bytes are flushed.
        out.close();
        if (!out)
            throw std::runtime_error("cannot write " + partial.string());
    }
    // The temporary file sits in the same folder as the target, so the rename swaps it into place
    // in one step.
    std::filesystem::rename(partial, path);
}

// Makes every row on all cores; the first failure is reported after the workers stop.
void generateAll(const std::vector<ManifestRow>& rows, const Options& options) {
    // Each worker claims the next index with a post-increment, so each row is taken by exactly one
    // worker. For example, with two workers and three rows, A takes 0, B takes 1, A takes 2, and B
    // then gets 3 and stops.
    std::atomic<std::size_t> nextRow{0};
    std::mutex failureMutex;
    std::string failure;
    auto worker = [&] {
        for (std::size_t i = nextRow++; i < rows.size(); i = nextRow++) {
            try {
                const auto path = packSourcePath(rows[i], options.outRoot);
                std::filesystem::create_directories(path.parent_path());
                auto scratch = path;
                // The scratch path is derived from the row's target path, so each row gets its
                // own.
                scratch += ".encoding.m4a";
                writeFile(path, makeStandinFile(rows[i], rows, options.musicSeconds, scratch));
            } catch (const std::exception& e) {
                // Only the first message is kept. Moving nextRow to the end makes every later
                // claim stop, but rows already in progress still finish.
                std::lock_guard lock(failureMutex);
                if (failure.empty())
                    failure = e.what();
                nextRow = rows.size();
            }
        }
    };
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, and the max still starts one worker.
    const unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i)
        workers.emplace_back(worker);
    // Destroying the jthreads joins them, so failure is read only after every worker has stopped,
    // and no lock is needed.
    workers.clear();
    if (!failure.empty())
        throw std::runtime_error(failure);
}

} // namespace

int main(int argc, char** argv) {
    // This call sits outside the try because bad arguments end in usage with status 2, not status
    // 1.
    const Options options = parseOptions(argc, argv);
    try {
        const auto start = std::chrono::steady_clock::now();
        Manifest manifest = readManifest(options.manifest);
        if (!manifest.error.empty()) throw std::runtime_error(manifest.error);
        auto& rows = manifest.rows;
        // The music takes longest; starting it first keeps the other cores busy meanwhile.
        std::stable_partition(rows.begin(), rows.end(), [](const ManifestRow& r) { return r.name.ends_with(".m4a"); });
        // stable_partition keeps the manifest order within the music group and within the rest.
        generateAll(rows, options);
        // The steady clock is not affected by changes to the wall clock.
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        std::cout << "make_standin_media: wrote " << rows.size() << " files to " << options.outRoot.string() << " in "
                  << elapsed.count() << " s\n";
    } catch (const std::exception& e) {
        std::cerr << "make_standin_media: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
