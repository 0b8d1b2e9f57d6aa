#pragma once
// The one process-wide helper object that shaders, cameras and scenes keep a pointer to,
// and the show's single source of random numbers.

class DemoHelper {};

// Created on first request and kept until the process ends.
DemoHelper* helperInstance();

// One uniform draw in [lo, hi) from the run's generator, seeded from the system's random source:
// values differ from run to run.
double randomDouble(double lo, double hi);
// Tests and the screenshot tools fix the sequence with this; the show never calls it.
void seedRandomDouble(unsigned int seed);
// A seed from the system's random source, or from the clock where the system has none: what the
// run's generator starts from.
unsigned int systemSeed();

// Ends every frame; intentionally does nothing.
void frameEndHook();
