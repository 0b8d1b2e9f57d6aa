#include <gtest/gtest.h>

#include "render/embedded_shader_key.h"
#include "render/embedded_shader_table.h"

struct KeyCase {
    const char* path;
    const char* key;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << '"' << c.path << '"'; }

class EmbeddedShaderKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(EmbeddedShaderKeyTest, FollowsTheKeyRule) {
    EXPECT_EQ(embeddedShaderKey(GetParam().path), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EmbeddedShaderKeyTest,
    testing::Values(KeyCase{"./shaders/postprocessors/hud-overlay.fs", "hud_overlay_fs_min"},
                    KeyCase{"./shaders/screenquad_vtx.glsl", "screenquad_vtx_glsl_min"},
                    KeyCase{"./shaders/corvanel_loading.fs", "corvanel_loading_fs_min"},
                    KeyCase{"./shaders/postprocessors/imageoverlay.frag", "imageoverlay_frag_min"},
                    // No folder: the whole path is the file part.
                    KeyCase{"loader_vtx.glsl", "loader_vtx_glsl_min"},
                    // Two dots: split at the last one, the first stays.
                    KeyCase{"./shaders/a.b.fs", "a.b_fs_min"},
                    // Folders play no part, dots in them neither.
                    KeyCase{"./other.dir/shaders/none.glsl", "none_glsl_min"},
                    // A "-" after the last dot stays.
                    KeyCase{"./shaders/x.f-s", "x_f-s_min"},
                    // A trailing dot leaves a lone "_" as extension.
                    KeyCase{"./shaders/name.", "name__min"},
                    // Case is kept.
                    KeyCase{"./shaders/Mixed-Case.FS", "Mixed_Case_FS_min"},
                    // No dot in the file name: no key.
                    KeyCase{"./shaders.d/noext", ""}));

TEST(EmbeddedShaderTable, KeyNotHeldGivesEmptySource) {
    EmbeddedShaderTable table;
    EXPECT_EQ(table.get("no_such_shader_fs_min"), "");
    EXPECT_EQ(table.get(""), "");
}

TEST(EmbeddedShaderTable, SameFileNameInOtherFoldersGivesSameSource) {
    EmbeddedShaderTable table;
    std::string source = table.get(embeddedShaderKey("./shaders/corvanel_loading.fs"));
    EXPECT_FALSE(source.empty());
    EXPECT_EQ(table.get(embeddedShaderKey("./somewhere/else/corvanel_loading.fs")), source);
}
