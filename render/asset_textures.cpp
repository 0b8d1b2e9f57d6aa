/*
 * Holds the fixed list of 77 images the scenes use, each with the flags that steer its loading,
 * and turns them into GL texture names. For every entry, loadAssetTextures passes path, flipY and
 * mipmap to TextureLoader::decodeTexture through OrderedJobs. Then, in table order, it hands each
 * decoded result with clampToEdge and repeat to finishTexture and appends the name that comes
 * back. Scenes address textures by table index, so inserting, removing or reordering an entry
 * shifts the index of every entry after it.
 */
#include "render/asset_textures.h"

#include <cstdio>

#include "assets/ordered_jobs.h"

#include "render/texture_loader.h"
#include "assets/demo_state.h"

// Starts empty. Element i matches table entry i only if the vector is still empty when
// loadAssetTextures appends to it, because that function never clears the vector it is given.
std::vector<GLuint> assetTextures;

// path, flipY, clampToEdge, repeat, mipmap
const std::array<AssetTextureEntry, 77> assetTextureTable = {{
    {"./textures/new_spkr_texts/spkr_texts.png", true, true, false, false},
    {"./textures/intro/QM_LOGO.png", true, true, false, false},
    {"./textures/intro/QM_LOGO_PRESENTS_1920.png", true, true, false, false},
    {"./textures/corvanel_logo_layer01.png", true, true, false, false},
    {"./textures/corvanel_logo_layer02.png", true, true, false, false},
    {"./objects/skull/Skull_overlay.png", true, true, false, false},
    {"./textures/demo.png", true, true, false, false},
    {"./objects/skull/Skull_wing.png", true, true, false, false},
    {"./textures/rgbanoise.png", false, false, false, false},
    {"./textures/MirrorText01.png", true, true, false, false},
    {"./textures/tape_bg.png", true, true, false, false},
    {"./textures/mic/Mic_bg.png", true, true, false, false},
    {"./textures/mic/Mic_element01.png", true, true, false, true},
    {"./textures/mic/Mic_element02.png", true, true, false, true},
    {"./objects/vuscene/SpeakerOverlay.png", true, true, false, false},
    {"./objects/creds-brastel/Brastel_overlay.png", true, true, false, false},
    {"./textures/MirrorText02.png", true, true, false, false},
    {"./textures/MirrorText03.png", true, true, false, false},
    {"./objects/creds-pelk/pelk_overlay.png", true, true, false, false},
    {"./textures/MirrorText04.png", true, true, false, false},
    {"./objects/creds-pelk/Credits_pelk05.png", true, true, false, false},
    {"./objects/creds-drux/drux_overlay.png", true, true, false, false},
    {"./textures/TV_MTV.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet01_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet02_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet03_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet04_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet05_d.png", true, true, false, false},
    {"./objects/mirror/MirrorOverlayNew02.png", true, true, false, false},
    {"./textures/DancePoses_d.png", true, true, false, true},
    {"./objects/dancescene/DanceSceneBG.png", true, false, false, false},
    {"./textures/atari-gem.png", true, false, false, false},
    {"./objects/dancescene/DanceSceneOverlay.png", true, true, false, false},
    {"./objects/spraycan/burkBg01.png", true, true, false, true},
    {"./objects/spraycan/burkBg02.png", true, true, false, true},
    {"./textures/tv_overlay.png", true, true, false, false},
    {"./textures/fbm2.png", true, false, false, true},
    {"./textures/ldirt2.jpg", true, false, false, false},
    {"./textures/Balls_overlay.png", true, true, false, false},
    {"./textures/Balls_wheel.png", true, true, false, false},
    {"./textures/tv_overlaytest.png", true, true, false, false},
    {"./textures/workbench31.png", true, false, false, false},
    {"./textures/DotMatrix_overlay.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet06_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet07_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet08_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet09_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet10_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet11_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet12_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet13_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet14_d.png", true, true, false, false},
    {"./textures/tape_greets/TapeGreet15_d.png", true, true, false, false},
    {"./textures/c64.png", true, false, false, false},
    {"./textures/letters/1702Text_q.png", true, false, false, false},
    {"./textures/letters/1702Text_u.png", true, false, false, false},
    {"./textures/letters/1702Text_k.png", true, false, false, false},
    {"./textures/letters/1702Text_l.png", true, false, false, false},
    {"./textures/letters/1702Text_m.png", true, false, false, false},
    {"./textures/letters/1702Text_o.png", true, false, false, false},
    {"./textures/letters/1702Text_w.png", true, false, false, false},
    {"./textures/letters/1702Text_h.png", true, false, false, false},
    {"./textures/korrel.png", true, false, false, false},
    {"./textures/qmend2.png", true, false, false, false},
    {"./textures/skulltexts/skull-all.png", true, true, false, false},
    {"./textures/dot-all.png", true, true, false, false},
    {"./textures/empty.png", true, true, false, false},
    {"./textures/spkrtexts/stextsall.png", true, true, false, false},
    {"./textures/miccube/MicText01.png", true, true, false, false},
    {"./textures/miccube/MicText02.png", true, true, false, false},
    {"./textures/miccube/MicText03.png", true, true, false, false},
    {"./textures/miccube/MicText04.png", true, true, false, false},
    {"./textures/miccube/MicText05.png", true, true, false, false},
    {"./textures/miccube/MicText06.png", true, true, false, false},
    {"./textures/miccube/MicText07.png", true, true, false, false},
    {"./textures/miccube/MicText08.png", true, true, false, false},
    {"./textures/skull-qm-overlaylogo.png", true, true, false, false},
}};

// Appends exactly one element per table entry, 77 in all, and never clears. A second call on the
// same vector adds a second run at positions 77 to 153. The caller chooses the vector; nothing
// here writes assetTextures directly.
void loadAssetTextures(std::vector<GLuint>* textures) {
    // Every decode job captures the loader by reference, so it has to outlive decoded. Declared
    // first, it is destroyed after decoded.
    TextureLoader loader(usePackedResources);
    std::printf("\n\n##### LOAD TEXTURES: \n");
    // Decoded side by side; reported and uploaded in table order, so the names and lines are the same.
    OrderedJobs<PendingTexture> decoded(assetTextureTable.size(), [&loader](std::size_t i) {
        const AssetTextureEntry& entry = assetTextureTable[i];
        // Only flipY and mipmap reach the decode step. clampToEdge and repeat go to finishTexture
        // later, so changing them alters only the finishing call.
        return loader.decodeTexture(entry.path, entry.flipY, entry.mipmap);
    });
    // Each index is passed to take exactly once, in ascending order from 0 to 76.
    for (std::size_t i = 0; i < assetTextureTable.size(); ++i) {
        const AssetTextureEntry& entry = assetTextureTable[i];
        // Exactly one push per entry, with whatever name finishTexture returns, so positions never
        // shift. With an empty vector, entry 36 (./textures/fbm2.png, mipmapped, clampToEdge
        // false) lands at textures[36] and entry 76 at textures[76]. repeat is false in every
        // entry of the table.
        textures->push_back(loader.finishTexture(decoded.take(i), entry.clampToEdge, entry.repeat));
    }
}
