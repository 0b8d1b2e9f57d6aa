#pragma once
// The show's 148 sync tracks: the device over their files, their handles in registration order
// and their values at the current row.
#include <array>
#include <glm/vec3.hpp>

#include "sync/sync_grid.h"
#include "sync/sync_player.h"

constexpr int syncTrackCount = 148;

// The value of every track at the last row read, converted to the type its readers use.
// Fields are named after the track name behind the colon ("." turned into "_").
struct SyncValueRecord {
    int bloom_type = 0;
    double bloom_mp_mix = 0;
    bool bloom_mp_darken = false;
    double bloom_mp_bright = 0, bloom_mp_bright_th = 0;

    double focal_depth = 0, focal_length = 0, focal_stop = 0, light_add = 0;

    int active_part = 0;
    double current_part_time = 0, chroma = 0, fadetoblack = 0;

    float cam_x = 0, cam_y = 0, cam_z = 0, cam_rx = 0, cam_ry = 0, cam_rz = 0, global_fov = 0;
    float border_y = 0;
    float glitch_amount = 0, facet_amount = 0, crossfade = 0, cracks = 0, slice = 0;
    float title_overlay = 0, logo_overlay = 0, quillmoth_text = 0, presents_text = 0, wheels_blend = 0,
          intro_num_balls = 0;
    float credits_light_amount = 0, credits_indices = 0, credits_indices2 = 0;
    float spkr_text1_xp = 0, spkr_texture1 = 0, spkr_visible1 = 0, spkr_text2_xp = 0, spkr_texture2 = 0,
          spkr_visible2 = 0, spkr_tv_overlay = 0, spkr_text_offset = 0, spkr_text_alpha = 0,
          spkr_text_zoom = 0, spkr_text_clip = 0;
    float dotmatrix_a1 = 0, dotmatrix_a2 = 0, dotmatrix_a3 = 0;
    float greets_rotation = 0, greets_texture_1 = 0, greets_texture_2 = 0, greets_stripes_count = 0;
    float mic_rotation_x = 0, mic_rotation_y = 0, mic_rotation_z = 0, mic_text_1_rotation = 0,
          mic_text_1_scale = 0, mic_text_2_rotation = 0, mic_text_2_scale = 0, mic_text_mesh = 0,
          mic_texture_1 = 0, mic_texture_2 = 0;
    float skull_jaw_x_angle = 0, mic_visibility = 0;
    glm::vec3 mic_cam{0.0f};    // "skull:mic_cam_x", "_y", "_z"
    glm::vec3 mic_cam_r{0.0f};  // "skull:mic_cam_rx", "_ry", "_rz"
    float skull_wf_alpha = 0, skull_bg_mix = 0, skull_text_index = 0;
    float mirror_overlay_idx = 0, mirror_alpha = 0;
    float dance_mix_amount = 0, dance_from_frame = 0, dance_to_frame = 0, dance_mesh_object = 0,
          dance_mesh_object2 = 0, dance_circle_1 = 0, dance_circle_2 = 0, dance_circle_3 = 0,
          dance_vinyl_rotation = 0, dance_arrows_1 = 0, dance_arrows_2 = 0, dance_rotate_y = 0,
          dance_explode = 0, dance_text1_visible = 0, dance_text2_visible = 0, dance_text3_visible = 0,
          dance_text4_visible = 0, dance_text5_visible = 0, dance_text6_visible = 0,
          dance_text7_visible = 0, dance_text8_visible = 0, dance_text_zpos = 0, dance_text_emissive = 0;
    float dir_light_x = 0, dir_light_y = 0, dir_light_z = 0;
    float pl1_pos_x = 0, pl1_pos_y = 0, pl1_pos_z = 0, pl1_intensity = 0, pl1_state = 0;
    float pl2_pos_x = 0, pl2_pos_y = 0, pl2_pos_z = 0, pl2_intensity = 0, pl2_state = 0;
    float pl3_pos_x = 0, pl3_pos_y = 0, pl3_pos_z = 0, pl3_intensity = 0, pl3_state = 0;
    float pl4_pos_x = 0, pl4_pos_y = 0, pl4_pos_z = 0, pl4_intensity = 0, pl4_state = 0;
    float spraycan_rot_acc = 0, spraycan_rot_x = 0, spraycan_rot_y = 0, spraycan_rot_z = 0,
          spraycan_scale = 0, spraycan_a1 = 0, spraycan_a2 = 0, spraycan_a3 = 0, spraycan_a4 = 0;
    float tv_show_mtv_overlay = 0;
    float monitor_row1_ang = 0, monitor_row2_ang = 0, monitor_row3_ang = 0, monitor_row4_ang = 0,
          monitor_row5_ang = 0, monitor_row6_ang = 0, monitor_row7_ang = 0, monitor_row8_ang = 0,
          monitor_row9_ang = 0, monitor_row10_ang = 0, monitor_row11_ang = 0, monitor_row12_ang = 0,
          monitor_row13_ang = 0, monitor_matrix = 0;
    float tv_noise = 0;
    float lens_dirt_amount = 0;
};

extern sync_device* syncDevice;
extern bool syncActive;
// One handle per track, in registration order (the order of syncTrackName).
extern std::array<const sync_track*, syncTrackCount> SyncTracks;
extern SyncValueRecord SyncValues;

// The name of the track registered at this position.
const char* syncTrackName(int index);

// 0 when the device is made, 1 (after a message) when it is not.
int initSync(const char* base);
void registerSyncTracks();
// Every track at this row into SyncValues; allocates nothing.
void readSyncTracks(double row);

// Truncates toward zero. A track may hold NaN, an infinity or a value beyond the int range, none
// of which may reach a plain int conversion: NaN gives 0, the others the nearest int limit.
int trackValueToInt(double value);
