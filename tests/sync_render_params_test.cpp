/*
 * Checks how copySyncValues and applySyncValues carry values read from sync tracks into a
 * RenderParamRecord. The fieldTracks table pairs each track name with the field it feeds, and
 * ReadField, visited over the ParamField variant, reads any such field as a double so that one
 * loop can compare them all. The first test writes a distinct constant to every track file, then
 * runs initSync, registerSyncTracks and readSyncTracks(0.0) in that order before copying into a
 * fresh record. The remaining tests fill a SyncValueRecord by hand to probe flag thresholds, int
 * truncation, vector gathering and the path through the globals SyncValues and RenderParams when
 * sync is off.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <string>
#include <variant>

#include "render/render_params.h"
#include "tests/support/output_capture.h"
#include "tests/support/track_files.h"

namespace {

// NaN compares false against 0 and fits no int, so the cases that use it check that a derived flag
// stays false and an int field comes out as 0.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Stands in for the scene interface: the three bloom settings applySyncValues reads without sync.
struct SceneBloom {
    // The three defaults differ from each other, so the no-sync test can tell which RenderParams
    // field received which scene value.
    float bloomBrightThreshold = 0.2f;
    float bloomMix = 0.4f;
    float bloomBrightFactor = 1.0f;
};

using P = RenderParamRecord;

// One axis of a vec3 field that gathers three tracks.
struct Axis {
    // Member pointer to a glm::vec3 in the record; axis indexes it with operator[], so it must be
    // 0, 1 or 2 (x, y, z).
    glm::vec3 P::*field;
    int axis;
};

using ParamField = std::variant<float P::*, int P::*, bool P::*, Axis>;

struct ReadField {
    const P& params;
    double operator()(float P::*field) const { return params.*field; }
    double operator()(int P::*field) const { return params.*field; }
    double operator()(bool P::*field) const { return params.*field; }
    // Reads a single component, e.g. Axis{&P::cameraOffset, 1} gives cameraOffset.y, which must
    // equal the value of the "camera:cam.y" track.
    double operator()(Axis axis) const { return (params.*axis.field)[axis.axis]; }
};

// Every field copySyncValues writes, with the track whose value it must receive.
const std::pair<const char*, ParamField> fieldTracks[] = {
    {"bloom:bloom_type", &P::u_bloom_type},
    {"bloom:bloom_mp_mix", &P::u_bloom_mix},
    {"bloom:bloom_mp_bright", &P::u_bloom_bright_factor},
    {"bloom:bloom_mp_bright_th", &P::u_bloom_bright_threshold},
    {"dof:focal_depth", &P::focalDepth},
    {"dof:focal_length", &P::focalLength},
    {"dof:focal_stop", &P::fstop},
    {"tv_noise", &P::u_tv_noise},
    {"postprocess:cracks", &P::cracks},
    {"postprocess:slice", &P::u_slice},
    {"light_add", &P::light_add},
    {"postprocess:chroma", &P::u_chroma},
    {"fadetoblack", &P::u_fade_to_black},
    {"postprocess:lens_dirt_amount", &P::u_lens_dirt_intensity},
    {"postprocess:lens_dirt_amount", &P::u_use_lens_dirt},
    {"postprocess:facet_amount", &P::u_facet_intensity},
    {"postprocess:crossfade", &P::crossfade},
    {"camera:cam.x", Axis{&P::cameraOffset, 0}},
    {"camera:cam.y", Axis{&P::cameraOffset, 1}},
    {"camera:cam.z", Axis{&P::cameraOffset, 2}},
    {"camera:cam.rx", Axis{&P::cameraRotation, 0}},
    {"camera:cam.ry", Axis{&P::cameraRotation, 1}},
    {"camera:cam.rz", Axis{&P::cameraRotation, 2}},
    {"camera:global_fov", &P::global_fov},
    {"border_y", &P::border_y},
    {"intro:title_overlay", &P::title_overlay},
    {"intro:logo_overlay", &P::logo_overlay},
    {"postprocess:glitch_amount", &P::glitch_amount},
    {"intro:quillmoth_text", &P::quillmoth_text},
    {"intro:presents_text", &P::presents_text},
    {"intro:wheels_blend", &P::wheels_blend},
    {"intro:intro_num_balls", &P::intro_num_balls},
    {"credz:credits_light_amount", &P::credits_light_amount},
    {"credz:credits_indices", &P::credits_indices},
    {"dotmatrix:dotmatrix_a1", &P::dotmatrix_a1},
    {"dotmatrix:dotmatrix_a2", &P::dotmatrix_a2},
    {"dotmatrix:dotmatrix_a3", &P::dotmatrix_a3},
    {"greets:greets_rotation", &P::greets_rotation},
    {"greets:greets_texture_1", &P::greets_texture_1},
    {"greets:greets_texture_2", &P::greets_texture_2},
    {"greets:greets_stripes_count", &P::greets_stripes_count},
    {"spkr:spkr_tv_overlay", &P::spkr_tv_overlay},
    {"spkr:spkr_text_alpha", &P::spkr_text_alpha},
    {"spkr:spkr_text_offset", &P::spkr_text_offset},
    {"spkr:spkr_text_zoom", &P::spkr_text_zoom},
    {"spkr:spkr_text_clip", &P::spkr_text_clip},
    {"mic:mic_rotation_x", &P::mic_rotation_x},
    {"mic:mic_rotation_y", &P::mic_rotation_y},
    {"mic:mic_rotation_z", &P::mic_rotation_z},
    {"mic:mic_text_1_rotation", &P::mic_text_1_rotation},
    {"mic:mic_text_1_scale", &P::mic_text_1_scale},
    {"mic:mic_text_2_rotation", &P::mic_text_2_rotation},
    {"mic:mic_text_2_scale", &P::mic_text_2_scale},
    {"mic:mic_text_mesh", &P::mic_text_mesh},
    {"mic:mic_texture_1", &P::mic_texture_1},
    {"mic:mic_texture_2", &P::mic_texture_2},
    {"mirror:mirror_overlay_idx", &P::mirror_overlay_idx},
    {"mirror:mirror_alpha", &P::mirror_alpha},
    {"skull:skull_jaw_x_angle", &P::skull_jaw_x_angle},
    {"skull:mic_visibility", &P::mic_visibility},
    {"skull:mic_cam_x", Axis{&P::mic_cam, 0}},
    {"skull:mic_cam_y", Axis{&P::mic_cam, 1}},
    {"skull:mic_cam_z", Axis{&P::mic_cam, 2}},
    {"skull:mic_cam_rx", Axis{&P::mic_cam_r, 0}},
    {"skull:mic_cam_ry", Axis{&P::mic_cam_r, 1}},
    {"skull:mic_cam_rz", Axis{&P::mic_cam_r, 2}},
    {"skull:skull_wf_alpha", &P::skull_wf_alpha},
    {"skull:skull_bg_mix", &P::skull_bg_mix},
    {"skull:skull_text_index", &P::skull_text_index},
    {"dance:dance_mix_amount", &P::dance_mix_amount},
    {"dance:dance_mesh_object", &P::dance_mesh_object},
    {"dance:dance_mesh_object2", &P::dance_mesh_object2},
    {"dance:dance_circle_1", &P::dance_circle_1},
    {"dance:dance_circle_2", &P::dance_circle_2},
    {"dance:dance_circle_3", &P::dance_circle_3},
    {"dance:dance_vinyl_rotation", &P::dance_vinyl_rotation},
    {"dance:dance_arrows_1", &P::dance_arrows_1},
    {"dance:dance_arrows_2", &P::dance_arrows_2},
    {"dance:dance_rotate_y", &P::dance_rotate_y},
    {"dance:dance_explode", &P::dance_explode},
    {"dance:dance_text1_visible", &P::dance_text1_visible},
    {"dance:dance_text2_visible", &P::dance_text2_visible},
    {"dance:dance_text3_visible", &P::dance_text3_visible},
    {"dance:dance_text4_visible", &P::dance_text4_visible},
    {"dance:dance_text5_visible", &P::dance_text5_visible},
    {"dance:dance_text6_visible", &P::dance_text6_visible},
    {"dance:dance_text7_visible", &P::dance_text7_visible},
    {"dance:dance_text8_visible", &P::dance_text8_visible},
    {"dance:dance_text_zpos", &P::dance_text_zpos},
    {"dance:dance_text_emissive", &P::dance_text_emissive},
    {"light:pl1_pos_x", &P::pl1_pos_x},
    {"light:pl1_pos_y", &P::pl1_pos_y},
    {"light:pl1_pos_z", &P::pl1_pos_z},
    {"light:pl1_intensity", &P::pl1_intensity},
    {"light:pl1_state", &P::pl1_state},
    {"light:pl2_pos_x", &P::pl2_pos_x},
    {"light:pl2_pos_y", &P::pl2_pos_y},
    {"light:pl2_pos_z", &P::pl2_pos_z},
    {"light:pl2_intensity", &P::pl2_intensity},
    {"light:pl2_state", &P::pl2_state},
    {"light:pl3_pos_x", &P::pl3_pos_x},
    {"light:pl3_pos_y", &P::pl3_pos_y},
    {"light:pl3_pos_z", &P::pl3_pos_z},
    {"light:pl3_state", &P::pl3_state},
    {"light:pl4_pos_x", &P::pl4_pos_x},
    {"light:pl4_pos_y", &P::pl4_pos_y},
    {"light:pl4_pos_z", &P::pl4_pos_z},
    {"light:pl4_intensity", &P::pl4_intensity},
    {"light:pl4_state", &P::pl4_state},
    {"spraycan:spraycan_rot_acc", &P::spraycan_rot_acc},
    {"spraycan:spraycan_rot_x", &P::spraycan_rot_x},
    {"spraycan:spraycan_rot_y", &P::spraycan_rot_y},
    {"spraycan:spraycan_rot_z", &P::spraycan_rot_z},
    {"spraycan:spraycan_scale", &P::spraycan_scale},
    {"spraycan:spraycan_a1", &P::spraycan_a1},
    {"spraycan:spraycan_a2", &P::spraycan_a2},
    {"spraycan:spraycan_a3", &P::spraycan_a3},
    {"spraycan:spraycan_a4", &P::spraycan_a4},
    {"tv:tv_show_mtv_overlay", &P::tv_show_mtv_overlay},
    {"monitor:monitor_row1_ang", &P::monitor_row1_ang},
    {"monitor:monitor_row2_ang", &P::monitor_row2_ang},
    {"monitor:monitor_row3_ang", &P::monitor_row3_ang},
    {"monitor:monitor_row4_ang", &P::monitor_row4_ang},
    {"monitor:monitor_row5_ang", &P::monitor_row5_ang},
    {"monitor:monitor_row6_ang", &P::monitor_row6_ang},
    {"monitor:monitor_row7_ang", &P::monitor_row7_ang},
    {"monitor:monitor_row8_ang", &P::monitor_row8_ang},
    {"monitor:monitor_row9_ang", &P::monitor_row9_ang},
    {"monitor:monitor_row10_ang", &P::monitor_row10_ang},
    {"monitor:monitor_row11_ang", &P::monitor_row11_ang},
    {"monitor:monitor_row12_ang", &P::monitor_row12_ang},
    {"monitor:monitor_row13_ang", &P::monitor_row13_ang},
    {"monitor:monitor_matrix", &P::monitor_matrix},
};

}  // namespace

// Every track holds a value of its own, so a field that receives another track's value, or none,
// shows; a derived flag is true for any value above 0.
TEST(ApplySyncValues, EveryFieldReceivesTheValueOfItsOwnTrack) {
    // Each track gets one step key at row 0, so reading at row 0 yields exactly the value written,
    // with no interpolation.
    TrackFiles files;
    std::map<std::string, float> valueOf;
    for (int i = 0; i < syncTrackCount; ++i) {
        // Values start at i + 1, so no track holds 0, which is also the value of a track with no
        // file; track 0 gets 1.0, track 9 gets 10.0. Every value is therefore above 0, which is
        // why bool fields expect true.
        valueOf[syncTrackName(i)] = static_cast<float>(i + 1);
        files.writeKeys(syncTrackName(i), {{0, static_cast<float>(i + 1), keyStep}});
    }
    {
        // The capture is scoped so it only covers setup; an empty error stream shows that every
        // track file was found.
        OutputCapture quiet;
        ASSERT_EQ(initSync(files.base().c_str()), 0);
        registerSyncTracks();
        ASSERT_EQ(quiet.err(), "");
    }
    readSyncTracks(0.0);
    // The device is freed before the copy, so the comparison runs on the values readSyncTracks
    // left in SyncValues.
    sync_free_device(syncDevice);
    P params;
    copySyncValues(SyncValues, params);

    for (const auto& [track, field] : fieldTracks) {
        SCOPED_TRACE(track);
        // Guards the table against a name that is not a registered track, since valueOf[track] on
        // the next line would otherwise insert 0 and hide the mismatch.
        ASSERT_EQ(valueOf.count(track), 1u);
        // "postprocess:lens_dirt_amount" appears twice: it feeds both the float
        // u_lens_dirt_intensity and the bool u_use_lens_dirt, which expects 1.0 because the
        // track's value is above 0. The int values used here are small enough to compare exactly
        // as doubles.
        const double expected = std::holds_alternative<bool P::*>(field) ? 1.0 : valueOf[track];
        EXPECT_EQ(std::visit(ReadField{params}, field), expected);
    }
}

// The flags are set only when the track value is strictly above 0. Here 0.001 gives true, while 0,
// -0.5, -1 and NaN give false.
TEST(ApplySyncValues, DerivedFlagsAreTrueOnlyAboveZero) {
    const struct {
        float value;
        bool expected;
    } cases[] = {{0.0f, false}, {0.001f, true}, {0.5f, true}, {-0.5f, false}, {-1.0f, false}, {notANumber, false}};
    for (const auto& c : cases) {
        SyncValueRecord values;
        values.lens_dirt_amount = c.value;
        values.mic_visibility = c.value;
        RenderParamRecord params;
        // Each field starts at the opposite of the expected result, so a copy that left the field
        // untouched would fail.
        params.u_use_lens_dirt = !c.expected;
        params.mic_visibility = !c.expected;
        copySyncValues(values, params);
        EXPECT_EQ(params.u_use_lens_dirt, c.expected) << c.value;
        EXPECT_EQ(params.mic_visibility, c.expected) << c.value;
    }
}

// Float tracks feeding int fields truncate toward zero and saturate, matching trackValueToInt:
// 2.99 gives 2, -0.99 gives 0 and -2.5 gives -2. 1e30 clamps to INT_MAX, -1e30 to INT_MIN, and NaN
// gives 0.
TEST(ApplySyncValues, IntFieldsTruncateTowardZeroWithoutOverflow) {
    const struct {
        float value;
        int expected;
    } cases[] = {{2.99f, 2}, {-0.99f, 0}, {-2.5f, -2}, {1e30f, INT_MAX}, {-1e30f, INT_MIN}, {notANumber, 0}};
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

// Six scalar camera tracks are gathered into the cameraOffset and cameraRotation vectors, while
// mic_cam and mic_cam_r arrive as vectors already. Differently named record fields map onto
// renamed params, e.g. focal_stop to fstop.
TEST(ApplySyncValues, GathersCameraVectorsAndRenamesTrackValues) {
    SyncValueRecord values;
    values.cam_x = 1, values.cam_y = 2, values.cam_z = 3;
    values.cam_rx = 10, values.cam_ry = 20, values.cam_rz = 30;
    values.mic_cam = {4, 5, 6};
    values.mic_cam_r = {7, 8, 9};
    values.bloom_type = 2;
    values.bloom_mp_mix = 0.25, values.bloom_mp_bright = 0.75, values.bloom_mp_bright_th = 0.5;
    // Where a record field is a double, narrowing 1.4 or 0.1 to float yields the same value as
    // 1.4f or 0.1f, so the exact float comparisons below hold.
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

// This test writes the globals SyncValues and RenderParams directly, so its results depend on the
// values placed in them here.
TEST(ApplySyncValues, WithoutSyncTakesOnlyTheScenesBloomSettings) {
    SyncValues.bloom_mp_mix = 0.9;
    SyncValues.focal_depth = 7;
    RenderParams.focalDepth = 1.5f;
    const SceneBloom scene;
    // With sync off, only the three bloom fields come from the scene: SyncValues' 0.9 mix and 7
    // focal depth are ignored, and focalDepth keeps its 1.5.
    applySyncValues(false, &scene);
    EXPECT_EQ(RenderParams.u_bloom_bright_threshold, 0.2f);
    EXPECT_EQ(RenderParams.u_bloom_mix, 0.4f);
    EXPECT_EQ(RenderParams.u_bloom_bright_factor, 1.0f);
    EXPECT_EQ(RenderParams.focalDepth, 1.5f);
    // With sync on, the tracks' values win over the scene's, so u_bloom_mix becomes 0.9 rather
    // than 0.4 and focalDepth becomes 7.
    applySyncValues(true, &scene);
    EXPECT_EQ(RenderParams.u_bloom_mix, 0.9f);
    EXPECT_EQ(RenderParams.focalDepth, 7.0f);
}
