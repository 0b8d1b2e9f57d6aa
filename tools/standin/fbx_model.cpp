#include "fbx_model.h"

#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <stdexcept>

#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

namespace {

enum class Kind {
    Box,
    Slab,
    Cylinder,
    Cone,
    Sphere,
    Letters,
    Beam,
    Dish,
    Torus,
    Cranium,
    Jaw,
    Handle,
    MonitorBody,
    MonitorScreen,
    Room,
    CanBody,
    CanTop,
    TapeShell,
    TapeCard,
    TapeReel,
    TapeHub,
    TextSign,
};

struct MeshShape {
    std::string name;
    Kind kind;
    std::string textureBase; // images "<base>_d.png", "<base>_s.png", ... of the folder
    glm::vec3 offset{0.0f};  // where the scene expects it; meshes drawn alone sit at the origin
    // A second material part of the same mesh, with the images of this base; it imports as
    // a second mesh of the same name.
    std::string secondPartBase{};
    std::string letters{};     // Letters: the text
    float size = 1.0f;         // Letters: the letter cell; Beam: the height; Slab, Sphere: its scale
    float turnDegrees = 0.0f;  // about y, before the offset
    std::optional<Kind> secondPartKind{};  // the second part's own shape, where it has one
};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Part 5 turns the meters by 118.389 degrees about y and looks at them with the speakers from
// about (0.75, 0.19, -4.2) towards +z: here is that turn undone for three columns of eight
// segments standing left of the speakers, their fronts towards the viewer.
std::vector<MeshShape> vuSceneMeshes() {
    const glm::vec3 metersCentre{-0.35f, 0.19f, 2.135f};
    const float metersFacing = 82.0f;
    const glm::vec3 across{std::cos(glm::radians(metersFacing)), 0.0f, -std::sin(glm::radians(metersFacing))};
    const float columnSpacing = 0.45f, segmentSpacing = 0.15f, segmentScale = 0.2f;
    std::vector<MeshShape> meshes{{"SpeakerConeMesh", Kind::Cone, "SpeakerCone"}};
    for (int meter = 1; meter <= 3; ++meter)
        for (int segment = 1; segment <= 8; ++segment) {
            const glm::vec3 offset =
                metersCentre + across * ((meter - 2) * columnSpacing) + glm::vec3(0, (segment - 4.5f) * segmentSpacing, 0);
            meshes.push_back({"UVMesh0" + std::to_string(meter) + "_0" + std::to_string(segment), Kind::Slab,
                              "VU0" + std::to_string(meter), offset, {}, {}, segmentScale, metersFacing});
        }
    return meshes;
}

std::vector<MeshShape> dancerMeshes() {
    std::vector<MeshShape> meshes;
    for (int i = 1; i <= 9; ++i)
        meshes.push_back({"Mesh" + twoDigits(i), Kind::Cylinder, "TextWhite"});
    for (int i = 1; i <= 3; ++i)
        meshes.push_back({"RingMesh" + twoDigits(i), Kind::Cylinder, "vinyl"});
    meshes.push_back({"VinylMesh", Kind::Cylinder, "vinylLabel", {}, "vinyl"});
    for (int i = 1; i <= 2; ++i)
        meshes.push_back({"ArrowsMesh" + twoDigits(i), Kind::Cone, "vinyl"});
    for (int i = 1; i <= 8; ++i)
        meshes.push_back({"Text" + twoDigits(i) + "Mesh", Kind::Slab, "TextWhite"});
    return meshes;
}

std::vector<MeshShape> mirrorMeshes() {
    std::vector<MeshShape> meshes;
    for (int i = 1; i <= 9; ++i)
        meshes.push_back({"Text" + twoDigits(i), Kind::Slab, "text" + twoDigits(i)});
    return meshes;
}

// The tape body is drawn whole but for its cards, gears and wheels, which sit on and in it. Part
// 11 turns its reels about x at z -0.9 and 0.85: the cassette's faces look along +x and -x, each
// with its card (side A, GP01, on +x), the reels' hubs standing out through both.
constexpr glm::vec3 tapeCentre{0, 0.1f, -0.025f};
constexpr float tapeHalfThickness = 0.2f;
std::vector<MeshShape> tapeMeshes() {
    return {{"KassettBandMesh", Kind::TapeShell, "tape", tapeCentre},
            {"GP01", Kind::TapeCard, "TapeGreet01", {tapeHalfThickness + 0.03f, 0.1f, -0.025f}, {}, {}, 1.0f, 0.0f},
            {"GP02", Kind::TapeCard, "TapeGreet01", {-tapeHalfThickness - 0.03f, 0.1f, -0.025f}, {}, {}, 1.0f, 180.0f},
            {"G01", Kind::Cylinder, "tape", {-0.6f, 0.7f, 0}},
            {"G02", Kind::Cylinder, "tape", {0, 0.7f, 0}},
            {"G03", Kind::Cylinder, "tape", {0.6f, 0.7f, 0}},
            {"WheelMesh01", Kind::Cylinder, "tape", {-0.3f, 0, 0.55f}},
            {"WheelMesh02", Kind::Cylinder, "tape", {0.3f, 0, 0.55f}}};
}

// The credits' names and light cones, laid out so that each scene's model matrix shows the name
// across the middle of the picture (camera 2.5 in front) under a cone of light from above.
// Part 2 draws its meshes nearly as they are (turned by 1 degree).
std::vector<MeshShape> brastelMeshes() {
    return {{"TextMesh", Kind::Letters, "brastel", {}, {}, "BRASTEL", 0.063f},
            {"LightConeMesh", Kind::Beam, "Brastel_cone", {0, 0.45f, 0.1f}, {}, {}, 1.6f}};
}

// Part 3 turns its texts about 180 degrees and scales them by about 0.4: they face -z here, Vesk
// above Pelk; the cone is drawn with Pelk's matrix.
std::vector<MeshShape> pelkMeshes() {
    return {{"VeskTextMesh", Kind::Letters, "pelk", {0.375f, 0.9f, 0}, {}, "VESK", 0.15f, 180.0f},
            {"PelkTextMesh", Kind::Letters, "pelk", {0.63f, -0.6f, 0}, {}, "PELK", 0.15f, 180.0f},
            {"PelkLightMesh", Kind::Beam, "Pelk_cone", {0.63f, 0.75f, -0.25f}, {}, {}, 4.9f}};
}

// Part 4 moves its meshes by (0.2, 0.28, 0) and scales them by 0.759.
std::vector<MeshShape> druxMeshes() {
    return {{"TextMesh", Kind::Letters, "TextDrux", {-0.264f, -0.369f, 0}, {}, "DRUX", 0.12f},
            {"LightConeMesh", Kind::Beam, "Drux_cone", {-0.264f, 0.19f, 0.13f}, {}, {}, 2.17f}};
}

// Part 15 stands its monitors 3.5 from the tower's axis, scaled by 0.65, levels 3.25 apart: a
// CRT of a wide front case over a narrower tube housing, screen facing +z, just fits four to a
// level and leaves a gap between levels.
constexpr glm::vec3 monitorFront{5.0f, 4.4f, 2.2f};
Shape monitorBody() {
    return joined(translated(makeBox(monitorFront), {0, 0, 1.2f}), translated(makeBox({3.6f, 3.2f, 2.2f}), {0, 0, -1.0f}));
}

// The glass on the front of the case. The scene reads the picture at v x 1.4 - 0.2: v from 1/7
// to 6/7 shows the whole picture.
Shape monitorScreen() {
    const float front = 1.2f + monitorFront.z / 2 + 0.02f;
    return translated(makePanel({4.2f, 3.4f}, 1.0f / 7.0f, 6.0f / 7.0f), {0, 0.1f, front});
}

// The scenes find meshes by these names.
const std::map<std::string, std::vector<MeshShape>>& modelTable() {
    static const std::map<std::string, std::vector<MeshShape>> table = {
        {"BrastelText.fbx", brastelMeshes()},
        {"PelkText.fbx", pelkMeshes()},
        {"DruxText.fbx", druxMeshes()},
        // Standing off the origin, so that turning copies about z forms a ring of heads.
        {"MicObject.fbx", {{"MeshTop", Kind::Sphere, "Mic", {0, 1.45f, 0}, {}, {}, 0.45f},
                           {"Mesh", Kind::Handle, "Mic", {0, 0.8f, 0}}}},
        // Part 5 swings the cone along x: it faces +x from the front of the cabinet.
        {"speaker.fbx", {{"SpeakerMeshGeo", Kind::Box, "Speaker"}, {"ConeMeshGeo", Kind::Dish, "Speaker", {0.56f, 0, 0}}}},
        {"VU_Scene.fbx", vuSceneMeshes()},
        // Facing +z; the jaw hangs before and below the origin, where part 9 hinges it about x.
        {"Skull_mesh.fbx", {{"ALL2.004", Kind::Cranium, "skull", {0, 0.42f, 0.12f}},
                            {"ALL2.003", Kind::Jaw, "skull", {0, -0.14f, 0.36f}}}},
        {"KassettBand.fbx", tapeMeshes()},
        // One reel about the x axis: the wound tape and its six-sided hub, so that its turn shows.
        {"KassettBandBoth.fbx", {{"KassettBandBothMesh", Kind::TapeReel, "tape"}, {"KassettBandWheelMesh", Kind::TapeHub, ""}}},
        {"MirrorScene.fbx", mirrorMeshes()},
        // Part 14 turns the can about its middle: 1.5 tall, centred on the origin.
        {"SprayCan.fbx", {{"SprayCanMesh", Kind::CanBody, "SprayCan", {0, -0.15f, 0}},
                          {"SprayCanCapMesh", Kind::CanTop, "SprayCan", {0, 0.6f, 0}}}},
        {"cube.fbx", {{"CubeMesh", Kind::Box, "Text01"}}},
        {"abstract04.fbx", {{"AbstractMesh", Kind::Torus, ""}}},
        {"wheel.fbx", {{"WheelMesh", Kind::Cylinder, ""}}},
        // Part 10 shows one part or the other at the origin: a cube, or a wide sign.
        {"miccube.fbx", {{"TextCubeMesh", Kind::Box, "MicText01", {}, "MicText02", {}, 1.0f, 0.0f, Kind::TextSign}}},
        {"1702.fbx", {{"1702_Mesh", Kind::MonitorBody, "1702"}, {"1702Screen_Mesh", Kind::MonitorScreen, "1702Screen"}}},
        {"room.fbx", {{"RoomMesh", Kind::Room, "room"}}},
        {"DanceAll.fbx", dancerMeshes()},
    };
    return table;
}

const std::vector<MeshShape>& meshShapesFor(const std::string& modelFile) {
    const auto found = modelTable().find(modelFile);
    if (found == modelTable().end())
        throw std::runtime_error(modelFile + ": not a known model");
    return found->second;
}

Shape makeShape(const MeshShape& shape) {
    switch (shape.kind) {
    case Kind::Box: return makeBox({1.0f, 1.0f, 1.0f});
    case Kind::Slab: return makeBox(glm::vec3(2.0f, 0.6f, 0.2f) * shape.size);
    case Kind::Cylinder: return makeCylinder(0.5f, 0.5f, 1.0f, 24);
    case Kind::Cone: return makeCylinder(0.6f, 0.05f, 1.5f, 24);
    case Kind::Sphere: return makeSphere(0.6f * shape.size, 12, 24);
    case Kind::Letters: return makeBlockText(shape.letters, shape.size, 2.0f * shape.size);
    case Kind::Beam: return makeCylinder(0.55f * shape.size, 0.025f * shape.size, shape.size, 32);
    case Kind::Dish: return turnedAbout(makeCylinder(0.12f, 0.4f, 0.3f, 24), -90.0f, {0, 0, 1});
    case Kind::Torus: return makeTorus(0.42f, 0.16f, 32, 12);
    case Kind::Cranium: return makeCranium(0.55f);
    // A horseshoe open towards -z.
    case Kind::Jaw: return turned(makeTorus(0.36f, 0.07f, 20, 8, 0.6f), 18.0f);
    case Kind::Handle: return makeCylinder(0.08f, 0.13f, 0.9f, 16);
    case Kind::MonitorBody: return monitorBody();
    case Kind::MonitorScreen: return monitorScreen();
    // Part 15 scales it by 2.3: walls 25 units from the tower's axis, beyond its 14 levels.
    case Kind::Room: return insideOut(makeBox(glm::vec3(22.0f)));
    case Kind::CanBody: return makeCylinder(0.3f, 0.3f, 1.2f, 32);
    case Kind::CanTop: return makeCylinder(0.3f, 0.1f, 0.3f, 32);
    case Kind::TapeShell: return makeBox({2 * tapeHalfThickness, 2.3f, 3.85f});
    // Facing +x, its picture upright seen from there; thin, on the face.
    case Kind::TapeCard: return turned(makeBox({3.45f, 1.9f, 0.02f}), 90.0f);
    case Kind::TapeReel: return turnedAbout(makeCylinder(0.42f, 0.42f, 2 * tapeHalfThickness + 0.02f, 24), 90.0f, {0, 0, 1});
    case Kind::TapeHub: return turnedAbout(makeCylinder(0.17f, 0.17f, 2 * tapeHalfThickness + 0.12f, 6), 90.0f, {0, 0, 1});
    case Kind::TextSign: return makeBox({2.4f, 1.0f, 0.25f});
    }
    return {};
}

// The shape of that kind, placed in the vertices so every node stays at identity.
Shape placedShape(MeshShape meshShape, Kind kind) {
    meshShape.kind = kind;
    return translated(turned(makeShape(meshShape), meshShape.turnDegrees), meshShape.offset);
}

aiMesh* toAiMesh(const Shape& shape, const std::string& name, unsigned materialIndex) {
    auto mesh = std::make_unique<aiMesh>();
    mesh->mName = name;
    mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
    mesh->mMaterialIndex = materialIndex;
    mesh->mNumVertices = static_cast<unsigned>(shape.vertices.size());
    mesh->mVertices = new aiVector3D[mesh->mNumVertices];
    mesh->mNormals = new aiVector3D[mesh->mNumVertices];
    mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
    mesh->mNumUVComponents[0] = 2;
    for (unsigned i = 0; i < mesh->mNumVertices; ++i) {
        const auto& v = shape.vertices[i];
        mesh->mVertices[i] = {v.position.x, v.position.y, v.position.z};
        mesh->mNormals[i] = {v.normal.x, v.normal.y, v.normal.z};
        mesh->mTextureCoords[0][i] = {v.uv.x, v.uv.y, 0};
    }
    mesh->mNumFaces = static_cast<unsigned>(shape.triangles.size());
    mesh->mFaces = new aiFace[mesh->mNumFaces];
    for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
        mesh->mFaces[f].mNumIndices = 3;
        mesh->mFaces[f].mIndices = new unsigned[3]{shape.triangles[f][0], shape.triangles[f][1], shape.triangles[f][2]};
    }
    return mesh.release();
}

