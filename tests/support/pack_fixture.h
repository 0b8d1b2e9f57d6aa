/*
 * Each test gets a fresh folder from mkdtemp holding the sources written from the manifest rows, a
 * tmp folder that TMPDIR names, and fixture.qm built from those sources. Tests reach the pack's
 * entries through directory(), taken from the layout computed from the same rows, and extracted
 * files under extractionFolder(). TearDown clears useDataPack and deletes the whole folder, so
 * nothing carries over to the next test.
 */
#pragma once
// A private temporary directory (TMPDIR points into it while a test runs; the test's end puts
// the environment and working folder back) and a small data pack built from
// tests/data/pack_fixture_manifest.tsv by the real pack builder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/data_pack.h"
#include "assets/demo_state.h"
#include "tests/support/filler_pack.h"

class PackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "corvanel-pack-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern then names the folder it created.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        tempDir = root / "tmp";
        std::filesystem::create_directory(tempDir);
        ::setenv("TMPDIR", tempDir.c_str(), 1);
        useDataPack = true;

        Manifest manifest = readManifest(CORVANEL_SOURCE_DIR "/tests/data/pack_fixture_manifest.tsv");
        // An empty error string means the manifest parsed.
        ASSERT_EQ(manifest.error, "");
        rows = manifest.rows;
        layout = layoutOf(rows);
        sourceRoot = root / "source";
        writeFillerSources(rows, sourceRoot);
        packFile = (root / "fixture.qm").string();
        // buildPack answers with an empty string on success, so a failure shows its message in the
        // assertion.
        ASSERT_EQ(buildPack(rows, sourceRoot, packFile), "");
    }

    void TearDown() override {
        useDataPack = false;
        std::filesystem::remove_all(root);
    }

    PackDirectory directory() const { return {layout.textures, layout.files}; }
    // It lies inside tempDir, so remove_all of root deletes whatever extraction left there.
    std::string extractionFolder() const { return (tempDir / "korrel").string(); }

    static std::string readAll(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeAll(const std::filesystem::path& path, const std::string& bytes) {
        // The trunc flag drops the file's earlier bytes before the new ones are written.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path root;
    std::filesystem::path tempDir;
    std::filesystem::path sourceRoot;
    std::string packFile;
    std::vector<ManifestRow> rows;
    PackLayout layout;
};
