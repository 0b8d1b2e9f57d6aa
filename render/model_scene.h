#pragma once
// Reading an imported model scene without trusting it: every mesh, material and vertex index the
// file gives is checked before it is used. Nothing here touches GL, so the model import fuzz
// target runs it as the show does.
#include <assimp/scene.h>

#include <cstdint>
#include <vector>

#include "render/mesh.h"
#include "render/model_camera.h"

// What the importer is asked for: triangles, tangents when wanted, and a check of the data
// structure, so that a file whose own indices do not hold together fails to import.
unsigned modelImportFlags(bool calcTangents);

// The node's i-th mesh, or null when its index names no mesh of the scene.
const aiMesh* nodeMesh(const aiScene& scene, const aiNode& node, unsigned i);
// The mesh's material, or null when its index names no material of the scene.
const aiMaterial* meshMaterial(const aiScene& scene, const aiMesh& mesh);

struct MeshGeometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // whole triangles only
    unsigned facesOutOfRange = 0;        // triangles left out for an index beyond the vertices
};

// With bake, positions are moved by the accumulated transform and directions turned with it.
MeshGeometry readGeometry(const aiMesh& mesh, const aiMatrix4x4& accumulated, bool bake);

// Name, shininess (20 when absent or not above 0) and diffuse colour (black when absent); all
// defaults without a material. Textures are not read here.
Material readMaterialValues(const aiMaterial* material);

// The file's cameras, placed by their nodes' transforms without the root's own.
std::vector<ModelCamera> readCameras(const aiScene& scene, bool verbose);
