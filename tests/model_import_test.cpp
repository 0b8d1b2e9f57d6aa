// Importing model files: mesh names, texture sets with their fallbacks, materials, transforms,
// cameras and the failure paths, on small fixture files written by the tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "render/model.h"
#include "render/model_scene.h"
#include "tests/support/gl_test_context.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/model_fixtures.h"
#include "tests/support/output_capture.h"
#include "tests/support/texture_queries.h"
#include "tests/support/temp_dir.h"

namespace {

// One texture as the tests see it, type string and path; the defaulted == lets whole vectors of
// them compare in EXPECT_EQ.
struct Listed {
    std::string type;
    std::string path;
    bool operator==(const Listed&) const = default;
};

// Keeps the order of mesh.textures, so comparisons also check the order in which textures were
// attached.
std::vector<Listed> listOf(const Mesh& mesh) {
    std::vector<Listed> list;
    for (const Texture& texture : mesh.textures) list.push_back({texture.type, texture.path});
    return list;
}

// Writes a width x 4 RGB PNG of one colour; the width read back later tells which of several
// same-named files was loaded.
void writePng(const std::string& path, int width) { writeFile(path, encodePng(width, 4, 3, filled(width, 4, {9, 9, 9}))); }

class ModelImport : public ::testing::Test {
protected:
    // Asserting in SetUp keeps the test body from running without a GL context, since imports
    // upload textures and tests query them.
    void SetUp() override { ASSERT_TRUE(gl.ready()) << gl.error(); }

    // Imports quietly; the output stays readable in `printed`.
    std::unique_ptr<Model> import(const std::string& path, bool tangents = false, bool bake = false,
                                  bool pbr = false) {
        // The capture is read before it goes out of scope, so everything printed while the model
        // is built, errors included, ends up in printed; each import replaces the text of the one
        // before.
        OutputCapture capture;
        auto model = std::make_unique<Model>(path, "fixture", tangents, bake, pbr);
        printed = capture.out();
        return model;
    }

    GlTestContext gl;
    // A fixture member, so each test gets its own TempDir instance.
    TempDir folder;
    std::string printed;
};

}  // namespace

TEST_F(ModelImport, MeshesOfOneNameGetZerosAppendedInNodeOrder) {
    // A repeated name gets one more '0' until it no longer clashes: the second Mesh01 becomes
    // Mesh010, so the third mesh, already named Mesh010, becomes Mesh0100.
    writeModelFixture(folder.path("names.fbx"), {{.name = "Mesh01"}, {.name = "Mesh01"}, {.name = "Mesh010"}});
    auto model = import(folder.path("names.fbx"));
    EXPECT_EQ(model->meshNames, (std::vector<std::string>{"Mesh01", "Mesh010", "Mesh0100"}));
    ASSERT_EQ(model->meshes.size(), 3u);
    // getMeshByName returns a pointer into meshes, so the renamed meshes are found by their new
    // names at their node positions.
    EXPECT_EQ(model->getMeshByName("Mesh0100"), &model->meshes[2]);
    EXPECT_EQ(model->getMeshByName("Mesh010"), &model->meshes[1]);
}

TEST_F(ModelImport, DottedNamesAreKeptWhole) {
    // A suffix such as .004 is not cut off, so both names stay distinct and in file order.
    writeModelFixture(folder.path("dots.fbx"), {{.name = "ALL2.004"}, {.name = "ALL2.003"}});
    auto model = import(folder.path("dots.fbx"));
    EXPECT_EQ(model->meshNames, (std::vector<std::string>{"ALL2.004", "ALL2.003"}));
}

