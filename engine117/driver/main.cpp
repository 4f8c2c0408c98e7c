// ostrel117: engine 1.1.7 as a UCI program.
#include "engine.hpp"

int main() { return engine117::run(); }
