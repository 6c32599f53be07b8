#pragma name "Plain/Additive"
#pragma blend additive
#include "plain.glsl"
