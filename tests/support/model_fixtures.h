#pragma once
// Small model files written through assimp's exporter, and the GL pieces the model tests share.
#include <assimp/Exporter.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct FixtureMesh {
    std::string name;
    // Triangles, three corners each; uv = (x, y), normal +z.
    std::vector<aiVector3D> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    aiMatrix4x4 transform{};
    std::vector<std::pair<aiTextureType, std::string>> textures{};
    std::optional<float> shininess{};
    std::optional<aiColor3D> diffuse{};
};

// The rectangle x0..x1, y0..y1 at z 0 as two triangles.
inline std::vector<aiVector3D> rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// Each mesh hangs below the identity root on a node of its own name, with its own material.
// "fbxa" keeps node names and transforms; the mesh re-imports under its node's name.
inline void writeModelFixture(const std::string& path, const std::vector<FixtureMesh>& meshes,
                              const char* format = "fbxa") {
    auto scene = std::make_unique<aiScene>();
    const auto count = static_cast<unsigned>(meshes.size());
    scene->mRootNode = new aiNode("RootNode");
    scene->mNumMeshes = scene->mNumMaterials = scene->mRootNode->mNumChildren = count;
    scene->mMeshes = new aiMesh*[count];
    scene->mMaterials = new aiMaterial*[count];
    scene->mRootNode->mChildren = new aiNode*[count];
    for (unsigned i = 0; i < count; ++i) {
        const FixtureMesh& fixture = meshes[i];
        auto* mesh = new aiMesh;
        mesh->mName = fixture.name;
        mesh->mMaterialIndex = i;
        mesh->mPrimitiveTypes = aiPrimitiveType_TRIANGLE;
        mesh->mNumVertices = static_cast<unsigned>(fixture.corners.size());
        mesh->mVertices = new aiVector3D[mesh->mNumVertices];
        mesh->mNormals = new aiVector3D[mesh->mNumVertices];
        mesh->mTextureCoords[0] = new aiVector3D[mesh->mNumVertices];
        mesh->mNumUVComponents[0] = 2;
        for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
            mesh->mVertices[v] = fixture.corners[v];
            mesh->mNormals[v] = {0, 0, 1};
            mesh->mTextureCoords[0][v] = {fixture.corners[v].x, fixture.corners[v].y, 0};
        }
        mesh->mNumFaces = mesh->mNumVertices / 3;
        mesh->mFaces = new aiFace[mesh->mNumFaces];
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            mesh->mFaces[f].mNumIndices = 3;
            mesh->mFaces[f].mIndices = new unsigned[3]{3 * f, 3 * f + 1, 3 * f + 2};
        }
        scene->mMeshes[i] = mesh;

        auto* material = new aiMaterial;
        const aiString materialName(fixture.name + "_material");
        material->AddProperty(&materialName, AI_MATKEY_NAME);
        if (fixture.shininess) material->AddProperty(&*fixture.shininess, 1, AI_MATKEY_SHININESS);
        if (fixture.diffuse) material->AddProperty(&*fixture.diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
        for (const auto& [type, file] : fixture.textures) {
            const aiString name(file);
            material->AddProperty(&name, AI_MATKEY_TEXTURE(type, 0));
        }
        scene->mMaterials[i] = material;

        auto* node = new aiNode(fixture.name);
        node->mParent = scene->mRootNode;
        node->mTransformation = fixture.transform;
        node->mNumMeshes = 1;
        node->mMeshes = new unsigned[1]{i};
        scene->mRootNode->mChildren[i] = node;
    }
    Assimp::Exporter exporter;
    ASSERT_EQ(exporter.Export(scene.get(), format, path), AI_SUCCESS) << exporter.GetErrorString();
}

struct FixtureCamera {
    std::string name;
    aiVector3D position;
};

// An ASCII FBX of the meshes with the cameras added, each on a node of its own name at its
// position: assimp's exporter drops cameras, but its importer reads these (looking down +x, +y
// up, the node placing them).
inline void writeCameraFixture(const std::string& path, const std::vector<FixtureMesh>& meshes,
                               const std::vector<FixtureCamera>& cameras) {
    writeModelFixture(path, meshes);
    std::string text;
    {
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string objects, connections;
    long id = 2000000;
    for (const FixtureCamera& camera : cameras) {
        const long attribute = ++id, node = ++id;
        const aiVector3D& p = camera.position;
        objects += "\tNodeAttribute: " + std::to_string(attribute) + ", \"NodeAttribute::" + camera.name +
                   "\", \"Camera\" {\n\t\tTypeFlags: \"Camera\"\n\t}\n\tModel: " + std::to_string(node) + ", \"Model::" +
                   camera.name + "\", \"Camera\" {\n\t\tVersion: 232\n\t\tProperties70:  {\n\t\t\tP: \"Lcl Translation\", "
                   "\"Lcl Translation\", \"\", \"A\", " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                   std::to_string(p.z) + "\n\t\t}\n\t}\n";
        connections += "\tC: \"OO\", " + std::to_string(node) + ", 0\n\tC: \"OO\", " + std::to_string(attribute) + ", " +
                       std::to_string(node) + "\n";
    }
    const std::size_t objectsEnd = text.find("}\n\n; Object connections");
    const std::size_t connectionsEnd = text.rfind('}');
    ASSERT_TRUE(objectsEnd != std::string::npos && connectionsEnd > objectsEnd) << "an unexpected FBX layout";
    text.insert(connectionsEnd, connections);
    text.insert(objectsEnd, objects);
    std::ofstream(path) << text;
}
