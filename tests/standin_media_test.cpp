// The stand-in media that the build makes in <build>/media/source, and the generator itself.
#include <gtest/gtest.h>

#include "tools/pack/pack_builder.h"
#include "tools/pack/pack_manifest.h"
#include "tests/support/temp_dir.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <stb_image.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/crc.h>
}

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <numeric>
#include <set>

namespace fs = std::filesystem;

namespace {

// Every test here that reads the manifest reads this checked-in table of rows, each with a name, a
// folder and a byte size.
const fs::path manifestPath = CORVANEL_SOURCE_DIR "/assets/pack_manifest.tsv";
// The media the build generates sits under this root; packSourcePath places each manifest row's
// file below it.
const fs::path mediaRoot = CORVANEL_BINARY_DIR "/media/source";
// The generator binary built alongside the tests; runGenerator launches it through the shell.
const fs::path generator = CORVANEL_BINARY_DIR "/tools/standin/make_standin_media";

// Reads a whole file as raw bytes; a file that cannot be opened gives an empty vector, not an
// error.
std::vector<std::uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Case-sensitive suffix test, so ".PNG" does not match ".png"; the size check keeps compare from
// being called with a negative offset.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Rereads the manifest on every call and keeps, in manifest order, each row whose name ends with
// any of the given suffixes; a name matching several suffixes is kept once.
std::vector<ManifestRow> rowsEndingWith(const std::vector<std::string>& tails) {
    std::vector<ManifestRow> picked;
    for (const auto& row : readManifest(manifestPath).rows)
        if (std::any_of(tails.begin(), tails.end(), [&](const auto& t) { return endsWith(row.name, t); }))
            picked.push_back(row);
    return picked;
}

// Decoded pixels, row by row with channels interleaved; pixels stays empty when decoding fails,
// which callers use as the failure signal.
struct DecodedImage {
    int width = 0, height = 0, channels = 0;
    std::vector<std::uint8_t> pixels;
};

DecodedImage decodeImage(const fs::path& path) {
    const auto bytes = readBytes(path);
    DecodedImage image;
    // A requested channel count of 0 keeps the file's own count, so channels reports whether the
    // file is RGB or RGBA rather than a forced conversion.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height,
                                            &image.channels, 0);
    if (pixels) {
        // Casting to size_t before multiplying keeps width × height × channels from overflowing
        // int on large images.
        image.pixels.assign(pixels, pixels + static_cast<std::size_t>(image.width) * image.height * image.channels);
        stbi_image_free(pixels);
    }
    return image;
}

// PNG stores chunk lengths and CRCs as 4-byte big-endian numbers; this reads one starting at p.
std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Runs the generator through the shell; returns its exit status.
int runGenerator(const std::string& arguments, const fs::path& errorLog) {
    // stdout is discarded and stderr goes to errorLog, so tests can search the log for the
    // generator's messages.
    const std::string command = generator.string() + " " + arguments + " >/dev/null 2>" + errorLog.string();
    const int status = std::system(command.c_str());
    // A process killed by a signal has no exit code, so it is reported as -1, which matches none
    // of the expected codes 0, 1 or 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}


} // namespace

TEST(StandinMedia, EveryManifestFileExistsWithItsExactSize) {
    const auto rows = readManifest(manifestPath).rows;
    // The row count and the summed sizes pin the manifest itself, so a row added, dropped or
    // resized fails here before any file is checked.
    ASSERT_EQ(rows.size(), 177u);
    const auto total = std::accumulate(rows.begin(), rows.end(), std::uint64_t{0},
                                       [](std::uint64_t sum, const ManifestRow& r) { return sum + r.size; });
    EXPECT_EQ(total, 92377123u);
    for (const auto& row : rows) {
        // Each file must exist as a regular file and have exactly the byte size its row states.
        const auto path = packSourcePath(row, mediaRoot);
        ASSERT_TRUE(fs::is_regular_file(path)) << path;
        EXPECT_EQ(fs::file_size(path), row.size) << path;
    }
}