TEST_F(ModelImport, TextureSetsFollowTheTypeOrderWithSiblingFallbacks) {
    // Every image a case names, or that a sibling lookup can find, is written here; only
    // absent_d.png is left missing.
    for (const char* image : {"tape_d.png", "tape_s.png", "tape_n.png", "tape_e.png", "tape_ao.png", "own_n.png",
                              "tape_h.png", "plain.png"}) {
        writePng(folder.path(image), 4);
    }
    struct Case {
        const char* mesh;
        std::vector<std::pair<aiTextureType, std::string>> named;
        std::vector<Listed> expected;
    };
    // The expected lists give the order diffuse, specular, normal, emissive, lightmap; a diffuse
    // named like tape_d.png adds its _n and _ao siblings, a mesh's own normal takes the sibling
    // normal's place, and a height map is listed as a normal ahead of the sibling one.
    const std::vector<Case> cases = {
        {"DiffuseOnly", {{aiTextureType_DIFFUSE, "tape_d.png"}},
         {{"texture_diffuse", "tape_d.png"}, {"texture_normal", "tape_n.png"}, {"texture_lightmap", "tape_ao.png"}}},
        {"OwnNormal", {{aiTextureType_DIFFUSE, "tape_d.png"}, {aiTextureType_NORMALS, "own_n.png"}},
         {{"texture_diffuse", "tape_d.png"}, {"texture_normal", "own_n.png"}, {"texture_lightmap", "tape_ao.png"}}},
        {"HeightAsNormal", {{aiTextureType_DIFFUSE, "tape_d.png"}, {aiTextureType_HEIGHT, "tape_h.png"}},
         {{"texture_diffuse", "tape_d.png"},
          {"texture_normal", "tape_h.png"},
          {"texture_normal", "tape_n.png"},
          {"texture_lightmap", "tape_ao.png"}}},
        {"EveryType",
         {{aiTextureType_DIFFUSE, "tape_d.png"},
          {aiTextureType_SPECULAR, "tape_s.png"},
          {aiTextureType_EMISSIVE, "tape_e.png"},
          {aiTextureType_SHININESS, "tape_ao.png"}},
         {{"texture_diffuse", "tape_d.png"},
          {"texture_specular", "tape_s.png"},
          {"texture_normal", "tape_n.png"},
          {"texture_emissive", "tape_e.png"},
          {"texture_lightmap", "tape_ao.png"}}},
        // Without the "_" pattern the sibling names no file.
        {"NoSiblings", {{aiTextureType_DIFFUSE, "plain.png"}}, {{"texture_diffuse", "plain.png"}}},
        {"MissingImage", {{aiTextureType_DIFFUSE, "absent_d.png"}}, {}},
        {"Solid", {}, {}},
    };
    std::vector<FixtureMesh> meshes;
    // All cases go into one file as separate meshes, so meshes[i] lines up with cases[i].
    for (const Case& c : cases) meshes.push_back({.name = c.mesh, .textures = c.named});
    writeModelFixture(folder.path("set.fbx"), meshes);
    auto model = import(folder.path("set.fbx"));
    ASSERT_EQ(model->meshes.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].mesh);
        const Mesh& mesh = model->meshes[i];
        EXPECT_EQ(listOf(mesh), cases[i].expected);
        // is_solid holds just when the mesh ends up with no textures, which includes the mesh
        // whose only image is missing.
        EXPECT_EQ(mesh.material.is_solid, cases[i].expected.empty());
        for (const Texture& texture : mesh.textures) EXPECT_EQ(textureLevelParameter(texture.id, 0, GL_TEXTURE_WIDTH), 4);
    }
    // The loader prints each path it reads joined to the model's folder, so finding tape_ao.png
    // there shows that the sibling was read from disk.
    EXPECT_NE(printed.find(model->directory + "/tape_ao.png\n"), std::string::npos) << printed;
}

