#pragma once
// A camera read from a model file, copied by value wherever it goes.
#include <glm/glm.hpp>

#include <string>

struct ModelCamera {
    std::string name;
    glm::vec3 up;
    glm::vec3 lookAt;
    glm::vec3 position;
};