TEST(StandinMedia, EveryImageDecodesAsRgbOrRgbaWithAPictureOfItsOwn) {
    std::map<std::size_t, std::string> pictureOwner; // hash of the pixels -> lower-case name
    // Both .png and .jpg rows are decoded with stb_image, whatever their folder.
    for (const auto& row : rowsEndingWith({".png", ".jpg"})) {
        const auto path = packSourcePath(row, mediaRoot);
        const auto image = decodeImage(path);
        // stbi_failure_reason explains why the decode in decodeImage produced no pixels.
        ASSERT_FALSE(image.pixels.empty()) << path << ": " << stbi_failure_reason();
        EXPECT_TRUE(image.channels == 3 || image.channels == 4) << path;
        EXPECT_EQ(image.width % 4, 0) << path;
        // A JPEG file starts with the byte 0xFF and a PNG file does not, so this checks that the
        // encoding matches the extension in both directions.
        EXPECT_EQ(endsWith(row.name, ".jpg"), readBytes(path)[0] == 0xFF) << path << ": JPEG only for .jpg";
        // Same-named files (case twins, files in both tables) may share a picture; others not.
        std::string lower = row.name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        // The whole pixel buffer is hashed as a string; two images with equal hashes count as the
        // same picture.
        const auto hash = std::hash<std::string>{}(std::string(image.pixels.begin(), image.pixels.end()));
        // emplace keeps the first name stored for a hash, so a later image with the same pixels
        // but a different lower-case name fails the check below.
        const auto [owner, added] = pictureOwner.emplace(hash, lower);
        EXPECT_TRUE(added || owner->second == lower) << row.name << " looks exactly like " << owner->second;
    }
}

TEST(StandinMedia, EveryPngIsAWellFormedChunkSequence) {
    // The fixed 8-byte PNG signature that every file must begin with.
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& row : rowsEndingWith({".png"})) {
        const auto bytes = readBytes(packSourcePath(row, mediaRoot));
        ASSERT_TRUE(std::equal(std::begin(signature), std::end(signature), bytes.begin())) << row.name;
        // Chunks start right after the 8-byte signature; each chunk is a 4-byte length, a 4-byte
        // type, length bytes of data and a 4-byte CRC, 12 + length bytes in all.
        std::size_t at = 8;
        std::string lastType;
        // Walks while at least a chunk header and CRC still fit; any leftover bytes shorter than
        // that are caught by the check that at ends at the file's size.
        while (at + 12 <= bytes.size()) {
            const std::uint32_t length = bigEndian32(&bytes[at]);
            // Stops this file before reading a CRC that would lie past the end when a length
            // overruns the file.
            ASSERT_LE(at + 12 + length, bytes.size()) << row.name;
            lastType.assign(bytes.begin() + at + 4, bytes.begin() + at + 8);
            // PNG's CRC-32 covers the type and data, length + 4 bytes, starting from all ones with
            // the result inverted, which is what the initial 0xFFFFFFFF and the final XOR give.
            const auto crc = av_crc(av_crc_get_table(AV_CRC_32_IEEE_LE), 0xFFFFFFFFu, &bytes[at + 4], length + 4) ^ 0xFFFFFFFFu;
            EXPECT_EQ(crc, bigEndian32(&bytes[at + 8 + length])) << row.name << " chunk " << lastType;
            // Anything but the image's own critical chunks must be ancillary so decoders skip it.
            if (lastType != "IHDR" && lastType != "IDAT" && lastType != "IEND") {
                // In PNG a lower-case first letter in a chunk type marks the chunk as ancillary.
                EXPECT_TRUE(std::islower(static_cast<unsigned char>(lastType[0]))) << row.name << " chunk " << lastType;
            }
            at += 12 + length;
        }
        EXPECT_EQ(at, bytes.size()) << row.name;
        // The last chunk read must be IEND, so a file cut off after a complete chunk still fails.
        EXPECT_EQ(lastType, "IEND") << row.name;
    }
}

