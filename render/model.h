#pragma once
// A model read from one model file through assimp: its meshes, their textures from image files
// beside the model file, and the file's cameras.
#include <assimp/material.h>
#include <assimp/matrix4x4.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "render/mesh.h"
#include "render/model_camera.h"
#include "render/texture_loader.h"

namespace Assimp {
class Importer;
}
struct aiMesh;
struct aiNode;
struct aiScene;

// A model file read without GL, on any thread: the importer holding the scene it read (null when
// the file did not import) and, when asked for, every image the model may load, decoded ahead.
struct ModelFile {
    ModelFile();
    ModelFile(ModelFile&&) noexcept;
    ModelFile& operator=(ModelFile&&) noexcept;
    ~ModelFile();

    std::string path;
    std::unique_ptr<Assimp::Importer> importer;
    const aiScene* scene = nullptr;
    std::map<std::string, PendingTexture> images;  // by file name in the model's folder
};

ModelFile readModelFile(const std::string& path, bool calcTangents);
// Decodes every image file of the model's folder that its materials name, and the siblings the
// texture sets look for beside them. What is not decoded ahead is decoded when the model loads it.
void decodeModelImages(ModelFile& file);

class Model {
public:
    // Imports at once; a file that does not import leaves a model without meshes.
    Model(const std::string& path, std::string name, bool calcTangents, bool bakeNodeTransform, bool pbrTextures);
    // From a file read ahead: the meshes and textures are made on the calling (GL) thread.
    Model(ModelFile file, std::string name, bool bakeNodeTransform, bool pbrTextures);

    void load(const std::string& path, bool calcTangents, bool bakeNodeTransform, bool pbrTextures);
    void load(ModelFile file, bool bakeNodeTransform, bool pbrTextures);
    void processNode(const aiNode* node, const aiScene* scene, aiMatrix4x4 parent, bool bake, bool pbr);
    Mesh processMesh(const aiMesh* mesh, const aiScene* scene, const aiMatrix4x4& accumulated,
                     const aiMatrix4x4& nodeTransform, bool bake, bool pbr);
    std::vector<Texture> loadTextureSet(const aiMaterial* material);
    std::vector<Texture> loadPbrTextureSet(const aiMaterial* material);
    std::vector<Texture> loadMaterialTextures(const aiMaterial* material, aiTextureType type, std::string typeName);
    // Appends the sibling of the list's first texture (same base name, another suffix) when the
    // model's folder holds it.
    void addSiblingTexture(std::vector<Texture>& textures, const std::string& suffix, const std::string& typeName);
    GLuint textureFromFile(const std::string& path, const std::string& directory);
    bool findLoadedTexture(std::string path, int* found_index);
    std::string uniqueMeshName(std::string name);
    bool meshNameExists(std::string name);

    // "skull_d.png" with "_ao" gives "skull_ao.png".
    static std::string siblingTexturePath(std::string path, std::string suffix);
    static bool fileExists(const std::string& path);
    // The folder of a model file; "." for a bare file name.
    static std::string directoryOf(const std::string& path);
    // A texture path written in a model file is outside input: only its file name counts ("/" and
    // "\" both separate), so it can only name a file inside the model's folder. Empty when it
    // names no file.
    static std::string textureFileName(const std::string& pathInFile);

    void draw(Shader* shader);
    // Every mesh with its physically based texture set, in mesh order.
    void drawPbr(Shader* shader);
    // The first mesh of that name, or null (reported once per name).
    Mesh* getMeshByName(std::string name);
    void drawNamed(Shader* shader, std::vector<std::string> names);
    void drawExcept(Shader* shader, std::vector<std::string> names);
    void printMeshes();

    std::vector<Texture> loadedTextures;
    std::vector<Mesh> meshes;
    std::vector<ModelCamera> cameras;
    std::vector<std::string> meshNames;
    std::string directory;
    std::string name;
    bool verbose = false;
    // The names getMeshByName has reported missing, each once a run.
    std::set<std::string> reportedMissingMeshes;

private:
    void printLights(const aiScene* scene);

    // The images of the file being loaded that were decoded ahead; null outside a load.
    std::map<std::string, PendingTexture>* decodedImages = nullptr;
};
