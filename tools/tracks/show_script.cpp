#include "tools/tracks/show_script.h"

const std::vector<RestingValue>& restingValues() {
    static const std::vector<RestingValue> values{
        {"bloom:bloom_type", 1},        {"bloom:bloom_mp_mix", 0.4f},    {"bloom:bloom_mp_bright", 1.0f},
        {"bloom:bloom_mp_bright_th", 0.2f},
        {"dof:focal_depth", 1.5f},      {"dof:focal_length", 4.0f},      {"dof:focal_stop", 2.0f},
        {"camera:cam.z", -3.0f},        {"camera:global_fov", 45.0f},
        {"postprocess:lens_dirt_amount", 0.3f},
        {"tv_noise", 0.05f},
        {"light:dir_light_x", -0.2f},   {"light:dir_light_y", -1.0f},    {"light:dir_light_z", -0.3f},
        {"light:pl1_pos_x", 2.0f},      {"light:pl1_pos_y", 2.0f},       {"light:pl1_pos_z", 2.0f},
        {"light:pl1_intensity", 1.0f},  {"light:pl1_state", 1.0f},
        {"light:pl2_pos_x", -2.0f},     {"light:pl2_pos_y", 2.0f},       {"light:pl2_pos_z", 2.0f},
        {"light:pl2_intensity", 1.0f},  {"light:pl2_state", 1.0f},
        {"light:pl3_pos_x", 0.0f},      {"light:pl3_pos_y", 3.0f},       {"light:pl3_pos_z", -2.0f},
        {"light:pl3_intensity", 1.0f},  {"light:pl3_state", 1.0f},
        {"light:pl4_pos_x", 0.0f},      {"light:pl4_pos_y", 1.0f},       {"light:pl4_pos_z", 3.0f},
        {"light:pl4_intensity", 1.0f},  {"light:pl4_state", 1.0f},
        // The dancer room as part 12's cross-fade pre-renders it: rings at their size, the second
        // pose half seen, the words' depth and glow.
        {"dance:dance_circle_1", 1.0f}, {"dance:dance_circle_2", 1.0f},  {"dance:dance_circle_3", 1.0f},
        {"dance:dance_mesh_object2", 1.0f}, {"dance:dance_mix_amount", 0.5f},
        {"dance:dance_text_zpos", -2.0f}, {"dance:dance_text_emissive", 1.0f},
    };
    return values;
}