TEST(StandinMedia, OverlaysHaveRealAlpha) {
    const char* overlays[] = {"QM_LOGO.png", "QM_LOGO_PRESENTS_1920.png", "corvanel_logo_layer01.png",
                              "corvanel_logo_layer02.png", "Skull_overlay.png", "SpeakerOverlay.png",
                              "Brastel_overlay.png", "pelk_overlay.png", "drux_overlay.png", "MirrorOverlayNew02.png",
                              "DanceSceneOverlay.png", "tv_overlay.png", "Balls_overlay.png", "tv_overlaytest.png",
                              "DotMatrix_overlay.png", "skull-qm-overlaylogo.png", "DancePoses_d.png", "dot-all.png"};
    for (const char* name : overlays) {
        const auto image = decodeImage(mediaRoot / "texture" / name);
        // Each overlay must decode with four channels; otherwise the alpha stride below would read
        // colour bytes.
        ASSERT_EQ(image.channels, 4) << name;
        bool clear = false, partial = false, solid = false;
        // Starting at index 3 with a stride of 4 visits only the alpha byte of each RGBA pixel.
        for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
            clear |= image.pixels[i] == 0;
            partial |= image.pixels[i] > 0 && image.pixels[i] < 255;
            solid |= image.pixels[i] == 255;
        }
        // All three alpha kinds must appear: fully transparent (0), in between, and fully opaque
        // (255).
        EXPECT_TRUE(clear && partial && solid) << name << ": needs see-through, blended and solid parts";
    }
}

// part 12 blends the text image a track chooses and then lays its mirror overlay over the whole
// picture: the texts' white lettering keeps clear of the overlay's solid parts, so it shows.
TEST(StandinMedia, MirrorTextsKeepClearOfTheMirrorOverlay) {
    const auto overlay = decodeImage(mediaRoot / "texture" / "MirrorOverlayNew02.png");
    ASSERT_EQ(overlay.channels, 4);
    // Returns the RGBA bytes of pixel (x, y); it assumes four channels, which the channel checks
    // guarantee.
    const auto pixel = [](const DecodedImage& image, int x, int y) {
        return &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    };
    for (const char* name : {"MirrorText02.png", "MirrorText03.png"}) {
        const auto text = decodeImage(mediaRoot / "texture" / name);
        ASSERT_EQ(text.channels, 4) << name;
        int lettering = 0, covered = 0;
        for (int y = 0; y < text.height; ++y)
            for (int x = 0; x < text.width; ++x) {
                const std::uint8_t* p = pixel(text, x, y);
                // Only pure white, fully opaque pixels count as lettering; everything else in the
                // text image is skipped.
                if (p[0] < 255 || p[1] < 255 || p[2] < 255 || p[3] < 255) continue;
                ++lettering;
                // Maps the text pixel onto the overlay by integer scaling, so images of different
                // sizes still line up: with a text 1000 wide and an overlay 2000 wide, x = 300
                // reads overlay column 600. An overlay alpha of 128 or more counts as covering the
                // lettering.
                covered += pixel(overlay, x * overlay.width / text.width, y * overlay.height / text.height)[3] >= 128;
            }
        // Lettering must fill more than 0.5 % of the text image, and under 5 % of it may lie
        // beneath solid overlay.
        EXPECT_GT(lettering, text.width * text.height / 200) << name;
        EXPECT_LT(covered, lettering / 20) << name;
    }
}

TEST(StandinMedia, EmptyPngIsATinyFullyTransparentImage) {
    const auto path = mediaRoot / "texture" / "empty.png";
    // The file size is pinned exactly, in addition to the decoded content checked below.
    EXPECT_EQ(fs::file_size(path), 158u);
    const auto image = decodeImage(path);
    ASSERT_EQ(image.channels, 4);
    EXPECT_LE(image.width * image.height, 64);
    // Every byte zero means every pixel is fully transparent black in all four channels.
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(), [](auto b) { return b == 0; }));
}

