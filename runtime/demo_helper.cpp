#include "runtime/demo_helper.h"

#include <chrono>
#include <random>

namespace {
DemoHelper* instance = nullptr;

// std::random_device may throw where the system has no entropy source; the clock then seeds instead.
unsigned int freshSeed() {
    try {
        std::random_device device;
        return device();
    } catch (const std::exception&) {
        return static_cast<unsigned int>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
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