TEST_F(ModelImport, OneGlTexturePerImageWithinAModelAndOnePerModel) {
    writePng(folder.path("tape_d.png"), 4);
    writeModelFixture(folder.path("shared.fbx"), {{.name = "A", .textures = {{aiTextureType_DIFFUSE, "tape_d.png"}}},
                                                  {.name = "B", .textures = {{aiTextureType_DIFFUSE, "tape_d.png"}}}});
    // Both meshes name one image: within a model they share one GL texture and one loadedTextures
    // entry, while a second import of the same file uploads a texture of its own.
    auto first = import(folder.path("shared.fbx"));
    auto second = import(folder.path("shared.fbx"));
    ASSERT_EQ(first->meshes.size(), 2u);
    ASSERT_EQ(first->meshes[0].textures.size(), 1u);
    ASSERT_EQ(first->meshes[1].textures.size(), 1u);
    EXPECT_EQ(first->meshes[0].textures[0].id, first->meshes[1].textures[0].id);
    EXPECT_EQ(first->loadedTextures.size(), 1u);
    EXPECT_NE(second->meshes[0].textures[0].id, first->meshes[0].textures[0].id);
    // Model textures get trilinear minification and repeating wrap.
    EXPECT_EQ(textureParameter(first->loadedTextures[0].id, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(textureParameter(first->loadedTextures[0].id, GL_TEXTURE_WRAP_S), GL_REPEAT);
}

TEST_F(ModelImport, TexturePathsInTheFileOnlyNameAFileInTheModelsFolder) {
    // The same names one folder up are wider, so a texture read from there would show.
    std::filesystem::create_directories(folder.path("model"));
    std::filesystem::create_directories(folder.path("art"));
    // Each name is written 4 wide beside the model and 16 wide in the parent folder and in art/,
    // so a width of 4 read back proves which copy was used.
    for (const char* image : {"a_d.png", "b_d.png", "c_d.png", "d_d.png"}) {
        writePng(folder.path(std::string("model/") + image), 4);
        writePng(folder.path(image), 16);
        writePng(folder.path(std::string("art/") + image), 16);
    }
    // Each path form, a parent step, a Windows drive path, an absolute path and a relative path
    // into another folder, is cut to its last file name and looked up only beside the model;
    // "art/.." leaves no name, so that mesh gets no texture.
    writeModelFixture(folder.path("model/paths.fbx"),
                      {{.name = "Up", .textures = {{aiTextureType_DIFFUSE, "../a_d.png"}}},
                       {.name = "Windows", .textures = {{aiTextureType_DIFFUSE, "C:\\work\\art\\b_d.png"}}},
                       {.name = "Absolute", .textures = {{aiTextureType_DIFFUSE, folder.path("art/c_d.png")}}},
                       {.name = "Relative", .textures = {{aiTextureType_DIFFUSE, "../art/d_d.png"}}},
                       {.name = "Dots", .textures = {{aiTextureType_DIFFUSE, "art/.."}}}});
    auto model = import(folder.path("model/paths.fbx"));
    ASSERT_EQ(model->meshes.size(), 5u);
    const char* expected[] = {"a_d.png", "b_d.png", "c_d.png", "d_d.png"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i]);
        // The a_n.png and a_ao.png siblings are never written, so each mesh keeps its one diffuse
        // texture.
        ASSERT_EQ(model->meshes[i].textures.size(), 1u);
        EXPECT_EQ(model->meshes[i].textures[0].path, expected[i]);
        EXPECT_EQ(textureLevelParameter(model->meshes[i].textures[0].id, 0, GL_TEXTURE_WIDTH), 4);
    }
    EXPECT_TRUE(model->meshes[4].textures.empty());
}

