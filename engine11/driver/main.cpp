/*
 * Hands the whole program to run_driver and returns its exit status as the process's status.
 */
#include "driver/driver.hpp"

int main() { return engine11::run_driver(); }