// A material naming the images of `base` that the folder holds, by the show's suffixes.
// Ambient occlusion goes in the shininess slot, where the model loader reads its light map.
aiMaterial* makeMaterial(const std::string& meshName, const std::string& base, const std::vector<std::string>& folderFiles) {
    auto material = std::make_unique<aiMaterial>();
    const aiString name(meshName + "_material");
    material->AddProperty(&name, AI_MATKEY_NAME);
    const aiColor3D diffuse(0.8f, 0.8f, 0.8f);
    material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
    const float shininess = 32.0f;
    material->AddProperty(&shininess, 1, AI_MATKEY_SHININESS);
    if (base.empty())
        return material.release();
    const auto has = [&](const std::string& file) {
        return std::find(folderFiles.begin(), folderFiles.end(), file) != folderFiles.end();
    };
    const std::pair<aiTextureType, std::vector<std::string>> slots[] = {
        {aiTextureType_DIFFUSE, {"_d.png", "_D.png", ".png"}},
        {aiTextureType_SPECULAR, {"_s.png"}},
        {aiTextureType_NORMALS, {"_n.png"}},
        {aiTextureType_EMISSIVE, {"_e.png"}},
        {aiTextureType_SHININESS, {"_ao.png"}},
    };
    for (const auto& [type, suffixes] : slots)
        for (const auto& suffix : suffixes)
            if (has(base + suffix)) {
                const aiString file(base + suffix);
                material->AddProperty(&file, AI_MATKEY_TEXTURE(type, 0));
                break;
            }
    return material.release();
}