// In the short test set part 12 needs more than 5 s so that its cross-fade pre-render runs: with
// a 20 s song its share of 8 in 25 gives it 6.4 s. The full-length show gives each part the
// seconds its programs time, and a second or two more; a part whose programs time nothing lasts
// long enough for its moves to be seen.
const std::vector<ScriptedPart>& standinShow() {
    static const std::vector<ScriptedPart> parts{
        // The ring is whole from 8 s, thins from 16 s and has faded at 18.5 s; only then the
        // picture cross-fades into part 1.
        {"title", 1, 21, {{"intro:quillmoth_text", 0, 1, 0.0f, 0.2f}, {"intro:presents_text", 0, 1, 0.2f, 0.4f},
                          {"intro:title_overlay", 0, 1, 0.4f, 0.6f}, {"intro:logo_overlay", 0, 1, 0.55f, 0.75f},
                          {"postprocess:crossfade", 0, 1, 0.9f, 1.0f}}},
        {"laser balls", 1, 8, {{"intro:intro_num_balls", 1, 12, 0.0f, 0.6f}, {"intro:wheels_blend", 0, 1, 0.7f, 1.0f}}},
        // The names assemble until about four fifths of each part (1332, 720 and 768 triangles).
        {"credits brastel", 1, 8, {{"credz:credits_light_amount", 0, 1}, {"credz:credits_indices", 0, 1700},
                                   {"camera:cam.z", -2.5f, -2.5f}, {"camera:cam.ry", -8, 8}}},
        {"credits pelk", 1, 8, {{"credz:credits_light_amount", 0, 1}, {"credz:credits_indices", 0, 900},
                                {"camera:cam.z", -2.5f, -2.5f}}},
        {"credits drux", 1, 8, {{"credz:credits_light_amount", 0, 1}, {"credz:credits_indices", 0, 1000},
                                {"camera:cam.z", -2.5f, -2.5f}}},
        // The eye stands about where part 5's quaternion camera does, (0.75, 0.19, -4.2), looking
        // along +z at the speakers and the meters, and pans a little; two lights from its side.
        // The lyrics unroll and scroll; the TV picture and its frame come in at the end.
        {"speakers", 1, 10, {{"camera:cam.x", 0.745f, 0.745f}, {"camera:cam.y", -0.19f, -0.19f},
                             {"camera:cam.z", -4.207f, -4.207f}, {"camera:cam.ry", 176, 184},
                             {"light:pl1_pos_x", 1.5f, 1.5f}, {"light:pl1_pos_y", 1.8f, 1.8f}, {"light:pl1_pos_z", -3, -3},
                             {"light:pl2_pos_x", -2, -2}, {"light:pl2_pos_y", 0.5f, 0.5f}, {"light:pl2_pos_z", -2.5f, -2.5f},
                             {"dof:focal_depth", 3, 3}, {"skull:skull_wf_alpha", 0.45f, 0.45f},
                             {"spkr:spkr_text_zoom", -2.2f, -2.2f}, {"spkr:spkr_text_alpha", 1, 1},
                             {"spkr:spkr_text_clip", 0, 1, 0.05f, 0.5f}, {"spkr:spkr_text_offset", 0, 0.7f},
                             {"postprocess:crossfade", 0, 1, 0.8f, 0.95f}, {"spkr:spkr_tv_overlay", 0, 1, 0.85f, 1.0f}}},
        // parts 6 and 7 place their objects 5 units along -z from the origin; "cameraPos" is the
        // camera offset itself, so a positive cam.z steps back from them. The test
        // picture of part 6, which carries the channel logo itself, plays until 1.41 s and again
        // from 16.69 s: the logo track is on only between, a little inside. The part's four spheres (5.62 to 8.57 s) close
        // in from 5 units off to 1.5 as light:pl2_pos_x rises.
        {"filler", 1, 18.5, {{"tv:tv_show_mtv_overlay", 0, 1, 1.5f, 1.5f, MoveTiming::PartSeconds},
                             {"tv:tv_show_mtv_overlay", 1, 0, 16.6f, 16.6f, MoveTiming::PartSeconds},
                             {"light:pl1_intensity", 1, 1},
                             {"light:pl1_pos_x", 2, 2}, {"light:pl1_pos_y", 2.5f, 2.5f}, {"light:pl1_pos_z", -2, -2},
                             {"light:pl2_pos_x", 3, 6.5f, 5.62f, 8.57f, MoveTiming::PartSeconds},
                             {"light:pl2_pos_z", 0.05f, 0.05f}, {"camera:cam.z", 1, 0}}},
        {"metaball on tv", 1, 8, {{"tv:tv_show_mtv_overlay", 1, 1}, {"light:pl4_intensity", 0, 2},
                                  {"light:pl1_pos_x", -3, -3}, {"light:pl1_pos_y", 1.5f, 1.5f}, {"light:pl1_pos_z", -3, -3},
                                  {"light:pl2_pos_x", 3, 3}, {"light:pl2_pos_y", 1.5f, 1.5f}, {"light:pl2_pos_z", -6, -6},
                                  {"light:pl3_pos_x", 0, 0}, {"light:pl3_pos_y", 2, 2}, {"light:pl3_pos_z", -9, -9},
                                  {"camera:cam.z", 1, 0}, {"camera:cam.ry", -8, 8}}},
        // The pattern runs through shapes, triangles, circles and stripes in 32 beats at 134 a
        // minute, 14.3 s.
        {"tv dot matrix", 1, 16, {{"dotmatrix:dotmatrix_a1", 1, 1}, {"dotmatrix:dotmatrix_a2", 0, 0},
                                  {"dotmatrix:dotmatrix_a3", 1, 1}, {"postprocess:cracks", 0, 0.8f},
                                  {"light:pl2_intensity", 0.08f, 0.08f}}},
        // The skull (768 triangles, from the crown down) and its jaw (320) build up triangle by
        // triangle, counted by light:pl4_intensity and pl4_pos_z (light 4 stays off), seen from
        // above at first; the jaw opens, the microphones come in on the left through their own
        // camera, and at the end the triangles fly apart.
        {"skull", 1, 10, {{"camera:cam.y", -0.25f, -0.25f}, {"camera:cam.z", -3.2f, -3.2f}, {"camera:cam.ry", -12, 12},
                          {"camera:cam.rx", 50, 0, 0.0f, 0.5f},
                          {"light:pl4_state", 0, 0}, {"light:pl4_intensity", 3, 2304, 0.0f, 0.5f},
                          {"light:pl4_pos_z", 3, 960, 0.1f, 0.55f}, {"skull:skull_jaw_x_angle", 0, 20, 0.5f, 0.7f},
                          {"skull:mic_visibility", 0, 1, 0.3f, 0.35f}, {"skull:mic_cam_x", -2.4f, -2.4f},
                          {"skull:mic_cam_y", 0.3f, 0.3f}, {"skull:mic_cam_z", -11, -11},
                          {"mic:mic_rotation_x", 15, 15},
                          {"skull:skull_bg_mix", 0.4f, 0.4f}, {"skull:skull_text_index", 0, 8.99f},
                          {"skull:skull_wf_alpha", 0.35f, 0.35f}, {"dance:dance_explode", 0, 0.6f, 0.75f, 1.0f}}},
        // The ring from 10 units off, the spinning billboard just before the eye; the text cube
        // (texts 68 to 71) then the sign (72 to 75) turning over it; at the end the picture slides
        // into the stripes that part 11 opens with.
        {"microphone", 1, 10, {{"camera:cam.z", -10.5f, -10.5f}, {"mic:mic_rotation_y", 0, 360},
                               {"mic:mic_text_mesh", 1, 2.99f}, {"mic:mic_text_1_rotation", -40, 140},
                               {"mic:mic_text_1_scale", 2.5f, 2.5f}, {"mic:mic_text_2_rotation", -30, 30},
                               {"mic:mic_text_2_scale", 2, 2}, {"mic:mic_texture_1", 68, 71.99f},
                               {"mic:mic_texture_2", 72, 75.99f}, {"greets:greets_stripes_count", 12, 12},
                               {"postprocess:crossfade", 0, 1, 0.7f, 1.0f}}},
        // The cassette turns from side A (card GP01, greetings 23 to 27) through edge-on to side B
        // (card GP02, greetings 43 to 52); it cracks and is sliced towards the end.
        {"greets", 1, 12, {{"camera:cam.z", -5.5f, -5.5f}, {"greets:greets_rotation", -120, 120},
                           {"greets:greets_texture_1", 23, 27.99f}, {"greets:greets_texture_2", 43, 52.99f},
                           {"greets:greets_stripes_count", 12, 12}, {"postprocess:cracks", 0, 0.5f, 0.6f, 1.0f},
                           {"postprocess:slice", 0, 0.2f, 0.85f, 1.0f}}},
        // The eye where the frame driver puts it once the cross-fade into part 13 runs, which
        // needs more than 5 s of part time (9.8 s in the full-length show, 5.2 s in the test set);
        // the text image turns from MirrorText02 to MirrorText03 half way, and the glass cracks
        // for a while.
        {"mirror", 8, 12, {{"camera:cam.y", 1, 1}, {"camera:cam.z", -8.5f, -8.5f}, {"camera:cam.rx", 47, 47},
                           {"camera:cam.ry", 45, 45}, {"postprocess:crossfade", 0, 1, 0.82f, 1.0f},
                           {"mirror:mirror_overlay_idx", 16, 17.9f}, {"mirror:mirror_alpha", 0.6f, 0.6f},
                           {"postprocess:cracks", 0, 0.5f, 0.3f, 0.6f}}},
        // The eye where the frame driver puts it for part 12's cross-fade, panning a little; the
        // dancer steps through the nine poses while the second pose runs back through them, turns,
        // and at the end flies apart; the rings breathe, the record spins, the arrows close in;
        // two words show in each half (only exactly 1 shows one); the mirror overlay fades out over
        // the first 2 s, and the picture slides into part 14's background from 9.6 s.
        {"dancer room", 1, 12, {{"camera:cam.y", -0.5f, -0.5f}, {"camera:cam.z", -2.65f, -2.65f},
                                {"camera:cam.rx", 9, 9}, {"camera:cam.ry", -10, 10}, {"dof:focal_depth", 2.6f, 2.6f},
                                {"dance:dance_mesh_object", 0, 8.99f}, {"dance:dance_mesh_object2", 8.99f, 0},
                                {"dance:dance_rotate_y", -30, 30}, {"dance:dance_explode", 0, 0.8f, 0.7f, 1.0f},
                                {"dance:dance_circle_1", 1, 1.2f}, {"dance:dance_circle_2", 0.9f, 1.1f},
                                {"dance:dance_circle_3", 1.1f, 0.8f}, {"dance:dance_vinyl_rotation", 0, 360},
                                {"dance:dance_arrows_1", 0.3f, 0}, {"dance:dance_arrows_2", 0.3f, 0},
                                {"dance:dance_text1_visible", 1, 0, 0.5f, 0.6f}, {"dance:dance_text4_visible", 1, 0, 0.5f, 0.6f},
                                {"dance:dance_text3_visible", 0, 1, 0.4f, 0.5f}, {"dance:dance_text7_visible", 0, 1, 0.4f, 0.5f},
                                {"dance:dance_text_emissive", 1.5f, 1.5f}, {"skull:skull_jaw_x_angle", 0, 20},
                                {"postprocess:crossfade", 0, 1, 0.8f, 1.0f}}},
        // The eye where part 14's quaternion camera stands, (0.75, 0.19, -4.2), looking along +z
        // at the can; the helix (from 3.7 s of part time, beyond the short test set) drawn in to
        // a radius of 2.8. The tag fades in, worn at first, then shakes.
        {"spraycan", 1, 10, {{"camera:cam.x", 0.745f, 0.745f}, {"camera:cam.y", -0.19f, -0.19f},
                             {"camera:cam.z", -4.207f, -4.207f}, {"camera:cam.ry", 180, 180},
                             {"spraycan:spraycan_scale", 0.35f, 0.35f}, {"spraycan:spraycan_rot_acc", 0, 90},
                             {"spraycan:spraycan_rot_x", -20, 20}, {"spraycan:spraycan_rot_y", 0, 360},
                             {"spraycan:spraycan_rot_z", 10, 10}, {"spraycan:spraycan_a1", 0, 0.6f},
                             {"spraycan:spraycan_a2", 0.8f, 0, 0.0f, 0.6f}, {"spraycan:spraycan_a3", 0.2f, 0.2f},
                             {"spraycan:spraycan_a4", 0, 0.5f, 0.7f, 1.0f}}},
        // The eye stands before the tower, low, tilted up along it, and circles it a little; the
        // levels twist, each turned by its own track, more the higher it stands; the content
        // pattern steps from 0 to 5 (the ramp truncates to whole patterns).
        {"monitor", 1, 12, {{"monitor:monitor_matrix", 0, 5.99f}, {"camera:global_fov", 60, 60},
                            {"camera:cam.y", 0, 0}, {"camera:cam.z", -12.5f, -12.5f}, {"camera:cam.rx", -20, -20},
                            {"camera:cam.ry", -20, 20}, {"dof:focal_depth", 9, 9},
                            {"light:pl1_pos_x", 7, 7}, {"light:pl1_pos_y", 2, 2}, {"light:pl1_pos_z", 12, 12},
                            {"light:pl2_pos_x", -7, -7}, {"light:pl2_pos_y", 8, 8}, {"light:pl2_pos_z", 10, 10},
                            {"monitor:monitor_row1_ang", 0, 8}, {"monitor:monitor_row2_ang", 0, 16},
                            {"monitor:monitor_row3_ang", 0, 24}, {"monitor:monitor_row4_ang", 0, 32},
                            {"monitor:monitor_row5_ang", 0, 40}, {"monitor:monitor_row6_ang", 0, 48},
                            {"monitor:monitor_row7_ang", 0, 56}, {"monitor:monitor_row8_ang", 0, 64},
                            {"monitor:monitor_row9_ang", 0, 72}, {"monitor:monitor_row10_ang", 0, 80},
                            {"monitor:monitor_row11_ang", 0, 88}, {"monitor:monitor_row12_ang", 0, 96},
                            {"monitor:monitor_row13_ang", 0, 104}}},
        {"korrel intro", 1, 6, {{"bloom:bloom_type", 2, 2}, {"bloom:bloom_mp_mix", 0.6f, 0.6f}}},
        // The screen switches off from 7 s to 8.7 s; the dots fly apart from 11.05 s, over 2 s.
        {"c64", 1, 14.5, {{"fadetoblack", 0, 0.45f}, {"camera:cam.z", -16, -16}}},
    };
    return parts;
}
