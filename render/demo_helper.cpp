#include "render/demo_helper.h"

#include <chrono>
#include <random>

namespace {
DemoHelper* instance = nullptr;

// One generator for the whole run, seeded once: seeding a fresh one per draw cost more than the
// blink grid's whole frame budget.
std::mt19937& randomEngine() {
    static std::mt19937 engine(systemSeed());
    return engine;
}
}  // namespace

DemoHelper* helperInstance() {
    if (!instance) instance = new DemoHelper();
    return instance;
}

// std::random_device may throw where the system has no entropy source: the clock seeds instead.
unsigned int systemSeed() {
    try {
        std::random_device device;
        return device();
    } catch (const std::exception&) {
        return static_cast<unsigned int>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    }
}

double randomDouble(double lo, double hi) {
    std::uniform_real_distribution<double> distribution(lo, hi);
    return distribution(randomEngine());
}

void seedRandomDouble(unsigned int seed) { randomEngine().seed(seed); }

void frameEndHook() {}