std::unique_ptr<aiScene> buildScene(const std::vector<MeshShape>& shapes, const std::vector<std::string>& folderFiles) {
    std::vector<aiMesh*> meshes;
    std::vector<aiMaterial*> materials;
    auto scene = std::make_unique<aiScene>();
    const auto count = static_cast<unsigned>(shapes.size());
    scene->mRootNode = new aiNode("RootNode");
    scene->mRootNode->mNumChildren = count;
    scene->mRootNode->mChildren = new aiNode*[count];
    for (unsigned i = 0; i < count; ++i) {
        const MeshShape& meshShape = shapes[i];
        const Shape shape = placedShape(meshShape, meshShape.kind);
        const Shape secondShape = placedShape(meshShape, meshShape.secondPartKind.value_or(meshShape.kind));
        std::vector<std::string> parts{meshShape.textureBase};
        if (!meshShape.secondPartBase.empty())
            parts.push_back(meshShape.secondPartBase);
        auto* node = new aiNode(meshShape.name);
        node->mParent = scene->mRootNode;
        node->mNumMeshes = static_cast<unsigned>(parts.size());
        node->mMeshes = new unsigned[parts.size()];
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto index = static_cast<unsigned>(meshes.size());
            node->mMeshes[p] = index;
            meshes.push_back(toAiMesh(p ? secondShape : shape, meshShape.name, index));
            materials.push_back(makeMaterial(meshShape.name + (p ? "_part2" : ""), parts[p], folderFiles));
        }
        scene->mRootNode->mChildren[i] = node;
    }
    scene->mNumMeshes = scene->mNumMaterials = static_cast<unsigned>(meshes.size());
    scene->mMeshes = new aiMesh*[meshes.size()];
    scene->mMaterials = new aiMaterial*[materials.size()];
    std::copy(meshes.begin(), meshes.end(), scene->mMeshes);
    std::copy(materials.begin(), materials.end(), scene->mMaterials);
    return scene;
}

