#include "fbx_model.h"

#include "shapes.h"

#include <algorithm>
#include <array>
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
    Dancer,
    Ring,
    VinylLabel,
    VinylRecord,
    Chevron,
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
    int pose = 0;                          // Dancer: which of the nine poses
};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// part 5 turns the meters by 118.389 degrees about y and looks at them with the speakers from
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

// A dancer's limb angles in degrees: each segment hangs from its joint, swung outwards (sideways)
// and towards the viewer (forwards); arms from the shoulders, legs from the hips.
struct Swing {
    float outwards;
    float forwards;
};
struct Limb {
    Swing upper;
    Swing lower;
};
struct Pose {
    Limb rightArm, leftArm, rightLeg, leftLeg;
};
constexpr std::array<Pose, 9> dancePoses{{
    {{{20, 0}, {15, 0}}, {{20, 0}, {15, 0}}, {{5, 0}, {5, 0}}, {{5, 0}, {5, 0}}},
    {{{160, 0}, {170, 0}}, {{90, 0}, {90, 0}}, {{15, 0}, {10, 0}}, {{15, 0}, {10, 0}}},
    {{{145, 0}, {155, 0}}, {{145, 0}, {155, 0}}, {{12, 0}, {12, 0}}, {{12, 0}, {12, 0}}},
    {{{90, 0}, {175, 0}}, {{90, 0}, {175, 0}}, {{4, 0}, {4, 0}}, {{4, 0}, {4, 0}}},
    {{{90, 0}, {90, 0}}, {{160, 0}, {170, 0}}, {{10, 70}, {5, 0}}, {{8, 0}, {8, 0}}},
    {{{10, 80}, {10, 80}}, {{10, 80}, {10, 80}}, {{15, 45}, {15, -20}}, {{15, 45}, {15, -20}}},
    {{{135, 0}, {135, 0}}, {{30, 20}, {-30, 40}}, {{6, 0}, {6, 0}}, {{25, 0}, {25, 0}}},
    {{{100, 0}, {40, 0}}, {{100, 0}, {40, 0}}, {{25, 0}, {20, 0}}, {{25, 0}, {20, 0}}},
    {{{175, 0}, {178, 0}}, {{175, 0}, {178, 0}}, {{2, 0}, {2, 0}}, {{2, 0}, {2, 0}}},
}};

// A rod of the radius from the joint along the swing: down at (0, 0), out to +x (right) or -x
// (left) at 90 degrees outwards, towards +z (the viewer) forwards. Returns its far end.
glm::vec3 addRod(Shape& figure, glm::vec3 joint, Swing swing, float side, float length, float radius) {
    const float out = glm::radians(swing.outwards), forwards = glm::radians(swing.forwards);
    const glm::vec3 along{side * std::sin(out) * std::cos(forwards), -std::cos(out) * std::cos(forwards),
                          std::sin(forwards)};
    Shape rod = translated(makeCylinder(radius, radius, length, 10), {0, -length / 2, 0});
    const glm::vec3 down{0, -1, 0};
    const glm::vec3 axis = glm::cross(down, along);
    const float turn = glm::degrees(std::acos(std::clamp(glm::dot(down, along), -1.0f, 1.0f)));
    if (glm::length(axis) > 1e-4f)
        rod = turnedAbout(rod, turn, glm::normalize(axis));
    else if (turn > 90.0f)
        rod = turnedAbout(rod, 180.0f, {1, 0, 0});
    figure = joined(figure, translated(rod, joint));
    return joint + along * length;
}

// part 13's dancer, built 1.4 tall and shrunk to fit the part's view, its feet on the floor
// (y = 0) and facing +z, in one of nine poses. Its texture coordinates project its front into its
// own ninth of the pose sheet (pose k in column k mod 3, row k / 3 from the bottom), where the
// sheet is opaque but for its cuts.
Shape makeDancer(int pose) {
    const Pose& p = dancePoses[static_cast<std::size_t>(pose)];
    constexpr float upperArm = 0.3f, foreArm = 0.28f, thigh = 0.37f, shin = 0.36f;
    Shape figure = translated(makeCylinder(0.12f, 0.16f, 0.42f, 12), {0, 0.93f, 0});
    figure = joined(figure, translated(makeSphere(0.11f, 8, 12), {0, 1.28f, 0}));
    for (const float side : {1.0f, -1.0f}) {
        const Limb& arm = side > 0 ? p.rightArm : p.leftArm;
        const Limb& leg = side > 0 ? p.rightLeg : p.leftLeg;
        const glm::vec3 elbow = addRod(figure, {side * 0.19f, 1.1f, 0}, arm.upper, side, upperArm, 0.045f);
        addRod(figure, elbow, arm.lower, side, foreArm, 0.04f);
        const glm::vec3 knee = addRod(figure, {side * 0.08f, 0.73f, 0}, leg.upper, side, thigh, 0.06f);
        addRod(figure, knee, leg.lower, side, shin, 0.05f);
    }
    const glm::vec2 cell{static_cast<float>(pose % 3), static_cast<float>(pose / 3)};
    for (auto& v : figure.vertices) {
        const glm::vec2 inBox{(v.position.x + 0.75f) / 1.5f, (v.position.y + 0.05f) / 1.5f};
        v.uv = (cell + 0.05f + 0.9f * glm::clamp(inBox, 0.0f, 1.0f)) / 3.0f;
        v.position *= 0.8f;
    }
    return figure;
}

