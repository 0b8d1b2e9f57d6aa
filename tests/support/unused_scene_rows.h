#pragma once
// Every scene class of the unused variants, with what a test needs to build and drive it: the
// built-in sources it names, the files it reads and the group of rows that share one started
// engine. One row per class; a new class is one more row.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "scenes/base/base_demo_screen.h"
#include "scenes/unused/billboard_particle_scene.h"
#include "scenes/unused/city_scene.h"
#include "scenes/unused/city_scene2.h"
#include "scenes/unused/dancer_room_scene.h"
#include "scenes/unused/deferred_shading_scene.h"
#include "scenes/unused/dot_matrix_test_scene.h"
#include "scenes/unused/gbuffer_warehouse_scene.h"
#include "scenes/unused/instanced_particle_scene.h"
#include "scenes/unused/model_camera_warehouse_scene.h"
#include "scenes/unused/monk_warehouse_scene.h"
#include "scenes/unused/noise_particle_scene.h"
#include "scenes/unused/particle_warehouse_scene.h"
#include "scenes/unused/pbr_instancing_scene.h"
#include "scenes/unused/pbr_showcase_scene.h"
#include "scenes/unused/pose_morph_dancer_scene.h"
#include "scenes/unused/sci_fi_buildings_scene.h"
#include "scenes/unused/storm_raymarch_scene.h"
#include "scenes/unused/vu_dance_scene.h"
#include "tests/support/scene_fixtures/city2_fixtures.h"
#include "tests/support/scene_fixtures/city_fixtures.h"
#include "tests/support/scene_fixtures/dancer_variant_fixtures.h"
#include "tests/support/scene_fixtures/deferred_shading_fixtures.h"
#include "tests/support/scene_fixtures/dot_matrix_fixtures.h"
#include "tests/support/scene_fixtures/gbuffer_warehouse_fixtures.h"
#include "tests/support/scene_fixtures/model_camera_warehouse_fixtures.h"
#include "tests/support/scene_fixtures/monk_warehouse_fixtures.h"
#include "tests/support/scene_fixtures/noise_particle_fixtures.h"
#include "tests/support/scene_fixtures/particle_scene_fixtures.h"
#include "tests/support/scene_fixtures/particle_warehouse_fixtures.h"
#include "tests/support/scene_fixtures/pbr_model_fixtures.h"
#include "tests/support/scene_fixtures/sci_fi_buildings_fixtures.h"
#include "tests/support/scene_fixtures/storm_fixtures.h"
#include "tests/support/scratch_working_folder.h"
#include "tests/support/warehouse_fixtures.h"

namespace unused_scenes {
constexpr int precalcTarget = 18;

using Fixtures = void (*)(const ScratchWorkingFolder&);

struct Row {
    const char* name;
    std::function<std::unique_ptr<BaseDemoScreen>()> make;
    std::vector<std::string> builtInShaders;
    Fixtures writeFixtures;  // the models, images and sky faces it reads; null for none
    int target;  // 0: the window; otherwise the fbos index it draws into under renderTargetOverride
    // The GL context it runs in. A context's rows together must leave every texture name below
    // the unit count (the show binds each texture to the unit of its own name, and a name past
    // them goes unbound); the start-up leaves about ten names, so a row whose run fails that
    // check goes into a context of its own.
    int context;
};

template <class Scene>
Row row(const char* name, int context, std::vector<std::string> builtInShaders, Fixtures writeFixtures,
         int target = 0) {
    return {name, [] { return std::make_unique<Scene>(); }, std::move(builtInShaders), writeFixtures, target, context};
}

// Every class, in the order of the parts that give them.
inline std::vector<Row> rows() {
    return {
        row<VuDanceScene>("vu_dance", 6, dancer_variant_fixtures::builtInShaders, dancer_variant_fixtures::writeDancer),
        row<DancerRoomScene>("first_dancer_room", 6, dancer_variant_fixtures::builtInShaders,
                             dancer_variant_fixtures::writeRoom),
        row<PoseMorphDancerScene>("pose_morph_dancer", 6, dancer_variant_fixtures::builtInShaders,
                                  dancer_variant_fixtures::writeDancer),
        row<DotMatrixTestScene>("dot_matrix_test", 0, dot_matrix_fixtures::builtInShaders, nullptr, precalcTarget),
        row<StormRaymarchScene>("storm_raymarch", 0, storm_fixtures::builtInShaders, nullptr),
        row<GBufferWarehouseScene>("gbuffer_warehouse", 1, gbuffer_warehouse_fixtures::builtInShaders,
                                   gbuffer_warehouse_fixtures::writeAllFixtures),
        row<ParticleWarehouseScene>("particle_warehouse", 0, particle_warehouse_fixtures::builtInShaders,
                                    [](const ScratchWorkingFolder& s) {
                                        particle_warehouse_fixtures::writeBuilding(s);
                                        writeMiramarFaces(s);
                                    }),
        row<MonkWarehouseScene>("monk_warehouse", 0, monk_warehouse_fixtures::builtInShaders,
                                [](const ScratchWorkingFolder& s) {
                                    monk_warehouse_fixtures::writeBuildingAndMonk(s);
                                    writeMiramarFaces(s);
                                }),
        row<ModelCameraWarehouseScene>("model_camera_warehouse", 3, model_camera_warehouse_fixtures::builtInShaders,
                                       [](const ScratchWorkingFolder& s) {
                                           model_camera_warehouse_fixtures::writeAllFixtures(s);
                                           writeMiramarFaces(s);
                                       }),
        row<SciFiBuildingsScene>("sci_fi_buildings", 3, sci_fi_buildings_fixtures::builtInShaders,
                                 [](const ScratchWorkingFolder& s) {
                                     sci_fi_buildings_fixtures::writeBuilding(s);
                                     sci_fi_buildings_fixtures::writeSky(s);
                                 }),
        row<DeferredShadingScene>("deferred_shading", 2, deferred_shading_fixtures::builtInShaders,
                                  deferred_shading_fixtures::writeAllFixtures),
        row<CityScene>("city", 4, city_fixtures::builtInShaders(), city_fixtures::writeCityFiles),
        row<CityScene2>("city2", 4, city2_fixtures::builtInShaders,
                        [](const ScratchWorkingFolder& s) {
                            city2_fixtures::writeModels(s);
                            writeMiramarFaces(s);
                        }),
        row<BillboardParticleScene>("billboard_particles", 0, particle_scene_fixtures::builtInShaders,
                                    particle_scene_fixtures::writeAllFiles),
        row<InstancedParticleScene>("instanced_particles", 0, particle_scene_fixtures::builtInShaders,
                                    particle_scene_fixtures::writeAllFiles),
        row<PbrShowcaseScene>("pbr_showcase", 0, pbr_model_fixtures::builtInShaders, pbr_model_fixtures::writeAll),
        row<PbrInstancingScene>("pbr_instancing", 5, pbr_model_fixtures::builtInShaders, pbr_model_fixtures::writeAll),
        row<NoiseParticleScene>("noise_particles", 0, noise_particle_fixtures::builtInShaders,
                                noise_particle_fixtures::writeLogo),
    };
}

// The rows' groups, each once, in row order.
inline std::vector<int> contexts() {
    std::vector<int> numbers;
    for (const Row& row : rows())
        if (std::find(numbers.begin(), numbers.end(), row.context) == numbers.end()) numbers.push_back(row.context);
    return numbers;
}

}  // namespace unused_scenes
