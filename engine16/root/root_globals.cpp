#include "root/root_analysers.hpp"

namespace engine16 {

float E = -10000000.0f;
float EP = 0.0f;
byte corte_MAXcut = 0;

}  // namespace engine16