// ">" at the left of the dancer; turned about y it is "<" at the right.
Shape makeChevron() {
    const Shape arm = makeBox({0.14f, 0.035f, 0.03f});
    return joined(translated(turnedAbout(arm, -40.0f, {0, 0, 1}), {-0.05f, 0.045f, 0}),
                  translated(turnedAbout(arm, 40.0f, {0, 0, 1}), {-0.05f, -0.045f, 0}));
}

// part 13 stands the dancer on a record at the origin, lays the rings round it on the floor,
// points the arrows at it and floats the words behind it; the texts' own height is 0.45 before
// the scene lifts or lowers each and scales all by 3.
std::vector<MeshShape> dancerMeshes() {
    std::vector<MeshShape> meshes;
    for (int i = 1; i <= 9; ++i)
        meshes.push_back({"Mesh" + twoDigits(i), Kind::Dancer, "TextWhite", {}, {}, {}, 1.0f, 0.0f, {}, i - 1});
    for (int i = 1; i <= 3; ++i)
        meshes.push_back({"RingMesh" + twoDigits(i), Kind::Ring, "vinyl", {}, {}, {}, 0.8f + 0.2f * i});
    meshes.push_back({"VinylMesh", Kind::VinylLabel, "vinylLabel", {}, "vinyl", {}, 1.0f, 0.0f, Kind::VinylRecord});
    meshes.push_back({"ArrowsMesh01", Kind::Chevron, "vinyl", {-0.3f, 0.25f, 0}});
    meshes.push_back({"ArrowsMesh02", Kind::Chevron, "vinyl", {0.3f, 0.25f, 0}, {}, {}, 1.0f, 180.0f});
    const std::array<const char*, 8> words{"BEAT", "BASS", "RAVE", "STEP", "BREAK", "LEAP", "STRUT", "DUB"};
    for (int i = 1; i <= 8; ++i)
        meshes.push_back({"Text" + twoDigits(i) + "Mesh", Kind::Letters, "TextWhite", {0, 0.45f, 0}, {}, words[i - 1], 0.05f});
    return meshes;
}

std::vector<MeshShape> mirrorMeshes() {
    std::vector<MeshShape> meshes;
    for (int i = 1; i <= 9; ++i)
        meshes.push_back({"Text" + twoDigits(i), Kind::Slab, "text" + twoDigits(i)});
    return meshes;
}

// The tape body is drawn whole but for its cards, gears and wheels, which sit on and in it. In
// part 11 its reels turn about x at z -0.9 and 0.85: the cassette's faces look along +x and -x, each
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
// part 2 draws its meshes nearly as they are (turned by 1 degree).
std::vector<MeshShape> brastelMeshes() {
    return {{"TextMesh", Kind::Letters, "brastel", {}, {}, "BRASTEL", 0.063f},
            {"LightConeMesh", Kind::Beam, "Brastel_cone", {0, 0.45f, 0.1f}, {}, {}, 1.6f}};
}

// part 3 turns its texts about 180 degrees and scales them by about 0.4: they face -z here, Vesk
// above Pelk; the cone is drawn with Pelk's matrix.
std::vector<MeshShape> pelkMeshes() {
    return {{"VeskTextMesh", Kind::Letters, "pelk", {0.375f, 0.9f, 0}, {}, "VESK", 0.15f, 180.0f},
            {"PelkTextMesh", Kind::Letters, "pelk", {0.63f, -0.6f, 0}, {}, "PELK", 0.15f, 180.0f},
            {"PelkLightMesh", Kind::Beam, "Pelk_cone", {0.63f, 0.75f, -0.25f}, {}, {}, 4.9f}};
}

