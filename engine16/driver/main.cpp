/*
 * Runs the engine driver and returns its result as the process exit status.
 */
#include "driver/driver.hpp"

int main() { return engine16::run_driver(); }
