#pragma once
// Scenes keep their programs for the run, as the show's do: the scenes a test makes live until the
// process ends, so that the leak checker finds what they made still reachable. Each test makes
// its own, so none starts from what an earlier test, or an earlier run of itself, left in one.
#include <memory>
#include <vector>

#include "scenes/base/base_demo_screen.h"

inline std::vector<std::unique_ptr<BaseDemoScreen>>& keptForTheRun() {
    static auto* const kept = new std::vector<std::unique_ptr<BaseDemoScreen>>;
    return *kept;
}
// A new scene of that class, kept for the run: a test that sets it up again would otherwise
// overwrite the programs of an earlier one.
template <class Scene>
Scene& newSceneKeptForTheRun() {
    return static_cast<Scene&>(*keptForTheRun().emplace_back(std::make_unique<Scene>()));
}