TEST_F(ModelImport, ShininessAndDiffuseColourDefaults) {
    writeModelFixture(folder.path("shine.fbx"), {{.name = "Absent"},
                                                 {.name = "Zero", .shininess = 0.0f},
                                                 {.name = "Negative", .shininess = -5.0f},
                                                 {.name = "Set", .shininess = 64.0f, .diffuse = aiColor3D(0.25f, 0.5f, 1.0f)}});
    auto model = import(folder.path("shine.fbx"));
    ASSERT_EQ(model->meshes.size(), 4u);
    // A shininess that is absent, zero or negative falls back to 20; 64 is kept as given.
    const float expected[] = {20.0f, 20.0f, 20.0f, 64.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(model->meshes[i].material.shininess, expected[i]) << i;
    EXPECT_EQ(model->meshes[3].material.diffuse_color, glm::vec3(0.25f, 0.5f, 1.0f));
    EXPECT_EQ(model->meshes[3].material.name, "Set_material");
    // A mesh with no textures counts as solid even when it has a diffuse colour.
    EXPECT_TRUE(model->meshes[3].material.is_solid);
}

TEST_F(ModelImport, BakingMovesPositionsAndTurnsNormalsAndTangents) {
    // Raised by 2 and turned a quarter about y: +z becomes +x, +x becomes -z.
    aiMatrix4x4 turn, raise;
    aiMatrix4x4::RotationY(1.5707963f, turn);
    aiMatrix4x4::Translation(aiVector3D(0, 2, 0), raise);
    // raise * turn applies the quarter turn first and then the lift of 2.
    writeModelFixture(folder.path("bake.fbx"), {{.name = "Moved", .transform = raise * turn}});
    for (bool bake : {false, true}) {
        SCOPED_TRACE(bake ? "baked" : "as stored");
        // Tangents are generated in both passes; only the bake flag changes, so any difference in
        // the vertices comes from baking.
        auto model = import(folder.path("bake.fbx"), true, bake);
        ASSERT_EQ(model->meshes.size(), 1u);
        const Mesh& mesh = model->meshes[0];
        ASSERT_EQ(mesh.vertices.size(), 3u);
        for (const Vertex& v : mesh.vertices) {
            const glm::vec3 normal = bake ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
            const glm::vec3 tangent = bake ? glm::vec3(0, 0, -1) : glm::vec3(1, 0, 0);
            EXPECT_NEAR(glm::distance(v.normal, normal), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::distance(v.tangent, tangent), 0.0f, 1e-4f);
            // The bitangent's direction is not checked, only that it stays unit length.
            EXPECT_NEAR(glm::length(v.bitangent), 1.0f, 1e-4f);
        }
        float lowest = 1e9f;
        for (const Vertex& v : mesh.vertices) lowest = std::min(lowest, v.position.y);
        // The fixture triangle's lowest y is 0 as stored, so a baked mesh shows 2.
        EXPECT_NEAR(lowest, bake ? 2.0f : 0.0f, 1e-4f);
        // b4 is the y translation in Assimp's row-major matrix, and the node transform is kept
        // whether or not the vertices were baked.
        EXPECT_FLOAT_EQ(mesh.nodeTransform.b4, 2.0f);
    }
}

TEST_F(ModelImport, CamerasTakeTheirNodeTransformAndSurviveAnIncompleteScene) {
    // COLLADA keeps cameras; its importer hangs our root below a "Scene" root of its own, so
    // the camera's transform is its node's and that of the node above it, raised by 10.
    auto scene = std::make_unique<aiScene>();
    scene->mRootNode = new aiNode("RootNode");
    // The root is lifted by 10, which the camera inherits on top of its own node transform.
    aiMatrix4x4::Translation(aiVector3D(0, 10, 0), scene->mRootNode->mTransformation);
    scene->mNumMaterials = 1;
    scene->mMaterials = new aiMaterial*[1]{new aiMaterial};
    scene->mNumCameras = 1;
    scene->mCameras = new aiCamera*[1]{new aiCamera};
    scene->mCameras[0]->mName = "Cam";
    scene->mCameras[0]->mPosition = {0, 0, 0};
    scene->mCameras[0]->mUp = {0, 1, 0};
    scene->mCameras[0]->mLookAt = {0, 0, -1};
    auto* node = new aiNode("Cam");
    node->mParent = scene->mRootNode;
    aiMatrix4x4 turn, move;
    aiMatrix4x4::RotationY(1.5707963f, turn);
    aiMatrix4x4::Translation(aiVector3D(1, 2, 3), move);
    // The camera faces -z; a quarter turn about y points it at -x, and its position becomes (1, 2,
    // 3) plus the root's 10 in y, that is (1, 12, 3).
    node->mTransformation = move * turn;
    scene->mRootNode->mNumChildren = 1;
    scene->mRootNode->mChildren = new aiNode*[1]{node};
    Assimp::Exporter exporter;
    // The scene is written out as a COLLADA file so that the camera is read back through the same
    // import path as any model file.
    ASSERT_EQ(exporter.Export(scene.get(), "collada", folder.path("cam.dae")), AI_SUCCESS);

    auto model = import(folder.path("cam.dae"));
    ASSERT_EQ(model->cameras.size(), 1u);
    const ModelCamera& camera = model->cameras[0];
    EXPECT_EQ(camera.name, "Cam");
    EXPECT_NEAR(glm::distance(camera.position, glm::vec3(1, 12, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(camera.lookAt, glm::vec3(-1, 0, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(camera.up, glm::vec3(0, 1, 0)), 0.0f, 1e-4f);
    // Without meshes the scene counts as incomplete: no meshes, no folder.
    EXPECT_NE(printed.find("ERROR::ASSIMP:: "), std::string::npos) << printed;
    EXPECT_TRUE(model->meshes.empty());
    EXPECT_EQ(model->directory, "");
}

TEST_F(ModelImport, AFileThatDoesNotImportLeavesAnEmptyModelThatSaysSoOnce) {
    std::ofstream(folder.path("junk.fbx")) << "not a model at all\n";
    for (const std::string& path : {folder.path("junk.fbx"), folder.path("absent.fbx")}) {
        SCOPED_TRACE(path);
        auto model = import(path);
        // rfind at position 0 tests a prefix: the printed text must start with a newline, the path
        // and the import error, for unreadable content and for a missing file alike.
        EXPECT_EQ(printed.rfind("\n" + path + "\n---IMPORT ERROR:", 0), 0u) << printed;
        EXPECT_TRUE(model->meshes.empty());
        EXPECT_TRUE(model->cameras.empty());
        EXPECT_EQ(model->directory, "");
        // The name given to the constructor survives a failed import.
        EXPECT_EQ(model->name, "fixture");

        OutputCapture capture;
        EXPECT_EQ(model->getMeshByName("Mesh01"), nullptr);
        EXPECT_EQ(model->getMeshByName("Mesh01"), nullptr);
        // A missing name is reported only on the first lookup; asking again prints nothing more.
        EXPECT_EQ(capture.out(), "model fixture has no mesh \"Mesh01\"\n");
    }
}

TEST_F(ModelImport, MeshNamesAreCaseSensitive) {
    writeModelFixture(folder.path("case.fbx"), {{.name = "TextMesh"}});
    auto model = import(folder.path("case.fbx"));
    OutputCapture quiet;
    // Names are compared exactly, so a different case misses; the capture swallows the not-found
    // message.
    EXPECT_EQ(model->getMeshByName("textmesh"), nullptr);
    EXPECT_NE(model->getMeshByName("TextMesh"), nullptr);
}

// The OBJ holds two triangles, one line and one point; only the triangles give indices, 2 x 3 = 6,
// and every mesh's index count stays a multiple of 3 however the importer splits the primitives
// into meshes.
TEST_F(ModelImport, OnlyTrianglesBecomeIndices) {
    // OBJ can hold points and lines beside triangles; triangulation leaves them as they are.
    std::ofstream(folder.path("mixed.obj")) << "o Mixed\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 1 0\n"
                                               "f 1 2 3\nl 1 4\np 4\nf 2 4 3\n";
    auto model = import(folder.path("mixed.obj"));
    std::size_t indices = 0;
    for (const Mesh& mesh : model->meshes) {
        EXPECT_EQ(mesh.indices.size() % 3, 0u) << mesh.name;
        indices += mesh.indices.size();
    }
    EXPECT_EQ(indices, 6u);
}

TEST_F(ModelImport, ABareFileNameReadsItsTexturesFromTheCurrentFolder) {
    writePng(folder.path("bare_d.png"), 4);
    writeModelFixture(folder.path("bare.fbx"), {{.name = "Bare", .textures = {{aiTextureType_DIFFUSE, "bare_d.png"}}}});
    // Moves the process's working folder to the fixture folder, so the bare name below is found
    // there.
    std::filesystem::current_path(folder.path(""));
    auto model = import("bare.fbx");
    // A path with no separator has "." as its folder, so textures are read as ./bare_d.png.
    EXPECT_EQ(model->directory, ".");
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(listOf(model->meshes[0]), (std::vector<Listed>{{"texture_diffuse", "bare_d.png"}}));
    // The texture loader names the file it reads, then the model lists the mesh's texture.
    EXPECT_EQ(printed, "\nbare.fbx\n./bare_d.png\n./bare_d.png\n");
}

// With pbr on, the siblings use the suffixes _normal, _metallic, _roughness and _ao and follow the
// diffuse in that order.
TEST_F(ModelImport, PbrTextureSetListsTheTypeCountsAndItsSiblings) {
    for (const char* image : {"can_d.png", "can_normal.png", "can_metallic.png", "can_roughness.png", "can_ao.png"}) {
        writePng(folder.path(image), 4);
    }
    writeModelFixture(folder.path("pbr.fbx"), {{.name = "Can", .textures = {{aiTextureType_DIFFUSE, "can_d.png"}}}});
    auto model = import(folder.path("pbr.fbx"), false, false, true);
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_TRUE(model->meshes[0].pbr);
    EXPECT_EQ(listOf(model->meshes[0]), (std::vector<Listed>{{"texture_diffuse", "can_d.png"},
                                                             {"texture_normal", "can_normal.png"},
                                                             {"texture_metallic", "can_metallic.png"},
                                                             {"texture_roughness", "can_roughness.png"},
                                                             {"texture_lightmap", "can_ao.png"}}));
    // The import prints one count per texture type; the one diffuse texture shows as type 1 with a
    // count of 1, and the list reaches at least type 11.
    EXPECT_NE(printed.find("Type: 0 count: 0\nType: 1 count: 1\nType: 2 count: 0\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("Type: 11 count: 0\n"), std::string::npos);
}

// Mended fault: the shininess read gave no maximum count, so a property of several floats was
// written past the one float it had room for (the sanitizer tree catches the overflow).
TEST(ModelMaterial, ShininessOfSeveralFloatsTakesTheFirst) {
    aiMaterial material;
    const float several[4] = {48.0f, 1.0f, 2.0f, 3.0f};
    // A shininess stored as four floats; only the first, 48, is taken.
    material.AddProperty(several, 4, AI_MATKEY_SHININESS);
    EXPECT_FLOAT_EQ(readMaterialValues(&material).shininess, 48.0f);
    // With no material at all the values are the defaults: empty name, shininess 20 and black
    // diffuse.
    const Material none = readMaterialValues(nullptr);
    EXPECT_EQ(none.name, "");
    EXPECT_FLOAT_EQ(none.shininess, 20.0f);
    EXPECT_EQ(none.diffuse_color, glm::vec3(0.0f));
}

// Mended fault: mesh, material and vertex indices from the file were used unchecked.
TEST_F(ModelImport, IndicesBeyondTheSceneAreReportedAndLeftOut) {
    auto scene = std::make_unique<aiScene>();
    auto* mesh = new aiMesh;
    mesh->mName = "Crafted";
    mesh->mNumVertices = 3;
    mesh->mVertices = new aiVector3D[3]{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->mNumFaces = 2;
    mesh->mFaces = new aiFace[2];
    mesh->mFaces[0].mNumIndices = 3;
    mesh->mFaces[0].mIndices = new unsigned[3]{0, 1, 2};
    mesh->mFaces[1].mNumIndices = 3;
    // Index 99 is past the three vertices, so this second face is dropped and only 0, 1, 2 remain.
    mesh->mFaces[1].mIndices = new unsigned[3]{0, 1, 99};
    // The scene holds one material, so index 7 leaves the mesh with the default material:
    // shininess 20, drawn solid.
    mesh->mMaterialIndex = 7;
    scene->mNumMeshes = 1;
    scene->mMeshes = new aiMesh*[1]{mesh};
    scene->mNumMaterials = 1;
    scene->mMaterials = new aiMaterial*[1]{new aiMaterial};
    scene->mRootNode = new aiNode("Root");
    scene->mRootNode->mNumMeshes = 2;
    // The root names mesh 0, which exists, and mesh 5, which does not.
    scene->mRootNode->mMeshes = new unsigned[2]{0, 5};

    // A path that fails to import gives an empty model named "fixture", into which processNode is
    // then driven by hand.
    auto model = import(folder.path("absent.fbx"));
    OutputCapture capture;
    model->processNode(scene->mRootNode, scene.get(), aiMatrix4x4(), false, false);
    ASSERT_EQ(model->meshes.size(), 1u);
    EXPECT_EQ(model->meshes[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_FLOAT_EQ(model->meshes[0].material.shininess, 20.0f);
    EXPECT_TRUE(model->meshes[0].material.is_solid);
    // The messages come in the order checked: the mesh's bad faces and material while mesh 0 is
    // processed, then the node's missing mesh 5.
    EXPECT_EQ(capture.out(), "model fixture: mesh Crafted has 1 triangles beyond its vertices; left out\n"
                             "model fixture: mesh Crafted names material 7, which the file does not hold; "
                             "drawn without one\n"
                             "model fixture: node Root names mesh 5, which the file does not hold; left out\n");
}

// Mended fault: one-channel model images were widened to RGB.
TEST_F(ModelImport, OneChannelImagesUploadAsRedAndGreyWithAlphaAsRgba) {
    // A one-channel PNG uploads as GL_RED and a grey-with-alpha PNG as GL_RGBA.
    writeFile(folder.path("grey_d.png"), encodePng(4, 4, 1, filled(4, 4, {200})));
    writeFile(folder.path("alpha_d.png"), encodePng(4, 4, 2, filled(4, 4, {200, 100})));
    writeModelFixture(folder.path("grey.fbx"), {{.name = "Grey", .textures = {{aiTextureType_DIFFUSE, "grey_d.png"}}},
                                                {.name = "Alpha", .textures = {{aiTextureType_DIFFUSE, "alpha_d.png"}}}});
    auto model = import(folder.path("grey.fbx"));
    // loadedTextures follows mesh order, so [0] is the grey image and [1] the one with alpha.
    ASSERT_EQ(model->loadedTextures.size(), 2u);
    const GLuint grey = model->loadedTextures[0].id, alpha = model->loadedTextures[1].id;
    EXPECT_EQ(textureLevelParameter(grey, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RED);
    EXPECT_EQ(textureLevelParameter(alpha, 0, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA);
    std::vector<unsigned char> red(16 * 4);
    glGetTextureImage(grey, 0, GL_RGBA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(red.size()), red.data());
    // Read as RGBA, a red-only texture gives 200, 0, 0, 255, since GL fills missing green and blue
    // with 0 and alpha with full.
    EXPECT_EQ(std::vector<unsigned char>(red.begin(), red.begin() + 4), (std::vector<unsigned char>{200, 0, 0, 255}));
    EXPECT_EQ(textureParameter(grey, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Mended fault: names quoted from the file reached the terminal with their control characters.
TEST_F(ModelImport, NamesFromTheFileArePrintedEscaped) {
    // The file name holds an escape control character; the printed path must carry it as the four
    // characters \x1b instead.
    const std::string image = "esc\x1b[2Jape_d.png";
    writePng(folder.path(image), 4);
    writeModelFixture(folder.path("esc.fbx"), {{.name = "Esc", .textures = {{aiTextureType_DIFFUSE, image}}}});
    auto model = import(folder.path("esc.fbx"));
    ASSERT_EQ(model->loadedTextures.size(), 1u);
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_NE(printed.find(folder.path().string() + "/esc\\x1b[2Jape_d.png\n"), std::string::npos) << printed;
}

// directoryOf cuts at the last '/' when there is one and only otherwise at the last '\\', so the
// mixed path gives "objects" although a backslash follows; a bare name gives ".".
TEST(ModelPaths, DirectoryOfAModelFile) {
    const std::pair<std::string, std::string> cases[] = {
        {"./objects/skull/Skull_mesh.fbx", "./objects/skull"},
        {"objects\\skull\\Skull_mesh.fbx", "objects\\skull"},
        {"objects/skull\\Skull_mesh.fbx", "objects"},
        {"Skull_mesh.fbx", "."},
    };
    for (const auto& [path, directory] : cases) EXPECT_EQ(Model::directoryOf(path), directory) << path;
}

// The part from the last '_' up to the extension is replaced by the suffix and the extension kept;
// Mic_D shows the old suffix's case does not matter, and noext_d shows a name without an
// extension.
TEST(ModelPaths, SiblingTexturePaths) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"tape_d.png", "_n", "tape_n.png"},
        {"tape_d.png", "_ao", "tape_ao.png"},
        {"Mic_D.png", "_n", "Mic_n.png"},
        {"skull_d.png", "_ao", "skull_ao.png"},
        {"noext_d", "_n", "noext_n"},
    };
    for (const auto& [path, suffix, sibling] : cases) EXPECT_EQ(Model::siblingTexturePath(path, suffix), sibling);
}

// Only what follows the last '/' or '\\' is kept, so any folder steps are dropped; a trailing
// separator or a final ".." leaves an empty name, which the import treats as no texture.
TEST(ModelPaths, TextureFileNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"tape_d.png", "tape_d.png"},   {"textures/tape_d.png", "tape_d.png"}, {"C:\\art\\tape_d.png", "tape_d.png"},
        {"../../etc/passwd", "passwd"}, {"art/..", ""},                        {"art/", ""},
    };
    for (const auto& [inFile, file] : cases) EXPECT_EQ(Model::textureFileName(inFile), file) << inFile;
}