TEST(StandinMedia, PointCloudImageHasBrightGreenPixelsOnADarkGround) {
    const auto image = decodeImage(mediaRoot / "files" / "textures" / "qmend2.png");
    ASSERT_FALSE(image.pixels.empty());
    std::size_t bright = 0;
    // Starting at index 1 with a stride of the channel count visits the green byte of each pixel,
    // for RGB and RGBA alike.
    for (std::size_t i = 1; i < image.pixels.size(); i += image.channels)
        bright += image.pixels[i] > 48;
    const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;
    // Between 2 % and 50 % of the pixels must be bright green: enough to show points, few enough
    // to leave a dark ground.
    EXPECT_GT(bright, pixels / 50);
    EXPECT_LT(bright, pixels / 2);
}

namespace {

// Deleters for the unique_ptrs below; each FFmpeg free function takes a pointer to the pointer, so
// each is given the address of its own parameter copy.
struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecFreer {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

} // namespace

TEST(StandinMedia, MusicIsTwentySecondsOfStereoAacWithBeats) {
    const auto path = mediaRoot / "files" / "music" / "qm06-final-audio-master-aac320.m4a";
    AVFormatContext* opened = nullptr;
    // The raw context is wrapped only after a successful open, since a failed open leaves nothing
    // to close.
    ASSERT_EQ(avformat_open_input(&opened, path.c_str(), nullptr, nullptr), 0);
    std::unique_ptr<AVFormatContext, FormatCloser> format(opened);
    ASSERT_GE(avformat_find_stream_info(format.get(), nullptr), 0);
    // Exactly one stream, so streams[0] below is the audio.
    ASSERT_EQ(format->nb_streams, 1u);
    const AVCodecParameters* params = format->streams[0]->codecpar;
    EXPECT_EQ(params->codec_id, AV_CODEC_ID_AAC);
    EXPECT_EQ(params->profile, FF_PROFILE_AAC_LOW);
    EXPECT_EQ(params->ch_layout.nb_channels, 2);
    EXPECT_EQ(params->sample_rate, 44100);
    // duration is in AV_TIME_BASE units, so dividing gives seconds; 20 ± 0.1 s is expected.
    EXPECT_NEAR(static_cast<double>(format->duration) / AV_TIME_BASE, 20.0, 0.1);

    // Decode it all and measure loudness in 50 ms windows: beats make it rise and fall.
    std::unique_ptr<AVCodecContext, CodecFreer> codec(avcodec_alloc_context3(avcodec_find_decoder(params->codec_id)));
    ASSERT_GE(avcodec_parameters_to_context(codec.get(), params), 0);
    // Opens the decoder with the parameters copied from the stream, so it matches the file's
    // sample rate and channel layout.
    ASSERT_EQ(avcodec_open2(codec.get(), codec->codec, nullptr), 0);
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    std::vector<float> left;
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        // Each packet is sent and then every frame it yields is drained before the next packet is
        // read.
        ASSERT_EQ(avcodec_send_packet(codec.get(), packet.get()), 0);
        av_packet_unref(packet.get());
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0) {
            // Planar float keeps each channel in its own plane, so data[0] holds only the left
            // channel.
            ASSERT_EQ(frame->format, AV_SAMPLE_FMT_FLTP);
            const auto* samples = reinterpret_cast<const float*>(frame->data[0]);
            left.insert(left.end(), samples, samples + frame->nb_samples);
        }
    }
    // The decoded left-channel sample count, divided by 44100 samples a second, must again come to
    // about 20 seconds.
    EXPECT_NEAR(left.size() / 44100.0, 20.0, 0.1);
    // 2205 samples at 44100 Hz is one 50 ms window; any incomplete tail window is dropped by the
    // loop condition.
    constexpr std::size_t window = 2205;
    std::vector<double> loudness;
    for (std::size_t start = 0; start + window <= left.size(); start += window) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += left[i] * left[i];
        // Root-mean-square level of the window.
        loudness.push_back(std::sqrt(sum / window));
    }
    // Two windows, 100 ms, at each end are left out, so the first and last moments of the file do
    // not decide the quietest or loudest window.
    const auto [quietest, loudest] = std::minmax_element(loudness.begin() + 2, loudness.end() - 2);
    EXPECT_GT(*loudest, 0.2);
    // The loudest window must reach an RMS of 0.2 and be over three times the quietest, so the
    // level truly rises and falls.
    EXPECT_GT(*loudest, 3.0 * *quietest);
}

