#include "render/demo_helper.h"

#include <chrono>
#include <memory>
#include <random>

namespace {
DemoHelper* instance = nullptr;

// The system's random source is opened once (opening it is most of a draw's cost); every call still
// draws a new seed from it. std::random_device may throw where the system has no entropy source:
// the clock then seeds instead.
std::random_device* systemRandomDevice() {
    static std::unique_ptr<std::random_device> device = []() -> std::unique_ptr<std::random_device> {
        try {
            return std::make_unique<std::random_device>();
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    return device.get();
}

unsigned int freshSeed() {
    if (std::random_device* device = systemRandomDevice()) {
        try {
            return (*device)();
        } catch (const std::exception&) {
        }
    }
    return static_cast<unsigned int>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

DemoHelper* helperInstance() {
    if (!instance) instance = new DemoHelper();
    return instance;
}

double randomDouble(double lo, double hi) {
    std::uniform_real_distribution<double> distribution(lo, hi);
    std::mt19937 engine(freshSeed());
    return distribution(engine);
}

void frameEndHook() {}
