#pragma name "Sprite/Additive"
#pragma blend additive
#pragma untinted "Plain/Additive"
#include "sprite.glsl"
