#pragma name "Sprite/Additive"
#pragma blend additive
#include "sprite.glsl"
