/*
 * Maps each named sync track onto a field of SyncValueRecord and fills that record once per frame.
 * initSync makes the device, then registerSyncTracks fetches the tracks in table order into
 * SyncTracks. readSyncTracks then samples each track at a row and stores the value through a
 * variant of member pointers, converting it to the field's type. Order matters: registering with a
 * null device gives null tracks, and reading before registering samples null tracks, both of which
 * yield 0.0. SyncValues is the shared record the rest of the program reads.
 */
#include "sync/sync_tracks.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <variant>

// Null until initSync succeeds.
sync_device* syncDevice = nullptr;
// Set only on a successful initSync; nothing here clears it.
bool syncActive = false;
// Slot i holds the track of table entry i; value-initialised to null, so reading before
// registration stores zeros.
std::array<const sync_track*, syncTrackCount> SyncTracks{};
SyncValueRecord SyncValues;

namespace {

using V = SyncValueRecord;

// One axis of a vec3 field that gathers three tracks.
struct Vec3Axis {
    // field selects the vec3 member and axis (0, 1 or 2) selects its x, y or z component.
    glm::vec3 V::*field;
    int axis;
};

using SyncField = std::variant<int V::*, double V::*, bool V::*, float V::*, Vec3Axis>;

// The variant alternative held in field decides how the sampled double is converted when stored.
struct SyncTrackEntry {
    const char* name;
    SyncField field;
};

// The tracks in registration order, each with the field that holds its value.
const std::array<SyncTrackEntry, syncTrackCount> syncTrackTable{{
    {"light_add", &V::light_add},
    {"time:active_part", &V::active_part},
    {"time:current_part_time", &V::current_part_time},
    {"bloom:bloom_type", &V::bloom_type},
    {"bloom:bloom_mp_mix", &V::bloom_mp_mix},
    {"bloom:bloom_mp_darken", &V::bloom_mp_darken},
    {"bloom:bloom_mp_bright", &V::bloom_mp_bright},
    {"bloom:bloom_mp_bright_th", &V::bloom_mp_bright_th},
    {"dof:focal_depth", &V::focal_depth},
    {"dof:focal_length", &V::focal_length},
    {"dof:focal_stop", &V::focal_stop},
    {"fadetoblack", &V::fadetoblack},
    {"camera:cam.x", &V::cam_x},
    {"camera:cam.y", &V::cam_y},
    {"camera:cam.z", &V::cam_z},
    {"camera:cam.rx", &V::cam_rx},
    {"camera:cam.ry", &V::cam_ry},
    {"camera:cam.rz", &V::cam_rz},
    {"camera:global_fov", &V::global_fov},
    {"postprocess:chroma", &V::chroma},
    {"postprocess:lens_dirt_amount", &V::lens_dirt_amount},
    {"postprocess:glitch_amount", &V::glitch_amount},
    {"postprocess:facet_amount", &V::facet_amount},
    {"postprocess:crossfade", &V::crossfade},
    {"postprocess:cracks", &V::cracks},
    {"postprocess:slice", &V::slice},
    {"border_y", &V::border_y},
    {"intro:title_overlay", &V::title_overlay},
    {"intro:logo_overlay", &V::logo_overlay},
    {"intro:quillmoth_text", &V::quillmoth_text},
    {"intro:presents_text", &V::presents_text},
    {"intro:wheels_blend", &V::wheels_blend},
    {"intro:intro_num_balls", &V::intro_num_balls},
    {"credz:credits_light_amount", &V::credits_light_amount},
    {"credz:credits_indices", &V::credits_indices},
    {"credz:credits_indices2", &V::credits_indices2},
    {"spkr:spkr_text1_xp", &V::spkr_text1_xp},
    {"spkr:spkr_texture1", &V::spkr_texture1},
    {"spkr:spkr_visible1", &V::spkr_visible1},
    {"spkr:spkr_text2_xp", &V::spkr_text2_xp},
    {"spkr:spkr_texture2", &V::spkr_texture2},
    {"spkr:spkr_visible2", &V::spkr_visible2},
    {"spkr:spkr_tv_overlay", &V::spkr_tv_overlay},
    {"spkr:spkr_text_offset", &V::spkr_text_offset},
    {"spkr:spkr_text_alpha", &V::spkr_text_alpha},
    {"spkr:spkr_text_zoom", &V::spkr_text_zoom},
    {"spkr:spkr_text_clip", &V::spkr_text_clip},
    {"dotmatrix:dotmatrix_a1", &V::dotmatrix_a1},
    {"dotmatrix:dotmatrix_a2", &V::dotmatrix_a2},
    {"dotmatrix:dotmatrix_a3", &V::dotmatrix_a3},
    {"greets:greets_rotation", &V::greets_rotation},
    {"greets:greets_texture_1", &V::greets_texture_1},
    {"greets:greets_texture_2", &V::greets_texture_2},
    {"greets:greets_stripes_count", &V::greets_stripes_count},
    {"mic:mic_rotation_x", &V::mic_rotation_x},
    {"mic:mic_rotation_y", &V::mic_rotation_y},
    {"mic:mic_rotation_z", &V::mic_rotation_z},
    {"mic:mic_text_1_rotation", &V::mic_text_1_rotation},
    {"mic:mic_text_1_scale", &V::mic_text_1_scale},
    {"mic:mic_text_2_rotation", &V::mic_text_2_rotation},
    {"mic:mic_text_2_scale", &V::mic_text_2_scale},
    {"mic:mic_text_mesh", &V::mic_text_mesh},
    {"mic:mic_texture_1", &V::mic_texture_1},
    {"mic:mic_texture_2", &V::mic_texture_2},
    {"skull:skull_jaw_x_angle", &V::skull_jaw_x_angle},
    {"skull:mic_visibility", &V::mic_visibility},
    {"skull:mic_cam_x", Vec3Axis{&V::mic_cam, 0}},
    {"skull:mic_cam_y", Vec3Axis{&V::mic_cam, 1}},
    {"skull:mic_cam_z", Vec3Axis{&V::mic_cam, 2}},
    {"skull:mic_cam_rx", Vec3Axis{&V::mic_cam_r, 0}},
    {"skull:mic_cam_ry", Vec3Axis{&V::mic_cam_r, 1}},
    {"skull:mic_cam_rz", Vec3Axis{&V::mic_cam_r, 2}},
    {"skull:skull_wf_alpha", &V::skull_wf_alpha},
    {"skull:skull_bg_mix", &V::skull_bg_mix},
    {"skull:skull_text_index", &V::skull_text_index},
    {"mirror:mirror_overlay_idx", &V::mirror_overlay_idx},
    {"mirror:mirror_alpha", &V::mirror_alpha},
    {"dance:dance_mix_amount", &V::dance_mix_amount},
    {"dance:dance_from_frame", &V::dance_from_frame},
    {"dance:dance_to_frame", &V::dance_to_frame},
    {"dance:dance_mesh_object", &V::dance_mesh_object},
    {"dance:dance_mesh_object2", &V::dance_mesh_object2},
    {"dance:dance_circle_1", &V::dance_circle_1},
    {"dance:dance_circle_2", &V::dance_circle_2},
    {"dance:dance_circle_3", &V::dance_circle_3},
    {"dance:dance_vinyl_rotation", &V::dance_vinyl_rotation},
    {"dance:dance_arrows_1", &V::dance_arrows_1},
    {"dance:dance_arrows_2", &V::dance_arrows_2},
    {"dance:dance_rotate_y", &V::dance_rotate_y},
    {"dance:dance_explode", &V::dance_explode},
    {"dance:dance_text1_visible", &V::dance_text1_visible},
    {"dance:dance_text2_visible", &V::dance_text2_visible},
    {"dance:dance_text3_visible", &V::dance_text3_visible},
    {"dance:dance_text4_visible", &V::dance_text4_visible},
    {"dance:dance_text5_visible", &V::dance_text5_visible},
    {"dance:dance_text6_visible", &V::dance_text6_visible},
    {"dance:dance_text7_visible", &V::dance_text7_visible},
    {"dance:dance_text8_visible", &V::dance_text8_visible},
    {"dance:dance_text_zpos", &V::dance_text_zpos},
    {"dance:dance_text_emissive", &V::dance_text_emissive},
    {"light:dir_light_x", &V::dir_light_x},
    {"light:dir_light_y", &V::dir_light_y},
    {"light:dir_light_z", &V::dir_light_z},
    {"light:pl1_pos_x", &V::pl1_pos_x},
    {"light:pl1_pos_y", &V::pl1_pos_y},
    {"light:pl1_pos_z", &V::pl1_pos_z},
    {"light:pl1_intensity", &V::pl1_intensity},
    {"light:pl1_state", &V::pl1_state},
    {"light:pl2_pos_x", &V::pl2_pos_x},
    {"light:pl2_pos_y", &V::pl2_pos_y},
    {"light:pl2_pos_z", &V::pl2_pos_z},
    {"light:pl2_intensity", &V::pl2_intensity},
    {"light:pl2_state", &V::pl2_state},
    {"light:pl3_pos_x", &V::pl3_pos_x},
    {"light:pl3_pos_y", &V::pl3_pos_y},
    {"light:pl3_pos_z", &V::pl3_pos_z},
    {"light:pl3_intensity", &V::pl3_intensity},
    {"light:pl3_state", &V::pl3_state},
    {"light:pl4_pos_x", &V::pl4_pos_x},
    {"light:pl4_pos_y", &V::pl4_pos_y},
    {"light:pl4_pos_z", &V::pl4_pos_z},
    {"light:pl4_intensity", &V::pl4_intensity},
    {"light:pl4_state", &V::pl4_state},
    {"spraycan:spraycan_rot_acc", &V::spraycan_rot_acc},
    {"spraycan:spraycan_rot_x", &V::spraycan_rot_x},
    {"spraycan:spraycan_rot_y", &V::spraycan_rot_y},
    {"spraycan:spraycan_rot_z", &V::spraycan_rot_z},
    {"spraycan:spraycan_scale", &V::spraycan_scale},
    {"spraycan:spraycan_a1", &V::spraycan_a1},
    {"spraycan:spraycan_a2", &V::spraycan_a2},
    {"spraycan:spraycan_a3", &V::spraycan_a3},
    {"spraycan:spraycan_a4", &V::spraycan_a4},
    {"tv:tv_show_mtv_overlay", &V::tv_show_mtv_overlay},
    {"tv_noise", &V::tv_noise},
    {"monitor:monitor_row1_ang", &V::monitor_row1_ang},
    {"monitor:monitor_row2_ang", &V::monitor_row2_ang},
    {"monitor:monitor_row3_ang", &V::monitor_row3_ang},
    {"monitor:monitor_row4_ang", &V::monitor_row4_ang},
    {"monitor:monitor_row5_ang", &V::monitor_row5_ang},
    {"monitor:monitor_row6_ang", &V::monitor_row6_ang},
    {"monitor:monitor_row7_ang", &V::monitor_row7_ang},
    {"monitor:monitor_row8_ang", &V::monitor_row8_ang},
    {"monitor:monitor_row9_ang", &V::monitor_row9_ang},
    {"monitor:monitor_row10_ang", &V::monitor_row10_ang},
    {"monitor:monitor_row11_ang", &V::monitor_row11_ang},
    {"monitor:monitor_row12_ang", &V::monitor_row12_ang},
    {"monitor:monitor_row13_ang", &V::monitor_row13_ang},
    {"monitor:monitor_matrix", &V::monitor_matrix},
}};

// Stores one track value in its field, converted to the field's type.
struct StoreValue {
    // The record being filled; the visitor lives for one std::visit call only.
    V& values;
    double value;
    // Ints go through trackValueToInt, so NaN and out-of-range values are clamped rather than cast
    // directly.
    void operator()(int V::*field) const { values.*field = trackValueToInt(value); }
    void operator()(double V::*field) const { values.*field = value; }
    // Any nonzero value counts as true, negatives and NaN included.
    void operator()(bool V::*field) const { values.*field = value != 0.0; }
    void operator()(float V::*field) const { values.*field = static_cast<float>(value); }
    // Writes one component only; the other two keep what their own entries stored. This lets three
    // table rows build one vec3: for example, skull:mic_cam_y at 2.5 sets mic_cam[1] to 2.5f.
    void operator()(Vec3Axis target) const { (values.*target.field)[target.axis] = static_cast<float>(value); }
};

}  // namespace

