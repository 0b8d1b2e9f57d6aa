// The scenes' skybox: a cube drawn around the camera with a cube-map texture.
#include <stb_image.h>

#include <iostream>

#include "render/shader.h"
#include "render/texture_loader.h"
#include "scenes/base/base_demo_screen.h"
#include "scenes/base/skybox.h"
#include "assets/demo_state.h"
#include "render/render_params.h"

// Six faces of two triangles: z = -1, x = -1, x = 1, z = 1, y = 1, y = -1.
const std::array<float, 108>& skyboxCubeVertices() {
    // The table is static, so one copy lives for the whole program and the returned reference
    // stays valid.
    static constexpr std::array<float, 108> vertices = {
        -1, 1,  -1, -1, -1, -1, 1,  -1, -1, 1,  -1, -1, 1,  1,  -1, -1, 1,  -1,
        -1, -1, 1,  -1, -1, -1, -1, 1,  -1, -1, 1,  -1, -1, 1,  1,  -1, -1, 1,
        1,  -1, -1, 1,  -1, 1,  1,  1,  1,  1,  1,  1,  1,  1,  -1, 1,  -1, -1,
        -1, -1, 1,  -1, 1,  1,  1,  1,  1,  1,  1,  1,  1,  -1, 1,  -1, -1, 1,
        -1, 1,  -1, 1,  1,  -1, 1,  1,  1,  1,  1,  1,  -1, 1,  1,  -1, 1,  -1,
        -1, -1, -1, -1, -1, 1,  1,  -1, -1, 1,  -1, -1, -1, -1, 1,  1,  -1, 1,
    };
    return vertices;
}

namespace {

// The pixel layout of a decoded image. The face is stored as RGB whatever the file holds, and
// the upload reads exactly the bytes the decoder returned.
GLenum pixelFormat(int channels) {
    // A count of 3, and any other count not listed, falls to GL_RGB.
    switch (channels) {
        case 1: return GL_RED;
        case 2: return GL_RG;
        case 4: return GL_RGBA;
        default: return GL_RGB;
    }
}

// Unpack alignment is set to 1 because rows need not be multiples of 4 bytes. A 5-pixel RGB row is
// 15 bytes, which alignment 4 would read as 16. The previous value is restored afterwards, so
// later uploads are unaffected.
void uploadFace(int face, const unsigned char* pixels, int width, int height, int channels) {
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Faces 0 to 5 follow the GL enum order +X, -X, +Y, -Y, +Z, -Z, and the GL_RGB internal format
    // drops any alpha.
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, 0, GL_RGB, width, height, 0, pixelFormat(channels),
                 GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

DecodedImage decodeFace(const std::string& path) {
    if (usePackedResources) {
        TextureLoader tl(usePackedResources);
        // Only the file name is looked up in the pack. For a path without '/', find_last_of gives
        // npos and npos + 1 wraps to 0, so the whole path is used.
        std::string resname = path.substr(path.find_last_of('/') + 1);
        return tl.loadImageFromPack(decompressedPackPath, resname, false);
    }
    DecodedImage image;
    // The flip setting is global to stb_image and stays on for later loads; the 0 below keeps the
    // file's own channel count.
    stbi_set_flip_vertically_on_load(true);
    image.data.reset(stbi_load(path.c_str(), &image.width, &image.height, &image.nrChannels, 0));
    return image;
}
}  // namespace

// Builds the sky cube's VAO and VBO into skyboxVAO and skyboxVBO, then a cube map from at most six
// paths. A face that fails to decode is logged and left without an image.
GLuint BaseDemoScreen::loadCubemap(std::vector<std::string> faces) {
    glGenVertexArrays(1, &skyboxVAO);
    glGenBuffers(1, &skyboxVBO);
    glBindVertexArray(skyboxVAO);
    glBindBuffer(GL_ARRAY_BUFFER, skyboxVBO);
    glBufferData(GL_ARRAY_BUFFER, sizeof(float) * skyboxCubeVertices().size(), skyboxCubeVertices().data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);

    GLuint textureID = 0;
    glGenTextures(1, &textureID);
    glBindTexture(GL_TEXTURE_CUBE_MAP, textureID);
    for (std::size_t i = 0; i < faces.size() && i < 6; ++i) {
        DecodedImage image = decodeFace(faces[i]);
        if (image)
            uploadFace(static_cast<int>(i), image.data.get(), image.width, image.height, image.nrChannels);
        else
            std::cout << "Cubemap texture failed to load at path: " << faces[i] << std::endl;
    }
    setSkyCubeMapSampling();
    return textureID;
}

void setSkyCubeMapSampling() {
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

void BaseDemoScreen::renderSkybox(glm::mat4 projection, glm::mat4 view, Shader* shader) {
    // GL_LEQUAL lets fragments at the stored depth pass; GL_LESS is restored at the end for later
    // draws.
    glDepthFunc(GL_LEQUAL);
    shader->use();
    shader->setMat4("view", view);
    shader->setMat4("projection", projection);
    // light_add is scaled by an eighth, so 4 gives 0.5.
    shader->setFloat("lightAdd", static_cast<float>(RenderParams.light_add * 0.125));
    shader->setFloat("flash", 0.0f);
    shader->setFloat("u_dim_factor", 0.35f);
    glBindVertexArray(skyboxVAO);
    glActiveTexture(GL_TEXTURE0);
    // Binds cubemapTexture rather than loadCubemap's return value, so the caller must store that
    // value there.
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubemapTexture);
    // The 36 vertices are the table's 108 floats taken in threes.
    glDrawArrays(GL_TRIANGLES, 0, 36);
    glBindVertexArray(0);
    glDepthFunc(GL_LESS);
}
