/*
 * Creates the show's off-screen targets once at load time and uploads the audio textures each
 * frame. createRenderTargets makes 19 colour textures, each at the render size divided by
 * sizeDivisor, with one framebuffer per texture. It clears target 18 to opaque black, then appends
 * two 512×1 single-channel float textures and records their indices for uploadAudioTextures.
 * CreateFrameBuffer separately builds two render-size framebuffers with a 24-bit depth
 * renderbuffer each, plus two further render-size textures that it attaches to nothing.
 */
#include "render/render_targets.h"

#include <cstdio>

#include "render/render_params.h"
#include "render/texture_units.h"

// For i below 19, fbos[i] renders into rtTextures[i].
std::vector<GLuint> fbos;
std::vector<GLuint> rtTextures;

int renderTargetOverride = 0;
int preRenderTarget = 0;
int spectrumTextureIndex = 0;
int waveformTextureIndex = 0;
int matrixTextureIndex = 0;

GLuint sceneFramebuffer = 0;
GLuint sceneColorTexture = 0;
GLuint sceneDepthRenderbuffer = 0;
GLuint sceneDepthTexture = 0;
GLuint PrecalcFramebuffer = 0;
GLuint precalcTexture = 0;
GLuint precalcDepthRenderbuffer = 0;
GLuint spareColorTexture = 0;

namespace {

constexpr int renderTargetCount = 19;

// Size divisor of each numbered target: full size, then the six bloom levels twice, then full.
constexpr int sizeDivisor[renderTargetCount] = {1, 1, 1, 1, 1, 1, 2, 4, 8, 16, 32, 64, 2, 4, 8, 16, 32, 64, 1};

// A render-size colour texture with linear filters and GL's default wrap.
GLuint makeSceneTexture(int width, int height) {
    // No data is given, so the contents are undefined until something renders into the texture;
    // the texture stays bound to GL_TEXTURE_2D.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

// A framebuffer with a colour texture and a depth renderbuffer, left bound.
GLuint makeDepthFramebuffer(GLuint colorTexture, GLuint* depthRenderbuffer, int width, int height) {
    // The framebuffer is left bound so that the caller can check completeness; CreateFrameBuffer
    // relies on this.
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glGenRenderbuffers(1, depthRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, *depthRenderbuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depthRenderbuffer);
    return framebuffer;
}

bool boundFramebufferComplete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

GLuint makeRenderTexture(int width, int height, bool mirrored) {
    // A width or height of -1 reads RenderParams, so the render size must be stored there first.
    if (width == -1) width = RenderParams.renderWidth;
    if (height == -1) height = RenderParams.renderHeight;
    GLuint texture = makeSceneTexture(width, height);
    // The wrap parameters go to the texture that makeSceneTexture left bound.
    GLint wrap = mirrored ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return texture;
}

GLuint makeFramebuffer(GLuint texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (!boundFramebufferComplete()) std::printf("Could not create framebuffer");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return framebuffer;
}

void createRenderTargets(int renderWidth, int renderHeight) {
    for (int i = 0; i < renderTargetCount; ++i) {
        // The division is integer division: at 1920×1080, divisor 64 gives 30×16. rtTextures[i]
        // indexes from the front, so both vectors must start empty.
        rtTextures.push_back(makeRenderTexture(renderWidth / sizeDivisor[i], renderHeight / sizeDivisor[i], false));
        fbos.push_back(makeFramebuffer(rtTextures[i]));
    }
    preRenderTarget = 18;
    // parts 15 to 17 show this target before anything has been pre-rendered into it.
    const GLfloat opaqueBlack[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // glClearTexImage needs GL 4.4 or ARB_clear_texture and works without binding a framebuffer.
    glClearTexImage(rtTextures[preRenderTarget], 0, GL_RGBA, GL_FLOAT, opaqueBlack);
    rtTextures.push_back(createAudioTexture());
    // The audio indices are taken from the vector size, so they follow however many targets come
    // before them.
    spectrumTextureIndex = static_cast<int>(rtTextures.size()) - 1;
    rtTextures.push_back(createAudioTexture());
    waveformTextureIndex = static_cast<int>(rtTextures.size()) - 1;
}

void CreateFrameBuffer(int renderWidth, int renderHeight) {
    std::printf("CreateFrameBuffer: w:%d h:%d\n", renderWidth, renderHeight);

    sceneColorTexture = makeSceneTexture(renderWidth, renderHeight);
    sceneFramebuffer = makeDepthFramebuffer(sceneColorTexture, &sceneDepthRenderbuffer, renderWidth, renderHeight);
    // This checks the framebuffer that makeDepthFramebuffer left bound; a failure is only printed
    // and creation goes on.
    if (!boundFramebufferComplete()) {
        std::printf("ERROR::FRAMEBUFFER:: Framebuffer is not complete!\n");
        std::fflush(stdout);
    }
    // Unbinding here sends later draws to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // sceneDepthTexture is an RGBA16F colour texture like the others and is not attached here.
    sceneDepthTexture = makeSceneTexture(renderWidth, renderHeight);

    precalcTexture = makeSceneTexture(renderWidth, renderHeight);
    PrecalcFramebuffer = makeDepthFramebuffer(precalcTexture, &precalcDepthRenderbuffer, renderWidth, renderHeight);
    if (!boundFramebufferComplete()) {
        std::printf("ERROR::FRAMEBUFFER:: PrecalcFramebuffer is not complete!\n");
        std::fflush(stdout);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    spareColorTexture = makeSceneTexture(renderWidth, renderHeight);
}

GLuint createAudioTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, audioTextureWidth, 1, 0, GL_RED, GL_FLOAT, nullptr);
    // Nearest filtering returns each spectrum or waveform value exactly, with no blending between
    // neighbours.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
}

void uploadAudioTexture(GLuint texture, std::span<const float, audioTextureWidth> values) {
    // When bindToOwnUnit returns false, nothing is uploaded.
    if (!bindToOwnUnit(texture)) return;
    // This re-specifies the whole 512×1 image with the same format and size that
    // createAudioTexture gave it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, audioTextureWidth, 1, 0, GL_RED, GL_FLOAT, values.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void uploadAudioTextures(std::span<const float, audioTextureWidth> spectrum,
                         std::span<const float, audioTextureWidth> waveform) {
    // The indices are set by createRenderTargets, so that must run first.
    uploadAudioTexture(rtTextures[spectrumTextureIndex], spectrum);
    uploadAudioTexture(rtTextures[waveformTextureIndex], waveform);
}
