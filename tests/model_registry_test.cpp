// The model registry: its table loaded from the stand-in pack, and its small rules.
#include <gtest/gtest.h>

#include "render/model_registry.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/output_capture.h"
#include "tests/support/pack_fixture.h"

namespace {

// Filled by recordProgress. A value n means n models were already registered when that progress
// call came.
std::vector<std::size_t> registrySizesSeenByProgress;
// Returning true lets loading go on. The first test expects the recorded sizes 0 to 17, which
// shows each call comes before its model is registered.
bool recordProgress() {
    registrySizesSeenByProgress.push_back(modelRegistry.size());
    return true;
}
// A progress step that records nothing and never asks loading to stop.
bool noProgress() { return true; }

// The registry keeps its models for the run; a test frees what it made.
void clearRegistry() {
    // The map holds raw pointers, so each model is deleted before the entries are dropped. Without
    // this the models would leak.
    for (auto& [key, model] : modelRegistry) delete model;
    modelRegistry.clear();
}

// Before each test, unpacks the pack with a live GL context. Afterwards, frees every registered
// model, so each test starts with an empty registry. A fatal failure in SetUp skips the test body.
class ModelRegistryPack : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        ASSERT_TRUE(gl.ready()) << gl.error();
        // Keeps the unpacking's output out of the test log while SetUp runs.
        OutputCapture quiet;
        ASSERT_TRUE(DataPack().unpack(CORVANEL_BINARY_DIR "/media/korrel.qm", true));
    }
    void TearDown() override {
        // The registry is emptied before the base fixture's own teardown runs.
        clearRegistry();
        PackFixture::TearDown();
    }
    // Built before SetUp and destroyed after TearDown, so the context exists both while models are
    // created and while they are deleted.
    GlTestContext gl;
};

}  // namespace

// Expects 18 progress calls, seeing sizes 0 through 17, and 18 non-null models that each have
// meshes. A key and its model's name can differ: "skull" holds a model named "city". Afterwards it
// checks what a lookup of an unknown key does to the registry.
TEST_F(ModelRegistryPack, LoadModelsRegistersEighteenModelsEachAfterItsProgressStep) {
    registrySizesSeenByProgress.clear();
    OutputCapture capture;
    loadModels(recordProgress);
    capture.stop();

    EXPECT_EQ(registrySizesSeenByProgress, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                                     14, 15, 16, 17}));
    ASSERT_EQ(modelRegistry.size(), 18u);
    for (const auto& [key, model] : modelRegistry) {
        SCOPED_TRACE(key);
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->meshes.empty());
    }
    EXPECT_EQ(getModel("skull")->name, "city");
    EXPECT_EQ(getModel("cube_text")->name, "cube_tex");
    EXPECT_EQ(getModel("brastel")->directory, extractionFolder() + "/creds-brastel");
    EXPECT_EQ(capture.out().find("---IMPORT ERROR"), std::string::npos) << capture.out();

    {
        // Two lookups of the same unknown key print the message only once.
        OutputCapture said;
        EXPECT_EQ(getModel("cube_tex"), nullptr);
        EXPECT_EQ(getModel("cube_tex"), nullptr);
        EXPECT_EQ(said.out(), "model cube_tex is not loaded\n");
    }
    // The failed lookup left an entry for "cube_tex", so the registry holds 19 entries while
    // modelCount() still reports 18. modelCount() does not count registry entries.
    EXPECT_EQ(modelRegistry.size(), 19u);
    EXPECT_EQ(modelRegistry.count("cube_tex"), 1u);
    EXPECT_EQ(modelCount(), 18);
}