// The exporter stamps the wall-clock time into the header; same input must give same bytes.
std::string withoutTimestamp(const std::string& fbx) {
    static const std::regex stamp(R"(\n[ \t]*CreationTimeStamp:[^{]*\{[^}]*\})");
    return std::regex_replace(fbx, stamp, "");
}

} // namespace

std::vector<std::string> standinMeshNames(const std::string& modelFile) {
    const auto found = modelTable().find(modelFile);
    std::vector<std::string> names;
    if (found != modelTable().end())
        for (const auto& meshShape : found->second)
            names.push_back(meshShape.name);
    return names;
}

Bytes makeStandinModel(const ManifestRow& row, const std::vector<std::string>& folderFiles) {
    const auto scene = buildScene(meshShapesFor(row.name), folderFiles);
    Assimp::Exporter exporter;
    const aiExportDataBlob* blob = exporter.ExportToBlob(scene.get(), "fbxa");
    if (!blob)
        throw std::runtime_error(row.name + ": FBX export failed: " + exporter.GetErrorString());
    const std::string text = withoutTimestamp(std::string(static_cast<const char*>(blob->data), blob->size));
    auto padded = padWithCommentLines(Bytes(text.begin(), text.end()), row.size);
    if (!padded)
        throw std::runtime_error(row.name + ": the model (" + std::to_string(text.size()) + " bytes) is larger than " +
                                 std::to_string(row.size) + " bytes");
    return std::move(*padded);
}
