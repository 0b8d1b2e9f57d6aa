#pragma once
// The live render parameters that shaders and passes read while a frame is drawn. A field is
// named after the uniform that carries it, otherwise after its track name behind the colon.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "sync/sync_tracks.h"

struct RenderParamRecord {
    // Start-up settings.
    int renderWidth = 0, renderHeight = 0;
    int windowWidth = 0, windowHeight = 0;

    // Copied from the active scene by the frame driver.
    bool apply_bloom = false;
    float dof1 = 0, dof2 = 0, dof3 = 0;
    bool apply_dof = false;
    float u_grain = 0;

    // Nothing assigns these another value.
    float hsv = 0, zofs = 0;
    bool u_apply_tonemap = false;
    glm::vec2 mouse{0.0f};

    // Depth-of-field constants: start values; scene initialisation sets them again.
    float u_coc = 0.03f, u_dof_threshold = 0.7f, u_dof_gain = 100.0f, u_dof_bias = 0.5f,
          u_dof_fringe = 0.7f, u_dof_blur_scale = 1.0f;

    // From the sync tracks every frame, in the order applySyncValues writes them.
    int u_bloom_type = 0;
    float u_bloom_mix = 0, u_bloom_bright_factor = 0, u_bloom_bright_threshold = 0;
    float focalDepth = 1.5f, focalLength = 12.0f, fstop = 2.0f;  // start values until the first frame
    float u_tv_noise = 0, cracks = 0, u_slice = 0, light_add = 0, u_chroma = 0, u_fade_to_black = 0;
    float u_lens_dirt_intensity = 0;
    bool u_use_lens_dirt = false;
    float u_facet_intensity = 0, crossfade = 0;
    glm::vec3 cameraOffset{0.0f};
    glm::vec3 cameraRotation{0.0f};  // degrees
    float global_fov = 0, border_y = 0;
    float title_overlay = 0, logo_overlay = 0, glitch_amount = 0, quillmoth_text = 0, presents_text = 0;
    float wheels_blend = 0, intro_num_balls = 0;
    float credits_light_amount = 0, credits_indices = 0;
    float dotmatrix_a1 = 0, dotmatrix_a2 = 0, dotmatrix_a3 = 0;
    float greets_rotation = 0, greets_texture_1 = 0, greets_texture_2 = 0, greets_stripes_count = 0;
    float spkr_tv_overlay = 0, spkr_text_alpha = 0, spkr_text_offset = 0, spkr_text_zoom = 0, spkr_text_clip = 0;
    float mic_rotation_x = 0, mic_rotation_y = 0, mic_rotation_z = 0;
    float mic_text_1_rotation = 0, mic_text_1_scale = 0, mic_text_2_rotation = 0, mic_text_2_scale = 0,
          mic_text_mesh = 0, mic_texture_1 = 0, mic_texture_2 = 0;
    float mirror_overlay_idx = 0, mirror_alpha = 0;
    float skull_jaw_x_angle = 0;
    bool mic_visibility = false;
    glm::vec3 mic_cam{0.0f};
    glm::vec3 mic_cam_r{0.0f};
    float skull_wf_alpha = 0, skull_bg_mix = 0, skull_text_index = 0;
    float dance_mix_amount = 0;
    int dance_mesh_object = 0, dance_mesh_object2 = 0;
    float dance_circle_1 = 0, dance_circle_2 = 0, dance_circle_3 = 0, dance_vinyl_rotation = 0,
          dance_arrows_1 = 0, dance_arrows_2 = 0, dance_rotate_y = 0, dance_explode = 0;
    float dance_text1_visible = 0, dance_text2_visible = 0, dance_text3_visible = 0, dance_text4_visible = 0,
          dance_text5_visible = 0, dance_text6_visible = 0, dance_text7_visible = 0, dance_text8_visible = 0,
          dance_text_zpos = 0, dance_text_emissive = 0;
    float pl1_pos_x = 0, pl1_pos_y = 0, pl1_pos_z = 0, pl1_intensity = 0, pl1_state = 0;
    float pl2_pos_x = 0, pl2_pos_y = 0, pl2_pos_z = 0, pl2_intensity = 0, pl2_state = 0;
    float pl3_pos_x = 0, pl3_pos_y = 0, pl3_pos_z = 0, pl3_state = 0;
    float pl4_pos_x = 0, pl4_pos_y = 0, pl4_pos_z = 0, pl4_intensity = 0, pl4_state = 0;
    float spraycan_rot_acc = 0, spraycan_rot_x = 0, spraycan_rot_y = 0, spraycan_rot_z = 0, spraycan_scale = 0,
          spraycan_a1 = 0, spraycan_a2 = 0, spraycan_a3 = 0, spraycan_a4 = 0;
    float tv_show_mtv_overlay = 0;
    float monitor_row1_ang = 0, monitor_row2_ang = 0, monitor_row3_ang = 0, monitor_row4_ang = 0,
          monitor_row5_ang = 0, monitor_row6_ang = 0, monitor_row7_ang = 0, monitor_row8_ang = 0,
          monitor_row9_ang = 0, monitor_row10_ang = 0, monitor_row11_ang = 0, monitor_row12_ang = 0,
          monitor_row13_ang = 0, monitor_matrix = 0;
};

extern RenderParamRecord RenderParams;

// Every track-driven field of params from values. A flag derived here is true only for a
// value above 0, so 0, negative values and NaN give false.
void copySyncValues(const SyncValueRecord& values, RenderParamRecord& params);

// With useSync: SyncValues into RenderParams; otherwise only the scene's three bloom settings.
// Scene is BaseDemoScreen; a template keeps this header free of the scene interface.
template <class Scene>
void applySyncValues(bool useSync, const Scene* scene) {
    if (useSync) {
        copySyncValues(SyncValues, RenderParams);
        return;
    }
    RenderParams.u_bloom_bright_threshold = static_cast<float>(scene->bloomBrightThreshold);
    RenderParams.u_bloom_mix = static_cast<float>(scene->bloomMix);
    RenderParams.u_bloom_bright_factor = static_cast<float>(scene->bloomBrightFactor);
}
