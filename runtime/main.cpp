// The program entry: the show from its start-up to its end.
#include "runtime/demo_startup.h"

int main(int argc, char** argv) { return runDemo(argc, argv); }
