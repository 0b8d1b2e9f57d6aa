/*
 * Loads one model file into meshes with GL textures. readModelFile and decodeModelImages need no
 * GL and fill a ModelFile, so they can run on any thread. Model::load then walks the node tree
 * depth first and turns each mesh into a Mesh: geometry and material values come from model_scene,
 * and the textures from a texture set. Textures are found by file name in the model's folder. An
 * image decoded ahead is taken from the file's map; any other is loaded from disk. loadedTextures
 * caches each texture by name, so a file shared by several meshes is loaded once, and
 * decodedImages is set only for the length of one load.
 */
#include "render/model.h"

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "assets/printable_text.h"
#include "render/model_scene.h"
#include "render/texture_loader.h"

namespace {

void printColor(const char* label, const aiColor3D& c) {
    std::cout << label << c.r << "," << c.g << "," << c.b << "\n";
}

}  // namespace

ModelFile::ModelFile() = default;
ModelFile::ModelFile(ModelFile&&) noexcept = default;
ModelFile& ModelFile::operator=(ModelFile&&) noexcept = default;
ModelFile::~ModelFile() = default;

// The importer owns the scene it returns, so scene stays valid only as long as file.importer does.
// Moving a ModelFile moves the importer with it, which keeps the pointer good. On a failed import
// scene is null, and the importer keeps the error text that load prints.
ModelFile readModelFile(const std::string& path, bool calcTangents) {
    ModelFile file;
    file.path = path;
    file.importer = std::make_unique<Assimp::Importer>();
    file.scene = file.importer->ReadFile(path, modelImportFlags(calcTangents));
    return file;
}

void decodeModelImages(ModelFile& file) {
    if (!file.scene) return;
    // Every texture type and every sibling suffix that a standard or physically based set may
    // look for: a superset of what the model loads.
    const char* const siblingSuffixes[] = {"_n", "_ao", "_normal", "_metallic", "_roughness", "_height"};
    const std::string directory = Model::directoryOf(file.path);
    // A set, so a name used by several materials, or reached both as a texture and as a sibling,
    // is decoded once. For example "skull_d.png" adds itself and also "skull_n.png",
    // "skull_ao.png", "skull_normal.png" and so on.
    std::set<std::string> names;
    for (unsigned m = 0; m < file.scene->mNumMaterials; ++m) {
        const aiMaterial* material = file.scene->mMaterials[m];
        for (int type = aiTextureType_NONE; type <= AI_TEXTURE_TYPE_MAX; ++type) {
            for (unsigned i = 0; i < aiGetMaterialTextureCount(material, aiTextureType(type)); ++i) {
                aiString pathInFile;
                if (aiGetMaterialTexture(material, aiTextureType(type), i, &pathInFile) != AI_SUCCESS) continue;
                const std::string named = Model::textureFileName(pathInFile.C_Str());
                if (named.empty()) continue;
                names.insert(named);
                for (const char* suffix : siblingSuffixes) names.insert(Model::siblingTexturePath(named, suffix));
            }
        }
    }
    // Only names whose files exist are decoded. The other names are looked for again when the
    // model loads, and skipped then.
    for (const std::string& name : names) {
        const std::string imagePath = directory + "/" + name;
        if (Model::fileExists(imagePath)) file.images.emplace(name, decodeModelTexture(imagePath));
    }
}

Model::Model(const std::string& path, std::string name, bool calcTangents, bool bakeNodeTransform,
             bool pbrTextures)
    : Model(readModelFile(path, calcTangents), std::move(name), bakeNodeTransform, pbrTextures) {}

// name is set before load, so that load's messages can name the model.
Model::Model(ModelFile file, std::string name, bool bakeNodeTransform, bool pbrTextures) : name(std::move(name)) {
    std::cout << "\n" << file.path << "\n";
    load(std::move(file), bakeNodeTransform, pbrTextures);
}

void Model::load(const std::string& path, bool calcTangents, bool bakeNodeTransform, bool pbrTextures) {
    load(readModelFile(path, calcTangents), bakeNodeTransform, pbrTextures);
}

