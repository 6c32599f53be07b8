#pragma name "Plain/Opaque"
#pragma blend opaque
#include "plain.glsl"
