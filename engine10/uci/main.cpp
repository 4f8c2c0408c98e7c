/*
 * Program entry: runs the UCI driver's line loop and returns its exit status.
 */
#include "uci/driver.hpp"

int main() { return engine10::principal(); }