// index must lie in 0..syncTrackCount-1, since it goes straight to std::array::operator[].
const char* syncTrackName(int index) {
    return syncTrackTable[index].name;
}

// Returns 0 on success. It returns 1 when no device could be made (null or absolute base, or out
// of memory). In that case syncDevice stays null and syncActive keeps its value.
int initSync(const char* base) {
    std::printf("Start Rocket Init\n");
    syncDevice = sync_create_device(base);
    if (syncDevice == nullptr) {
        std::printf("Could not init Rocket - damn\n");
        return 1;
    }
    syncActive = true;
    return 0;
}

void registerSyncTracks() {
    // Each new sync_get_track reads its file at once, so this loop does all the file reading. A
    // second call finds the tracks already held by the device and reads nothing again.
    for (int i = 0; i < syncTrackCount; ++i) SyncTracks[i] = sync_get_track(syncDevice, syncTrackTable[i].name);
}

// Every field is overwritten on every call, so no value carries over from an earlier row. A null
// or keyless track stores 0.0, which becomes 0, 0.0, false or 0.0f depending on the field.
void readSyncTracks(double row) {
    for (int i = 0; i < syncTrackCount; ++i)
        std::visit(StoreValue{SyncValues, sync_track_value(SyncTracks[i], row)}, syncTrackTable[i].field);
}

// Truncates toward zero and saturates. For example, 3.9 gives 3, -3.9 gives -3, NaN gives 0, 1e10
// gives INT_MAX and -1e10 gives INT_MIN.
int trackValueToInt(double value) {
    if (std::isnan(value)) return 0;
    const double truncated = std::trunc(value);
    // The comparison is made in double before any cast, because casting a double beyond int's
    // range is undefined. INT_MAX and INT_MIN convert to double exactly, so a value equal to
    // either also takes this path.
    if (truncated >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (truncated <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(truncated);
}
