#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "render/render_params.h"

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// Stands in for the scene interface: the three bloom settings applySyncValues reads without sync.
struct SceneBloom {
    float bloomBrightThreshold = 0.2f;
    float bloomMix = 0.4f;
    float bloomBrightFactor = 1.0f;
};

}  // namespace

TEST(ApplySyncValues, DerivedFlagsAreTrueOnlyAboveZero) {
    const struct {
        float value;
        bool expected;
    } cases[] = {{0.0f, false}, {0.001f, true}, {0.5f, true}, {-0.5f, false}, {-1.0f, false}, {nan, false}};
    for (const auto& c : cases) {
        SyncValueRecord values;
        values.lens_dirt_amount = c.value;
        values.mic_visibility = c.value;
        RenderParamRecord params;
        params.u_use_lens_dirt = !c.expected;
        params.mic_visibility = !c.expected;
        copySyncValues(values, params);
        EXPECT_EQ(params.u_use_lens_dirt, c.expected) << c.value;
        EXPECT_EQ(params.mic_visibility, c.expected) << c.value;
    }
}

TEST(ApplySyncValues, IntFieldsTruncateTowardZeroWithoutOverflow) {
    const struct {
        float value;
        int expected;
    } cases[] = {{2.99f, 2}, {-0.99f, 0}, {-2.5f, -2}, {1e30f, INT_MAX}, {-1e30f, INT_MIN}, {nan, 0}};
    for (const auto& c : cases) {
        SyncValueRecord values;
        values.dance_mesh_object = c.value;
        values.dance_mesh_object2 = c.value;
        RenderParamRecord params;
        copySyncValues(values, params);
        EXPECT_EQ(params.dance_mesh_object, c.expected) << c.value;
        EXPECT_EQ(params.dance_mesh_object2, c.expected) << c.value;
    }
}

TEST(ApplySyncValues, GathersCameraVectorsAndRenamesTrackValues) {
    SyncValueRecord values;
    values.cam_x = 1, values.cam_y = 2, values.cam_z = 3;
    values.cam_rx = 10, values.cam_ry = 20, values.cam_rz = 30;
    values.mic_cam = {4, 5, 6};
    values.mic_cam_r = {7, 8, 9};
    values.bloom_type = 2;
    values.bloom_mp_mix = 0.25, values.bloom_mp_bright = 0.75, values.bloom_mp_bright_th = 0.5;
    values.focal_depth = 2.5, values.focal_length = 4, values.focal_stop = 1.4;
    values.light_add = 0.25, values.chroma = 0.1, values.fadetoblack = 0.3;
    values.slice = 0.6f, values.tv_noise = 0.05f, values.facet_amount = 0.7f, values.crossfade = 0.01f;
    RenderParamRecord params;
    copySyncValues(values, params);
    EXPECT_EQ(params.cameraOffset, glm::vec3(1, 2, 3));
    EXPECT_EQ(params.cameraRotation, glm::vec3(10, 20, 30));
    EXPECT_EQ(params.mic_cam, glm::vec3(4, 5, 6));
    EXPECT_EQ(params.mic_cam_r, glm::vec3(7, 8, 9));
    EXPECT_EQ(params.u_bloom_type, 2);
    EXPECT_EQ(params.u_bloom_mix, 0.25f);
    EXPECT_EQ(params.u_bloom_bright_factor, 0.75f);
    EXPECT_EQ(params.u_bloom_bright_threshold, 0.5f);
    EXPECT_EQ(params.focalDepth, 2.5f);
    EXPECT_EQ(params.focalLength, 4.0f);
    EXPECT_EQ(params.fstop, 1.4f);
    EXPECT_EQ(params.light_add, 0.25f);
    EXPECT_EQ(params.u_chroma, 0.1f);
    EXPECT_EQ(params.u_fade_to_black, 0.3f);
    EXPECT_EQ(params.u_slice, 0.6f);
    EXPECT_EQ(params.u_tv_noise, 0.05f);
    EXPECT_EQ(params.u_facet_intensity, 0.7f);
    EXPECT_EQ(params.crossfade, 0.01f);
}

TEST(ApplySyncValues, WithoutSyncTakesOnlyTheScenesBloomSettings) {
    SyncValues.bloom_mp_mix = 0.9;
    SyncValues.focal_depth = 7;
    RenderParams.focalDepth = 1.5f;
    const SceneBloom scene;
    applySyncValues(false, &scene);
    EXPECT_EQ(RenderParams.u_bloom_bright_threshold, 0.2f);
    EXPECT_EQ(RenderParams.u_bloom_mix, 0.4f);
    EXPECT_EQ(RenderParams.u_bloom_bright_factor, 1.0f);
    EXPECT_EQ(RenderParams.focalDepth, 1.5f);
    applySyncValues(true, &scene);
    EXPECT_EQ(RenderParams.u_bloom_mix, 0.9f);
    EXPECT_EQ(RenderParams.focalDepth, 7.0f);
}
