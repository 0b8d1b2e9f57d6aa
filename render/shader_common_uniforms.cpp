/*
 * Sends a program the per-frame values shared by every pass: the audio spectrum, music and part
 * time, the active part and the RenderParams fields, each to its uniform by name. Call it after
 * use(), since every setter writes to the current program. A name that the program lacks gets
 * location -1 and is ignored.
 */
#include "render/shader.h"

#include "audio/music.h"
#include "sync/part_selection.h"
#include "render/render_params.h"

void Shader::setCommonUniforms() {
    const RenderParamRecord& p = RenderParams;
    // The whole spectrum array is sent, with its size as the element count.
    setFloatArray("fft", spectrum.data(), static_cast<int>(spectrum.size()));
    setFloat("time", musicTime);
    setFloat("hsv", p.hsv);
    setFloat("zofs", p.zofs);
    setVec2("resolution", static_cast<float>(p.renderWidth), static_cast<float>(p.renderHeight));
    // resolution uses the render size, while screenAspect uses the window size.
    setFloat("screenAspect", static_cast<float>(p.windowWidth) / static_cast<float>(p.windowHeight));
    setInt("activeDemoPart", activePart);
    setBool("apply_bloom", p.apply_bloom);
    setFloat("dof1", p.dof1);
    setFloat("dof2", p.dof2);
    setFloat("dof3", p.dof3);
    setBool("apply_dof", p.apply_dof);
    setVec2("mouse", p.mouse);
    // The camera offset and the rotation (in degrees) each go out as three separate floats.
    setFloat("ofs_x", p.cameraOffset.x);
    setFloat("ofs_y", p.cameraOffset.y);
    setFloat("ofs_z", p.cameraOffset.z);
    setFloat("u_rx", p.cameraRotation.x);
    setFloat("u_ry", p.cameraRotation.y);
    setFloat("u_rz", p.cameraRotation.z);
    setBool("u_apply_tonemap", p.u_apply_tonemap);
    // The light track is doubled: a value of 0.5 reaches the shader as 1.0.
    setFloat("lightAdd", p.light_add * 2.0f);
    setFloat("u_bloom_mix", p.u_bloom_mix);
    setFloat("u_bloom_bright_factor", p.u_bloom_bright_factor);
    setFloat("u_bloom_bright_threshold", p.u_bloom_bright_threshold);
    setFloat("partTime", partTime);
    setFloat("u_chroma", p.u_chroma);
    setFloat("u_fade_to_black", p.u_fade_to_black);
    setFloat("u_facet_intensity", p.u_facet_intensity);
    setFloat("focalDepth", p.focalDepth);
    setFloat("focalLength", p.focalLength);
    setFloat("fstop", p.fstop);
    setFloat("u_coc", p.u_coc);
    setFloat("u_dof_threshold", p.u_dof_threshold);
    setFloat("u_dof_gain", p.u_dof_gain);
    setFloat("u_dof_bias", p.u_dof_bias);
    setFloat("u_dof_fringe", p.u_dof_fringe);
    setFloat("u_dof_blur_scale", p.u_dof_blur_scale);
    setInt("u_bloom_type", p.u_bloom_type);
    setFloat("glitch_amount", p.glitch_amount);
}