// The third progress call sees size 2 and returns false. loadModels then returns false with 3
// models registered: the model of the step that said stop is still added.
TEST_F(ModelRegistryPack, LoadModelsStopsWhenTheProgressStepSaysSo) {
    registrySizesSeenByProgress.clear();
    OutputCapture quiet;
    // The unary plus turns the captureless lambda into a plain function pointer. It can reach the
    // recorded sizes because they are a global.
    EXPECT_FALSE(loadModels(+[] {
        recordProgress();
        return registrySizesSeenByProgress.size() < 3;
    }));
    EXPECT_EQ(registrySizesSeenByProgress, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(modelRegistry.size(), 3u) << "the model of the last step is kept, not lost";
}

// Every listed mesh must be found by name and have indices. Its material must be solid exactly
// when the table marks it untextured, as "abstract" is. Each of its textures must carry a non-zero
// GL name, which means it was uploaded.
TEST_F(ModelRegistryPack, TheScenesFindTheirMeshesWithTexturesWhereTheyExpectThem) {
    {
        OutputCapture quiet;
        loadModels(noProgress);
    }
    struct Lookup {
        const char* key;
        std::vector<std::string> meshes;
        bool textured;
    };
    const std::vector<Lookup> lookups = {
        {"brastel", {"TextMesh", "LightConeMesh"}, true},
        {"pelk", {"VeskTextMesh", "PelkTextMesh", "PelkLightMesh"}, true},
        {"drux", {"TextMesh", "LightConeMesh"}, true},
        {"mic", {"MeshTop", "Mesh"}, true},
        {"spkr", {"ConeMeshGeo", "SpeakerMeshGeo"}, true},
        {"spkrfull", {"UVMesh01_01", "UVMesh02_04", "UVMesh03_08"}, true},
        {"abstract", {"AbstractMesh"}, false},
        {"skull", {"ALL2.004", "ALL2.003"}, true},
        {"miccube", {"TextCubeMesh", "TextCubeMesh0"}, true},
        {"tape", {"GP01", "GP02"}, true},
        {"mirror", {"Text01", "Text05", "Text09"}, true},
        {"dancer", {"Mesh01", "Mesh09", "RingMesh03", "VinylMesh", "VinylMesh0", "ArrowsMesh02", "Text08Mesh"}, true},
        {"1702", {"1702_Mesh", "1702Screen_Mesh"}, true},
        {"room", {"RoomMesh"}, true},
    };
    for (const Lookup& lookup : lookups) {
        Model* model = getModel(lookup.key);
        ASSERT_NE(model, nullptr) << lookup.key;
        for (const std::string& name : lookup.meshes) {
            SCOPED_TRACE(std::string(lookup.key) + " " + name);
            Mesh* mesh = model->getMeshByName(name);
            ASSERT_NE(mesh, nullptr);
            EXPECT_FALSE(mesh->indices.empty());
            EXPECT_EQ(mesh->material.is_solid, !lookup.textured);
            for (const Texture& texture : mesh->textures) EXPECT_NE(texture.id, 0u) << texture.path;
        }
    }
}

// The second registration under "key" replaces the first. The registry does not free the first
// model, so the test deletes it itself; clearRegistry frees the second.
TEST(ModelRegistry, RegisteringAKeyTwiceKeepsTheSecondModel) {
    GlTestContext gl;
    ASSERT_TRUE(gl.ready()) << gl.error();
    OutputCapture quiet;
    Model* first = new Model("/no/such/first.fbx", "first", false, false, false);
    Model* second = new Model("/no/such/second.fbx", "second", false, false, false);
    registerModel("key", first, noProgress);
    registerModel("key", second, noProgress);
    EXPECT_EQ(getModel("key"), second);
    EXPECT_EQ(modelRegistry.size(), 1u);
    delete first;
    clearRegistry();
}

// With useDataPack off, the path comes back unchanged. modelCount() is 18 here even though nothing
// was loaded. This test leaves useDataPack false.
TEST(ModelRegistry, WithoutTheDataPackPathsStayAsTheTableGivesThem) {
    useDataPack = false;
    EXPECT_EQ(resolveAssetPath("./objects/abstract04.fbx", "abstract04.fbx", "objects"), "./objects/abstract04.fbx");
    EXPECT_EQ(modelCount(), 18);
}
