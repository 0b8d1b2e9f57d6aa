/*
 * Turns an imported assimp scene into plain data without any GL call: import flags, bounds-checked
 * mesh and material lookups, vertex and index lists, material values and cameras. Model calls
 * these while it walks the node tree. Each index the file gives is compared with the count it
 * refers to before it is used.
 */
#include "render/model_scene.h"

#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <glm/gtc/matrix_inverse.hpp>

#include <iostream>

#include "assets/printable_text.h"

namespace {

glm::vec3 toGlm(const aiVector3D& v) { return {v.x, v.y, v.z}; }

// assimp keeps rows first, glm columns first.
glm::mat3 linearPart(const aiMatrix4x4& m) {
    // glm::mat3 takes its columns in order, so assimp's first column (a1, b1, c1) goes first. The
    // translation column is not taken.
    return glm::mat3(m.a1, m.b1, m.c1, m.a2, m.b2, m.c2, m.a3, m.b3, m.c3);
}

glm::vec3 turned(const glm::mat3& m, const aiVector3D& v) {
    const glm::vec3 result = m * toGlm(v);
    const float length = glm::length(result);
    // A zero vector has no direction, so it is returned as it is rather than divided by its zero
    // length.
    return length > 0.0f ? result / length : result;
}

bool withinVertices(const aiFace& face, unsigned vertexCount) {
    for (unsigned k = 0; k < face.mNumIndices; ++k)
        if (face.mIndices[k] >= vertexCount) return false;
    return true;
}

}  // namespace

unsigned modelImportFlags(bool calcTangents) {
    // The enum is converted to unsigned so that both arms of the conditional have one type.
    return aiProcess_Triangulate | aiProcess_ValidateDataStructure |
           (calcTangents ? unsigned{aiProcess_CalcTangentSpace} : 0u);
}

const aiMesh* nodeMesh(const aiScene& scene, const aiNode& node, unsigned i) {
    const unsigned index = node.mMeshes[i];
    return index < scene.mNumMeshes ? scene.mMeshes[index] : nullptr;
}

const aiMaterial* meshMaterial(const aiScene& scene, const aiMesh& mesh) {
    return mesh.mMaterialIndex < scene.mNumMaterials ? scene.mMaterials[mesh.mMaterialIndex] : nullptr;
}

MeshGeometry readGeometry(const aiMesh& mesh, const aiMatrix4x4& accumulated, bool bake) {
    // Baked directions turn with the node: normals by the normal matrix, tangents by the
    // transform's own linear part, both kept unit length.
    const glm::mat3 tangentMatrix = bake ? linearPart(accumulated) : glm::mat3(1.0f);
    // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by 2,
    // the normal (1,1,0) turns to (0.5,1,0) before normalising, where the plain transform would
    // give (2,1,0). Without bake both matrices are the identity.
    const glm::mat3 normalMatrix = glm::inverseTranspose(tangentMatrix);
    MeshGeometry geometry;
    geometry.vertices.reserve(mesh.mNumVertices);
    for (unsigned i = 0; i < mesh.mNumVertices; ++i) {
        // Zero-initialised, so any attribute the mesh lacks stays zero.
        Vertex vertex{};
        // Multiplying an assimp matrix by a vector applies the translation too, so positions move
        // with the nodes.
        vertex.position = toGlm(bake ? accumulated * mesh.mVertices[i] : mesh.mVertices[i]);
        if (mesh.HasNormals()) vertex.normal = bake ? turned(normalMatrix, mesh.mNormals[i]) : toGlm(mesh.mNormals[i]);
        // Only the first UV channel is read, and its third component is dropped.
        if (mesh.HasTextureCoords(0)) vertex.texCoords = {mesh.mTextureCoords[0][i].x, mesh.mTextureCoords[0][i].y};
        if (mesh.HasTangentsAndBitangents()) {
            vertex.tangent = bake ? turned(tangentMatrix, mesh.mTangents[i]) : toGlm(mesh.mTangents[i]);
            vertex.bitangent = bake ? turned(tangentMatrix, mesh.mBitangents[i]) : toGlm(mesh.mBitangents[i]);
        }
        geometry.vertices.push_back(vertex);
    }
    // Points and lines the file may hold are not triangles: they are left out.
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (face.mNumIndices != 3) continue;
        // An index equal to the vertex count is already out of range: with 4 vertices, the face
        // (1, 2, 4) is counted and left out.
        if (!withinVertices(face, mesh.mNumVertices)) {
            ++geometry.facesOutOfRange;
            continue;
        }
        geometry.indices.insert(geometry.indices.end(), face.mIndices, face.mIndices + 3);
    }
    return geometry;
}

Material readMaterialValues(const aiMaterial* material) {
    Material values{"", glm::vec3(0.0f), 20.0f, false};
    if (!material) return values;
    aiString name;
    if (aiGetMaterialString(material, AI_MATKEY_NAME, &name) == AI_SUCCESS) values.name = name.C_Str();
    // The property may hold several floats: only the first is wanted.
    unsigned count = 1;
    float shininess = 20.0f;
    aiGetMaterialFloatArray(material, AI_MATKEY_SHININESS, &shininess, &count);
    values.shininess = static_cast<double>(shininess) <= 0.0 ? 20.0f : shininess;
    aiColor4D diffuse(0.0f, 0.0f, 0.0f, 1.0f);
    // The alpha is read but not kept.
    aiGetMaterialColor(material, AI_MATKEY_COLOR_DIFFUSE, &diffuse);
    values.diffuse_color = {diffuse.r, diffuse.g, diffuse.b};
    return values;
}

std::vector<ModelCamera> readCameras(const aiScene& scene, bool verbose) {
    std::vector<ModelCamera> cameras;
    for (unsigned i = 0; i < scene.mNumCameras; ++i) {
        const aiCamera* camera = scene.mCameras[i];
        if (verbose) std::cout << "CAMERA " << i << "\n";
        // The camera's node and its ancestors, without the root's own transform.
        aiMatrix4x4 transform;
        // The camera's node is the node with the camera's name. When none is found, transform
        // stays the identity and the file's own values are kept.
        const aiNode* node = scene.mRootNode ? scene.mRootNode->FindNode(camera->mName) : nullptr;
        // Each ancestor multiplies from the left, which gives the chain from the root's child down
        // to the camera node, with the root left out.
        for (; node && node != scene.mRootNode; node = node->mParent) transform = node->mTransformation * transform;
        aiMatrix4x4 rotation = transform;
        // Up and look-at are directions, so they take the nodes' rotation and scale but not the
        // translation, which is cleared here.
        rotation.a4 = rotation.b4 = rotation.c4 = 0.0f;
        rotation.d4 = 1.0f;
        const aiVector3D from = transform * camera->mPosition;
        const aiVector3D up = rotation * camera->mUp;
        const aiVector3D look = rotation * camera->mLookAt;
        if (verbose) {
            std::cout << "name: " << printable(camera->mName.C_Str()) << "\n";
            std::cout << "f.x." << from.x << " f.y:" << from.y << " f.z:" << from.z << "\n";
            std::cout << "la.x." << look.x << " la.y:" << look.y << " la.z:" << look.z << "\n";
            std::cout << "u.x." << up.x << " u.y:" << up.y << " u.z:" << up.z << "\n";
        }
        cameras.push_back({camera->mName.C_Str(), toGlm(up), toGlm(look), toGlm(from)});
    }
    return cameras;
}