TEST(StandinMedia, EveryModelImportsWithItsMeshesAndTexturesFromItsFolder) {
    const std::map<std::string, std::vector<std::string>> expectedMeshes = {
        {"BrastelText.fbx", {"TextMesh", "LightConeMesh"}},
        {"PelkText.fbx", {"VeskTextMesh", "PelkTextMesh", "PelkLightMesh"}},
        {"DruxText.fbx", {"TextMesh", "LightConeMesh"}},
        {"MicObject.fbx", {"MeshTop", "Mesh"}},
        {"speaker.fbx", {"SpeakerMeshGeo", "ConeMeshGeo"}},
        {"VU_Scene.fbx", {"UVMesh01_01", "UVMesh03_08"}},
        {"Skull_mesh.fbx", {"ALL2.004", "ALL2.003"}},
        {"KassettBand.fbx", {"GP01", "GP02", "G01", "G02", "G03", "WheelMesh01", "WheelMesh02"}},
        {"MirrorScene.fbx", {"Text01", "Text02", "Text03", "Text04", "Text05", "Text06", "Text07", "Text08", "Text09"}},
        {"abstract04.fbx", {"AbstractMesh"}},
        {"miccube.fbx", {"TextCubeMesh"}},
        {"1702.fbx", {"1702_Mesh", "1702Screen_Mesh"}},
        {"room.fbx", {"RoomMesh"}},
        {"DanceAll.fbx", {"Mesh01", "Mesh09", "RingMesh01", "RingMesh03", "VinylMesh", "ArrowsMesh01", "ArrowsMesh02",
                          "Text01Mesh", "Text08Mesh"}},
    };
    // Meshes of two material parts: assimp splits them into two meshes of the node's name, which
    // the model loader names X and X0.
    const std::map<std::string, std::string> twoPartMeshes = {{"miccube.fbx", "TextCubeMesh"},
                                                              {"DanceAll.fbx", "VinylMesh"}};
    const auto models = rowsEndingWith({".fbx"});
    // The manifest must hold exactly 18 models; models missing from expectedMeshes are checked for
    // structure only.
    ASSERT_EQ(models.size(), 18u);
    for (const auto& row : models) {
        const auto path = packSourcePath(row, mediaRoot);
        Assimp::Importer importer;
        // aiProcess_Triangulate is the only post-processing step, so mesh and node names come
        // straight from the file.
        const aiScene* scene = importer.ReadFile(path.string(), aiProcess_Triangulate);
        ASSERT_NE(scene, nullptr) << path << ": " << importer.GetErrorString();
        // A scene flagged incomplete holds no usable meshes, so the rest of the checks would mean
        // nothing.
        ASSERT_FALSE(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) << path;
        ASSERT_GT(scene->mNumMeshes, 0u) << path;
        // The root's own transform is checked here because the walk below starts from its
        // children.
        EXPECT_TRUE(scene->mRootNode->mTransformation.IsIdentity()) << path;

        std::set<std::string> meshNames;
        std::map<std::string, std::set<unsigned>> materialsOfName;
        // Depth-first walk using the vector as a stack; children are pushed before their node's
        // meshes are checked.
        std::vector<const aiNode*> nodes(scene->mRootNode->mChildren,
                                         scene->mRootNode->mChildren + scene->mRootNode->mNumChildren);
        while (!nodes.empty()) {
            const aiNode* node = nodes.back();
            nodes.pop_back();
            nodes.insert(nodes.end(), node->mChildren, node->mChildren + node->mNumChildren);
            EXPECT_TRUE(node->mTransformation.IsIdentity()) << path << " node " << node->mName.C_Str();
            for (unsigned m = 0; m < node->mNumMeshes; ++m) {
                const aiMesh* mesh = scene->mMeshes[node->mMeshes[m]];
                // Each mesh must carry the same name as the node holding it.
                EXPECT_STREQ(node->mName.C_Str(), mesh->mName.C_Str()) << path;
                EXPECT_TRUE(mesh->HasNormals() && mesh->HasTextureCoords(0)) << path;
                meshNames.insert(mesh->mName.C_Str());
                // Material indices are collected per mesh name, so a name that assimp split into
                // several meshes shows up as several materials.
                materialsOfName[mesh->mName.C_Str()].insert(mesh->mMaterialIndex);
            }
        }
        for (const auto& [name, materials] : materialsOfName) {
            // Only the one named mesh of each listed file may use two materials; every other mesh
            // name needs exactly one.
            const bool twoParts = twoPartMeshes.count(row.name) && twoPartMeshes.at(row.name) == name;
            EXPECT_EQ(materials.size(), twoParts ? 2u : 1u) << path << " mesh " << name;
        }
        // Files with no entry in expectedMeshes iterate an empty list, so no mesh names are
        // required of them.
        for (const auto& name : expectedMeshes.count(row.name) ? expectedMeshes.at(row.name) : std::vector<std::string>{})
            EXPECT_TRUE(meshNames.count(name)) << path << " lacks mesh " << name;

        unsigned textures = 0;
        // Counts the textures of every material over each texture type from aiTextureType_DIFFUSE
        // through aiTextureType_UNKNOWN.
        for (unsigned m = 0; m < scene->mNumMaterials; ++m)
            for (int type = aiTextureType_DIFFUSE; type <= aiTextureType_UNKNOWN; ++type)
                for (unsigned i = 0; i < scene->mMaterials[m]->GetTextureCount(aiTextureType(type)); ++i) {
                    aiString file;
                    scene->mMaterials[m]->GetTexture(aiTextureType(type), i, &file);
                    // A texture path is resolved against the model's own folder, so each image
                    // must sit beside its model.
                    EXPECT_TRUE(fs::is_regular_file(path.parent_path() / file.C_Str())) << path << " names " << file.C_Str();
                    ++textures;
                }
        // Only the two shared objects of "objects" have no images beside them.
        EXPECT_EQ(textures > 0, row.dir != "objects") << path;
    }
}

