// A scene's tuning values as a list of 64 numbers, and reading them back from text.
#include <cerrno>
#include <cstdlib>

#include "scenes/base/base_demo_screen.h"
#include "render/render_params.h"

namespace {
constexpr std::size_t sharedValueCount = 56;  // lights and depth of field
constexpr std::size_t settingsValueCount = 64;

// The float fields behind the first 56 values, in their order.
template <class Visit>
void eachLightValue(BaseDemoScreen& scene, Visit visit) {
    auto vec = [&](glm::vec3& v) { visit(v.x); visit(v.y); visit(v.z); };
    vec(scene.dirLightDirection);
    vec(scene.dirLightAmbient);
    vec(scene.dirLightDiffuse);
    vec(scene.dirLightSpecular);
    for (int i = 0; i < 4; ++i) {
        vec(scene.pointLightPosition[i]);
        vec(scene.pointLightAmbient[i]);
        vec(scene.pointLightDiffuse[i]);
    }
    for (float* f : {&RenderParams.focalDepth, &RenderParams.focalLength, &RenderParams.fstop, &RenderParams.u_coc,
                     &RenderParams.u_dof_threshold, &RenderParams.u_dof_gain, &RenderParams.u_dof_bias,
                     &RenderParams.u_dof_fringe})
        visit(*f);
}

int truncated(double value) { return static_cast<int>(value); }
bool inIntRange(double value) { return value > -2147483649.0 && value < 2147483648.0; }
}  // namespace

std::vector<double> BaseDemoScreen::saveSettings() {
    std::vector<double> data;
    data.reserve(settingsValueCount);
    eachLightValue(*this, [&](float& value) { data.push_back(value); });
    data.push_back(camera.position.x);
    data.push_back(camera.position.y);
    data.push_back(camera.position.z);
    data.push_back(camera.pitch);
    data.push_back(camera.yaw);
    data.push_back(applyDof ? 1.0 : 0.0);
    data.push_back(RenderParams.u_bloom_type);
    data.push_back(applyBloom ? 1.0 : 0.0);
    return data;
}

// A text with fewer than 56 numbers changes nothing, and the camera and switch values are
// taken only when all 64 are there: nothing is read beyond the numbers given.
void BaseDemoScreen::loadSettings(std::string text) {
    std::vector<double> data = parseNumbers(splitLines(text));
    if (data.size() < sharedValueCount) return;
    std::size_t next = 0;
    eachLightValue(*this, [&](float& value) { value = static_cast<float>(data[next++]); });
    if (data.size() < settingsValueCount) return;
    // The three switches are truncated to int: a value beyond the int range keeps the old ones.
    if (!inIntRange(data[61]) || !inIntRange(data[62]) || !inIntRange(data[63])) return;
    camera.position = glm::vec3(data[56], data[57], data[58]);
    camera.pitch = static_cast<float>(data[59]);
    camera.yaw = static_cast<float>(data[60]);
    camera.update();
    applyDof = truncated(data[61]) == 1;
    RenderParams.u_bloom_type = truncated(data[62]);
    applyBloom = truncated(data[63]) == 1;
}

std::vector<std::string> BaseDemoScreen::splitLines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        result.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::vector<double> BaseDemoScreen::parseNumbers(std::vector<std::string> lines) {
    std::vector<double> numbers;
    for (const std::string& line : lines) {
        char* end = nullptr;
        errno = 0;
        double value = std::strtod(line.c_str(), &end);
        if (end == line.c_str() || errno == ERANGE) continue;
        numbers.push_back(value);
    }
    return numbers;
}