// part 4 moves its meshes by (0.2, 0.28, 0) and scales them by 0.759.
std::vector<MeshShape> druxMeshes() {
    return {{"TextMesh", Kind::Letters, "TextDrux", {-0.264f, -0.369f, 0}, {}, "DRUX", 0.12f},
            {"LightConeMesh", Kind::Beam, "Drux_cone", {-0.264f, 0.19f, 0.13f}, {}, {}, 2.17f}};
}

// part 15 stands its monitors 3.5 from the tower's axis, scaled by 0.65, levels 3.25 apart: a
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
        // part 5 swings the cone along x: it faces +x from the front of the cabinet.
        {"speaker.fbx", {{"SpeakerMeshGeo", Kind::Box, "Speaker"}, {"ConeMeshGeo", Kind::Dish, "Speaker", {0.56f, 0, 0}}}},
        {"VU_Scene.fbx", vuSceneMeshes()},
        // Facing +z; the jaw hangs before and below the origin, where part 9 hinges it about x.
        {"Skull_mesh.fbx", {{"ALL2.004", Kind::Cranium, "skull", {0, 0.42f, 0.12f}},
                            {"ALL2.003", Kind::Jaw, "skull", {0, -0.14f, 0.36f}}}},
        {"KassettBand.fbx", tapeMeshes()},
        // One reel about the x axis: the wound tape and its six-sided hub, so that its turn shows.
        {"KassettBandBoth.fbx", {{"KassettBandBothMesh", Kind::TapeReel, "tape"}, {"KassettBandWheelMesh", Kind::TapeHub, ""}}},
        {"MirrorScene.fbx", mirrorMeshes()},
        // part 14 turns the can about its middle: 1.5 tall, centred on the origin.
        {"SprayCan.fbx", {{"SprayCanMesh", Kind::CanBody, "SprayCan", {0, -0.15f, 0}},
                          {"SprayCanCapMesh", Kind::CanTop, "SprayCan", {0, 0.6f, 0}}}},
        {"cube.fbx", {{"CubeMesh", Kind::Box, "Text01"}}},
        {"abstract04.fbx", {{"AbstractMesh", Kind::Torus, ""}}},
        {"wheel.fbx", {{"WheelMesh", Kind::Cylinder, ""}}},
        // part 10 shows one part or the other at the origin: a cube, or a wide sign.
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
    // It stands in front of the speaker box's +x face and takes the box's picture: projected as
    // the face has it, the label reads upright across both rather than round the dish.
    case Kind::Dish: return projectedAlongX(turnedAbout(makeCylinder(0.12f, 0.4f, 0.3f, 24), -90.0f, {0, 0, 1}));
    case Kind::Torus: return makeTorus(0.42f, 0.16f, 32, 12);
    case Kind::Cranium: return makeCranium(0.55f);
    // A horseshoe open towards -z.
    case Kind::Jaw: return turned(makeTorus(0.36f, 0.07f, 20, 8, 0.6f), 18.0f);
    case Kind::Handle: return makeCylinder(0.08f, 0.13f, 0.9f, 16);
    case Kind::MonitorBody: return monitorBody();
    case Kind::MonitorScreen: return monitorScreen();
    // part 15 scales it by 2.3: walls 25 units from the tower's axis, beyond its 14 levels.
    case Kind::Room: return insideOut(makeBox(glm::vec3(22.0f)));
    case Kind::CanBody: return makeCylinder(0.3f, 0.3f, 1.2f, 32);
    case Kind::CanTop: return makeCylinder(0.3f, 0.1f, 0.3f, 32);
    case Kind::TapeShell: return makeBox({2 * tapeHalfThickness, 2.3f, 3.85f});
    // Facing +x, its picture upright seen from there; thin, on the face.
    case Kind::TapeCard: return turned(makeBox({3.45f, 1.9f, 0.02f}), 90.0f);
    case Kind::TapeReel: return turnedAbout(makeCylinder(0.42f, 0.42f, 2 * tapeHalfThickness + 0.02f, 24), 90.0f, {0, 0, 1});
    case Kind::TapeHub: return turnedAbout(makeCylinder(0.17f, 0.17f, 2 * tapeHalfThickness + 0.12f, 6), 90.0f, {0, 0, 1});
    case Kind::TextSign: return makeBox({2.4f, 1.0f, 0.25f});
    case Kind::Dancer: return makeDancer(shape.pose);
    case Kind::Ring: return makeTorus(shape.size, 0.025f, 64, 8);
    // The label stands a little above the record on both faces.
    case Kind::VinylLabel: return makeCylinder(0.2f, 0.2f, 0.04f, 32);
    case Kind::VinylRecord: return makeCylinder(0.6f, 0.6f, 0.02f, 64);
    case Kind::Chevron: return makeChevron();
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