TEST(StandinMedia, ModelMaterialsFillTheSlotsTheLoaderReads) {
    const auto path = mediaRoot / "files" / "mic" / "MicObject.fbx";
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path.string(), aiProcess_Triangulate);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    const aiNode* node = scene->mRootNode->FindNode("Mesh");
    ASSERT_NE(node, nullptr);
    // Takes the material of the first mesh hanging on the node named "Mesh".
    const aiMaterial* material = scene->mMaterials[scene->mMeshes[node->mMeshes[0]]->mMaterialIndex];
    const std::pair<aiTextureType, const char*> slots[] = {{aiTextureType_DIFFUSE, "Mic_D.png"},
                                                           {aiTextureType_SPECULAR, "Mic_s.png"},
                                                           {aiTextureType_NORMALS, "Mic_n.png"},
                                                           {aiTextureType_SHININESS, "Mic_ao.png"}};
    for (const auto& [type, file] : slots) {
        aiString name;
        // Each slot must name exactly its expected file; a missing slot stops the test at that
        // slot.
        ASSERT_EQ(material->GetTexture(type, 0, &name), aiReturn_SUCCESS) << file;
        EXPECT_STREQ(name.C_Str(), file);
    }
}

TEST(StandinMedia, CaseTwinsHaveTheSameContent) {
    const auto folder = mediaRoot / "files" / "creds-brastel";
    // Names differing only in case must hold identical bytes.
    EXPECT_EQ(readBytes(folder / "brastel_ao.png"), readBytes(folder / "Brastel_ao.png"));
    EXPECT_EQ(readBytes(mediaRoot / "files" / "creds-pelk" / "pelk_ao.png"),
              readBytes(mediaRoot / "files" / "creds-pelk" / "Pelk_ao.png"));
}

