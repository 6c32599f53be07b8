#pragma name "Plain/Premultiplied"
#pragma blend premultiplied
#include "plain.glsl"
