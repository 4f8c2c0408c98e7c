/*
 * Defines the root values the root analysers keep for the driver.
 */
#include "root/root_analysers.hpp"

namespace engine16 {

float E = kNoValue;
float EP = 0.0f;
byte corte_MAXcut = 0;

}  // namespace engine16
