// Unpacking the data pack beside its two main costs measured alone: a raw snappy decompression of
// the same pack and a plain write of as many bytes as it decompresses to. The pack comes from
// CORVANEL_BENCH_PACK, else the built stand-in pack, else filler files of the manifest's sizes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <snappy-c.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "assets/data_pack.h"
#include "assets/demo_state.h"
#include "tests/support/filler_pack.h"

namespace fs = std::filesystem;

namespace {
struct BenchPack {
    fs::path scratch;  // private: TMPDIR and the written files, removed at exit
    std::string packFile;
    std::string packed;
    std::size_t unpackedSize = 0;
};

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BenchPack preparePack() {
    BenchPack pack;
    std::string pattern = (fs::temp_directory_path() / "corvanel-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    pack.scratch = pattern;
    fs::create_directory(pack.scratch / "tmp");
    ::setenv("TMPDIR", (pack.scratch / "tmp").c_str(), 1);
    useDataPack = true;

    const char* chosen = std::getenv("CORVANEL_BENCH_PACK");
    pack.packFile = chosen ? chosen : CORVANEL_BINARY_DIR "/media/korrel.qm";
    if (!fs::exists(pack.packFile)) {
        Manifest manifest = readManifest(CORVANEL_SOURCE_DIR "/assets/pack_manifest.tsv");
        writeFillerSources(manifest.rows, pack.scratch / "source");
        pack.packFile = (pack.scratch / "filler.qm").string();
        if (!manifest.error.empty() || !buildPack(manifest.rows, pack.scratch / "source", pack.packFile).empty()) {
            std::abort();
        }
        fs::remove_all(pack.scratch / "source");
    }
    pack.packed = readAll(pack.packFile);
    if (snappy_uncompressed_length(pack.packed.data(), pack.packed.size(), &pack.unpackedSize) != SNAPPY_OK) {
        std::abort();
    }
    return pack;
}

BenchPack& benchPack() {
    static BenchPack pack = preparePack();
    return pack;
}

// Peak resident memory since the last reset, in bytes (Linux keeps it as VmHWM).
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib * 1024;
        }
    }
    return 0;
}

double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

void resetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

void setMegabytes(benchmark::State& state, const char* name, double bytes) {
    state.counters[name] = benchmark::Counter(bytes / 1e6);
}

void BM_Unpack(benchmark::State& state) {
    BenchPack& pack = benchPack();
    double before = residentBytes();
    double peak = 0;
    for (auto _ : state) {
        resetPeakResident();
        if (!DataPack().unpack(pack.packFile, true)) state.SkipWithError("unpack failed");
        peak = std::max(peak, peakResidentBytes());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.unpackedSize));
    setMegabytes(state, "packed_MB", static_cast<double>(pack.packed.size()));
    setMegabytes(state, "unpacked_MB", static_cast<double>(pack.unpackedSize));
    setMegabytes(state, "rss_before_MB", before);
    setMegabytes(state, "peak_rss_MB", peak);
    state.counters["peak_over_budget"] = (peak - before) / (1.1 * static_cast<double>(pack.packed.size() + pack.unpackedSize));
}

void decompressInto(benchmark::State& state, const BenchPack& pack, char* unpacked) {
    std::size_t length = pack.unpackedSize;
    if (snappy_uncompress(pack.packed.data(), pack.packed.size(), unpacked, &length) != SNAPPY_OK) {
        state.SkipWithError("decompression failed");
    }
    benchmark::DoNotOptimize(unpacked);
}

// A one-shot decompression gets new memory for its output, as the unpacking does; on virtual
// machines where first touching memory is dear, that cost dwarfs the decompression itself.
void BM_SnappyDecompress(benchmark::State& state) {
    BenchPack& pack = benchPack();
    for (auto _ : state) decompressInto(state, pack, std::unique_ptr<char[]>(new char[pack.unpackedSize]).get());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.unpackedSize));
}

// The decompression alone, into memory already touched.
void BM_SnappyDecompressIntoWarmBuffer(benchmark::State& state) {
    BenchPack& pack = benchPack();
    std::string unpacked(pack.unpackedSize, '\0');
    for (auto _ : state) decompressInto(state, pack, unpacked.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.unpackedSize));
}

void BM_PlainWrite(benchmark::State& state) {
    BenchPack& pack = benchPack();
    const std::string bytes(pack.unpackedSize, 'w');
    const std::string path = (pack.scratch / "plain.bin").string();
    for (auto _ : state) {
        ::unlink(path.c_str());  // a fresh file each time, as the unpacking writes
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (fd < 0 || ::close(fd) != 0 || !written) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pack.unpackedSize));
}
}  // namespace

BENCHMARK(BM_Unpack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnappyDecompress)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SnappyDecompressIntoWarmBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchPack().scratch, ignored);
    return 0;
}
