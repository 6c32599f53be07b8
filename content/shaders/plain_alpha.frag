#pragma name "Plain"
#pragma blend alpha
#include "plain.glsl"
