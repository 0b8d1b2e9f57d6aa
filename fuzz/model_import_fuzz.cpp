// Arbitrary bytes as a model file, imported from memory: what the import hands on, read as the
// show reads it, must never reach outside the scene. The importer is chosen by the environment
// variable MODEL_IMPORT_HINT: "fbx" (the default, the show's model format) or "dae" (COLLADA).
// Debian's assimp 5.2.5 COLLADA reader itself dies on a null pointer within seconds (a
// <float_array> whose count is 0 but which holds numbers, fuzz/known_crashes/assimp-collada-empty-count.dae);
// the show never reaches that reader, as a model is read by its ".fbx" name.
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "render/model_scene.h"

namespace {

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// The texture names a material gives, as the model's texture sets ask for them.
void readTextureNames(const aiMaterial& material) {
    for (int type = aiTextureType_NONE; type <= aiTextureType_UNKNOWN; ++type) {
        const unsigned count = aiGetMaterialTextureCount(&material, aiTextureType(type));
        for (unsigned i = 0; i < count; ++i) {
            aiString path;
            aiGetMaterialTexture(&material, aiTextureType(type), i, &path);
        }
    }
}

void readNode(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent) {
    const aiMatrix4x4 accumulated = parent * node.mTransformation;
    for (unsigned i = 0; i < node.mNumMeshes; ++i) {
        const aiMesh* mesh = nodeMesh(scene, node, i);
        if (!mesh) continue;
        const MeshGeometry geometry = readGeometry(*mesh, accumulated, true);
        require(geometry.vertices.size() == mesh->mNumVertices);
        for (std::uint32_t index : geometry.indices) require(index < geometry.vertices.size());
        const aiMaterial* material = meshMaterial(scene, *mesh);
        readMaterialValues(material);
        if (material) readTextureNames(*material);
    }
    for (unsigned i = 0; i < node.mNumChildren; ++i) readNode(scene, *node.mChildren[i], accumulated);
}

std::string hint = "fbx";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* chosen = std::getenv("MODEL_IMPORT_HINT")) hint = chosen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(data, size, modelImportFlags(true), hint.c_str());
    if (!scene) return 0;
    readCameras(*scene, false);
    if (!(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) && scene->mRootNode)
        readNode(*scene, *scene->mRootNode, aiMatrix4x4());
    return 0;
}