// Takes the file by value, so the decoded images live only until this call returns.
void Model::load(ModelFile file, bool bakeNodeTransform, bool pbrTextures) {
    const aiScene* scene = file.scene;
    // The importer's messages quote the file.
    if (!scene) {
        std::cout << "---IMPORT ERROR:" << printable(file.importer->GetErrorString()) << "\n";
        return;
    }
    // Cameras are read before the completeness check, so a scene flagged incomplete still gives
    // its cameras, though no meshes.
    cameras = readCameras(*scene, verbose);
    if (verbose && scene->HasLights()) printLights(scene);
    if ((scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) {
        std::cout << "ERROR::ASSIMP:: " << printable(file.importer->GetErrorString()) << std::endl;
        return;
    }
    directory = directoryOf(file.path);
    // Points into the local file's map, and textureFromFile takes entries out of it during the
    // walk. It is reset to null before file and its map are destroyed at return. Images that no
    // material asked for are dropped with the file.
    decodedImages = &file.images;
    // A default aiMatrix4x4 is the identity, so the accumulation starts from the root's own
    // transform.
    processNode(scene->mRootNode, scene, aiMatrix4x4(), bakeNodeTransform, pbrTextures);
    decodedImages = nullptr;
}

void Model::printLights(const aiScene* scene) {
    std::cout << "\n### LIGHTS: " << scene->mNumLights << "\n";
    for (unsigned i = 0; i < scene->mNumLights; ++i) {
        const aiLight* light = scene->mLights[i];
        std::cout << "name:" << printable(light->mName.C_Str()) << "\n";
        printColor("ambient:", light->mColorAmbient);
        printColor("diffuse:", light->mColorDiffuse);
        printColor("specular:", light->mColorSpecular);
        std::cout << "Att. linear:" << light->mAttenuationLinear << "\n";
        std::cout << "Att. quadratic" << light->mAttenuationQuadratic << "\n";
        std::cout << "pos: " << light->mPosition.x << "," << light->mPosition.y << "," << light->mPosition.z << "\n";
        std::cout << "dir: " << light->mDirection.x << "," << light->mDirection.y << "," << light->mDirection.z
                  << "\n\n";
    }
}

// A node's meshes are appended before its children's, so meshes keeps this depth-first order, and
// drawing follows that order.
void Model::processNode(const aiNode* node, const aiScene* scene, aiMatrix4x4 parent, bool bake, bool pbr) {
    if (verbose) std::cout << "NODE: " << printable(node->mName.C_Str()) << "\n";
    // Parent times child: a vertex is moved first by the node's own transform, then by each
    // ancestor's, from the nearest one upward.
    const aiMatrix4x4 accumulated = parent * node->mTransformation;
    for (unsigned i = 0; i < node->mNumMeshes; ++i) {
        const aiMesh* mesh = nodeMesh(*scene, *node, i);
        if (!mesh) {
            std::cout << "model " << name << ": node " << printable(node->mName.C_Str()) << " names mesh "
                      << node->mMeshes[i] << ", which the file does not hold; left out\n";
            continue;
        }
        // The mesh gets both transforms. Accumulated is used only when geometry is baked, and only
        // the node's own transform is stored with the mesh.
        meshes.push_back(processMesh(mesh, scene, accumulated, node->mTransformation, bake, pbr));
    }
    for (unsigned i = 0; i < node->mNumChildren; ++i) processNode(node->mChildren[i], scene, accumulated, bake, pbr);
}

Mesh Model::processMesh(const aiMesh* mesh, const aiScene* scene, const aiMatrix4x4& accumulated,
                        const aiMatrix4x4& nodeTransform, bool bake, bool pbr) {
    MeshGeometry geometry = readGeometry(*mesh, accumulated, bake);
    if (geometry.facesOutOfRange > 0) {
        std::cout << "model " << name << ": mesh " << printable(mesh->mName.C_Str()) << " has "
                  << geometry.facesOutOfRange << " triangles beyond its vertices; left out\n";
    }
    const aiMaterial* source = meshMaterial(*scene, *mesh);
    if (!source) {
        std::cout << "model " << name << ": mesh " << printable(mesh->mName.C_Str()) << " names material "
                  << mesh->mMaterialIndex << ", which the file does not hold; drawn without one\n";
    }
    Material material = readMaterialValues(source);
    std::vector<Texture> textures;
    // A mesh without a material gets the default values and no textures.
    if (source) textures = pbr ? loadPbrTextureSet(source) : loadTextureSet(source);
    material.is_solid = textures.empty();
    for (const Texture& texture : textures) std::cout << directory << "/" << printable(texture.path) << "\n";

    // Made unique before it is recorded, so getMeshByName, drawNamed and drawExcept can tell
    // meshes apart.
    std::string unique_name = uniqueMeshName(mesh->mName.C_Str());
    meshNames.push_back(unique_name);
    return Mesh(std::move(geometry.vertices), std::move(geometry.indices), std::move(textures), std::move(material),
                std::move(unique_name), nodeTransform, pbr);
}

// Order matters here. addSiblingTexture derives its names from textures.front(): the first diffuse
// texture when there is one, else the first specular, and so on. Both sibling calls are guarded by
// !textures.empty() because front() needs at least one texture.
std::vector<Texture> Model::loadTextureSet(const aiMaterial* material) {
    std::vector<Texture> textures;
    const auto append = [&](aiTextureType type, const char* typeName) {
        std::vector<Texture> loaded = loadMaterialTextures(material, type, typeName);
        textures.insert(textures.end(), loaded.begin(), loaded.end());
    };
    append(aiTextureType_DIFFUSE, "texture_diffuse");
    append(aiTextureType_SPECULAR, "texture_specular");
    append(aiTextureType_NORMALS, "texture_normal");
    // Without normal maps, the height maps stand in as normals, and an "_n" file beside the first
    // texture is added as well. For example "wood_d.png" gives "wood_n.png".
    if (aiGetMaterialTextureCount(material, aiTextureType_NORMALS) == 0 && !textures.empty()) {
        append(aiTextureType_HEIGHT, "texture_normal");
        addSiblingTexture(textures, "_n", "texture_normal");
    }
    append(aiTextureType_EMISSIVE, "texture_emissive");
    append(aiTextureType_SHININESS, "texture_lightmap");
    // Without a shininess map, an "_ao" file beside the first texture becomes the lightmap.
    if (aiGetMaterialTextureCount(material, aiTextureType_SHININESS) == 0 && !textures.empty()) {
        addSiblingTexture(textures, "_ao", "texture_lightmap");
    }
    return textures;
}

std::vector<Texture> Model::loadPbrTextureSet(const aiMaterial* material) {
    // Prints, on every call, how many textures of each type from 0 to 11 the material names.
    for (int type = 0; type <= 11; ++type) {
        std::cout << "Type: " << type << " count: " << aiGetMaterialTextureCount(material, aiTextureType(type))
                  << "\n";
    }
    std::vector<Texture> textures = loadMaterialTextures(material, aiTextureType_DIFFUSE, "texture_diffuse");
    std::vector<Texture> normals = loadMaterialTextures(material, aiTextureType_NORMALS, "texture_normal");
    textures.insert(textures.end(), normals.begin(), normals.end());
    // The same rule as the standard set, with the suffix "_normal": "wood_albedo.png" gives
    // "wood_normal.png".
    if (aiGetMaterialTextureCount(material, aiTextureType_NORMALS) == 0 && !textures.empty()) {
        addSiblingTexture(textures, "_normal", "texture_normal");
    }
    // The remaining maps exist only as siblings of the first texture. A material whose diffuse and
    // normal textures all fail to load therefore gets none of them.
    if (!textures.empty()) {
        addSiblingTexture(textures, "_metallic", "texture_metallic");
        addSiblingTexture(textures, "_roughness", "texture_roughness");
        addSiblingTexture(textures, "_ao", "texture_lightmap");
        addSiblingTexture(textures, "_height", "texture_height");
    }
    return textures;
}

// Returns the textures of one type in the material's order. It skips entries assimp cannot read,
// paths that name no file, and files missing from the model's folder.
std::vector<Texture> Model::loadMaterialTextures(const aiMaterial* material, aiTextureType type, std::string typeName) {
    std::vector<Texture> textures;
    const unsigned count = aiGetMaterialTextureCount(material, type);
    for (unsigned i = 0; i < count; ++i) {
        aiString pathInFile;
        if (aiGetMaterialTexture(material, type, i, &pathInFile) != AI_SUCCESS) continue;
        const std::string file = textureFileName(pathInFile.C_Str());
        if (file.empty()) continue;
        int found = -1;
        // A file already loaded is reused by copy, GL id included, and keeps the type name it was
        // first loaded with. For example, an image named first as diffuse and later as specular
        // stays "texture_diffuse" both times.
        if (findLoadedTexture(file, &found)) {
            textures.push_back(loadedTextures[found]);
            continue;
        }
        if (!fileExists(directory + "/" + file)) continue;
        Texture texture{textureFromFile(file, directory), typeName, file};
        textures.push_back(texture);
        // Recorded in the cache, so later materials and siblings reuse this GL texture instead of
        // loading the file again.
        loadedTextures.push_back(texture);
    }
    return textures;
}

void Model::addSiblingTexture(std::vector<Texture>& textures, const std::string& suffix, const std::string& typeName) {
    // Needs a non-empty list; each call in this file is made only on one.
    const std::string file_to_load = siblingTexturePath(textures.front().path, suffix);
    // A missing sibling is not an error: the list is simply left as it was.
    if (!fileExists(directory + "/" + file_to_load)) return;
    int found = -1;
    if (findLoadedTexture(file_to_load, &found)) {
        textures.push_back(loadedTextures[found]);
        return;
    }
    const GLuint id = textureFromFile(file_to_load, directory);
    // GL never hands out 0 as a texture name, so 0 marks a failed load here. The sibling is then
    // left out and not cached.
    if (id == 0) return;
    textures.push_back({id, typeName, file_to_load});
    loadedTextures.push_back(textures.back());
}

// path is the bare file name within directory, which is also the key of the decoded map.
GLuint Model::textureFromFile(const std::string& path, const std::string& directory) {
    if (decodedImages) {
        if (auto decoded = decodedImages->find(path); decoded != decodedImages->end()) {
            // Moved out and erased, so each decoded image becomes one GL texture. A second request
            // for the same name, which the loadedTextures cache normally prevents, would read the
            // file from disk.
            PendingTexture pending = std::move(decoded->second);
            decodedImages->erase(decoded);
            return finishModelTexture(std::move(pending));
        }
    }
    return loadModelTexture(directory + "/" + path);
}

// A linear search by file name. found_index stays -1 unless the search returns true.
bool Model::findLoadedTexture(std::string path, int* found_index) {
    *found_index = -1;
    for (std::size_t i = 0; i < loadedTextures.size(); ++i) {
        if (loadedTextures[i].path == path) {
            *found_index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Appends "0" until the name is free. After "Cube" and "Cube0", a third "Cube" becomes "Cube00".
std::string Model::uniqueMeshName(std::string name) {
    while (meshNameExists(name)) name += "0";
    return name;
}

bool Model::meshNameExists(std::string name) {
    for (const std::string& existing : meshNames) {
        if (existing == name) return true;
    }
    return false;
}

// The prefix ends at the last underscore, and the extension starts at the first dot. Without an
// underscore the whole name is the prefix: "wall.png" with "_n" gives "wall.png_n.png".
std::string Model::siblingTexturePath(std::string path, std::string suffix) {
    const std::size_t underscore = path.find_last_of('_');
    const std::size_t dot = path.find('.');
    const std::string prefix = underscore == std::string::npos ? path : path.substr(0, underscore);
    const std::string fext = dot == std::string::npos ? "" : path.substr(dot);
    return prefix + suffix + fext;
}

// True only when the file can be opened for reading.
bool Model::fileExists(const std::string& path) { return std::ifstream(path).good(); }

// Splits on '/' when the path holds one, else on '\'. For example "models\car.fbx" gives "models".
std::string Model::directoryOf(const std::string& path) {
    const char separator = path.find('/') != std::string::npos ? '/' : '\\';
    const std::size_t last = path.find_last_of(separator);
    return last == std::string::npos ? "." : path.substr(0, last);
}

// "C:\maps\wood.png" and "../maps/wood.png" both give "wood.png". "maps/" gives an empty name, as
// do "." and "..".
std::string Model::textureFileName(const std::string& pathInFile) {
    const std::size_t last = pathInFile.find_last_of("/\\");
    std::string file = last == std::string::npos ? pathInFile : pathInFile.substr(last + 1);
    return file == "." || file == ".." ? "" : file;
}

void Model::draw(Shader* shader) {
    for (Mesh& mesh : meshes) mesh.draw(shader, 0);
}

void Model::drawPbr(Shader* shader) {
    for (Mesh& mesh : meshes) mesh.drawPbr(shader, 0);
}

Mesh* Model::getMeshByName(std::string name) {
    for (Mesh& mesh : meshes) {
        if (mesh.name == name) return &mesh;
    }
    // insert tells whether the name is new, so each missing name is printed once.
    if (reportedMissingMeshes.insert(name).second) {
        std::cout << "model " << this->name << " has no mesh \"" << name << "\"\n";
    }
    return nullptr;
}

void Model::drawNamed(Shader* shader, std::vector<std::string> names) {
    for (Mesh& mesh : meshes) {
        // Draws in mesh order, not in the order the names are listed.
        if (std::find(names.begin(), names.end(), mesh.name) != names.end()) mesh.draw(shader, 0);
    }
}

void Model::drawExcept(Shader* shader, std::vector<std::string> names) {
    // The complement of drawNamed: every mesh whose name is not in the list.
    for (Mesh& mesh : meshes) {
        if (std::find(names.begin(), names.end(), mesh.name) == names.end()) mesh.draw(shader, 0);
    }
}

void Model::printMeshes() {
    std::cout << "\n#### MESHES: " << meshes.size() << "\n";
    for (Mesh& mesh : meshes) mesh.print();
}