TEST(StandinMediaGenerator, SecondRunGivesTheSameBytes) {
    TempDir temp;
    // Regenerates every manifest file into an empty temporary folder with 20 s of music, matching
    // the build's media so the two can be compared byte for byte.
    ASSERT_EQ(runGenerator(manifestPath.string() + " " + temp.path().string() + " --music-seconds 20", temp.path() / "log"), 0)
        << readText(temp.path() / "log");
    for (const auto& row : readManifest(manifestPath).rows)
        EXPECT_EQ(readBytes(packSourcePath(row, temp.path())), readBytes(packSourcePath(row, mediaRoot))) << row.name;
}

TEST(StandinMediaGenerator, RefusesWhatItCannotMakeAndLeavesNoFile) {
    struct Case {
        std::string row;
        fs::path target; // below the output root
        std::string message;
    };
    // Each case is a one-row manifest the generator must reject with exit code 1, a message
    // containing the given text, and no file left behind.
    const Case cases[] = {
        {"file\tobjects\tabstract04.fbx\t1000", "files/objects/abstract04.fbx", "larger than 1000 bytes"},
        {"file\tmusic\tsong.m4a\t5000", "files/music/song.m4a", "choose other --music-seconds"},
        {"texture\t-\tempty.png\t20", "texture/empty.png", "no picture fits in 20 bytes"},
        {"texture\t-\tnotes.txt\t10", "texture/notes.txt", "no stand-in"},
        {"texture\t-\tmissing-size.png", "texture/missing-size.png", "expected 4 tab-separated columns"},
        {"file\t..\tescape.png\t1000", "escape.png", "bad folder"},
        {"file\t-\tnofolder.png\t1000", "files/nofolder.png", "file rows need a folder"},
    };
    for (const auto& c : cases) {
        TempDir temp;
        const auto manifest = temp.path() / "manifest.tsv";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // generator reads the manifest.
        std::ofstream(manifest) << c.row << "\n";
        const auto out = temp.path() / "out";
        EXPECT_EQ(runGenerator(manifest.string() + " " + out.string() + " --music-seconds 5", temp.path() / "log"), 1)
            << c.row;
        EXPECT_NE(readText(temp.path() / "log").find(c.message), std::string::npos)
            << c.row << ": " << readText(temp.path() / "log");
        // Nothing half-made: no target, no partial or scratch file.
        std::vector<fs::path> left;
        // The output folder may never be created; iterating one that does not exist would throw.
        if (fs::exists(out))
            for (const auto& entry : fs::recursive_directory_iterator(out))
                if (entry.is_regular_file())
                    left.push_back(entry.path());
        EXPECT_TRUE(left.empty()) << c.row << " left " << left.front();
        // The target is also checked by path, apart from the scan for leftover files.
        EXPECT_FALSE(fs::exists(out / c.target)) << c.row;
    }
}

TEST(StandinMediaGenerator, RejectsBadCommandLines) {
    TempDir temp;
    // Each of these command lines is malformed: missing arguments, a missing or non-numeric
    // --music-seconds value, or an unknown option. Each must exit with code 2 and print a usage
    // line.
    for (const std::string& args : {std::string(""), manifestPath.string(),
                                   manifestPath.string() + " " + temp.path().string() + " --music-seconds",
                                   manifestPath.string() + " " + temp.path().string() + " --music-seconds -3",
                                   manifestPath.string() + " " + temp.path().string() + " --music-seconds 3x",
                                   manifestPath.string() + " " + temp.path().string() + " --only x"}) {
        EXPECT_EQ(runGenerator(args, temp.path() / "log"), 2) << args;
        EXPECT_NE(readText(temp.path() / "log").find("usage:"), std::string::npos) << args;
    }
    // A well-formed command naming a manifest that cannot be opened is a runtime failure, exit
    // code 1, not a usage error.
    EXPECT_EQ(runGenerator("/no/such/manifest.tsv " + temp.path().string(), temp.path() / "log"), 1);
    EXPECT_NE(readText(temp.path() / "log").find("cannot open /no/such/manifest.tsv"), std::string::npos);
}
