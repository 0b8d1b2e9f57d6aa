// Arbitrary bytes as a model file, imported from memory: what the import hands on, read as the
// show reads it, must never reach outside the scene. The importer is chosen by the environment
// variable MODEL_IMPORT_HINT: "fbx" (the default, the show's model format) or "dae" (COLLADA).
// Files on which the library itself dies are passed over (importerSurvives); fuzz/known_crashes/
// keeps two: a COLLADA <float_array> whose count is 0 but which holds numbers (a null pointer in
// a reader the show never reaches, as a model is read by its ".fbx" name) and an FBX file that
// fails one of the converter's own checks.
#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/scene.h>
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Debian's assimp dies inside the import on some files, where no caller can stop it: a failed
// check of its own aborts (a material key past its 1024 characters, an FBX object its converter
// does not expect) and its FBX converter recurses without end on some node links. Such a file is
// the library's crash, not a fault of what reads the scene, and the show would stop on it as
// well. Each input is imported first in a child process, silenced and given seconds; one the
// child does not come back from is passed over, every other one is imported and read here, where
// the fuzzer sees what it reaches.
bool importerSurvives(const std::uint8_t* data, std::size_t size) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The fuzzer's own crash, timeout and death handlers would report the child as a find.
        __sanitizer_set_death_callback(nullptr);
        for (int signal = 1; signal < NSIG; ++signal) ::signal(signal, SIG_DFL);
        ::dup2(::open("/dev/null", O_WRONLY), 2);
        ::alarm(10);
        Assimp::Importer importer;
        importer.ReadFileFromMemory(data, size, modelImportFlags(true), hint.c_str());
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* chosen = std::getenv("MODEL_IMPORT_HINT")) hint = chosen;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!importerSurvives(data, size)) return 0;
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFileFromMemory(data, size, modelImportFlags(true), hint.c_str());
    if (!scene) return 0;
    readCameras(*scene, false);
    if (!(scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) && scene->mRootNode)
        readNode(*scene, *scene->mRootNode, aiMatrix4x4());
    return 0;
}
