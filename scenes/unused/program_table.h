#pragma once
// The programs of the unused scenes that build them in their init and rebuild some of them in a
// reload of their own, instead of through loadShaders: each scene keeps one table of its program
// members and their files, and builds the members a step names in the order it names them.
//
//   const ProgramFiles<CityScene> programs[] = {{&CityScene::modelShader, "./shaders/a.vs", "./shaders/a.fs"}};
//   buildPrograms<CityScene>(*this, programs, {&CityScene::modelShader});
#include <initializer_list>
#include <memory>
#include <span>

#include "render/shader.h"

// The vertex stage of every full-screen program.
inline constexpr const char* screenQuadVertex = "./shaders/screenquad_vtx.glsl";

template <class Scene>
struct ProgramFiles {
    std::unique_ptr<Shader> Scene::*program;
    const char* vertex;
    const char* fragment;
};

// Each listed member, in list order, gets a new Shader from its files in the table (no geometry
// stage); a former object is deleted. A member not in the table is left as it is.
template <class Scene>
void buildPrograms(Scene& scene, std::span<const ProgramFiles<Scene>> table,
                   std::initializer_list<std::unique_ptr<Shader> Scene::*> members) {
    for (std::unique_ptr<Shader> Scene::*member : members)
        for (const ProgramFiles<Scene>& files : table)
            if (files.program == member) scene.*member = std::make_unique<Shader>(files.vertex, files.fragment, "", true);
}
