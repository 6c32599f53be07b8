#pragma name "Sprite"
#pragma untinted "Plain"
#include "sprite.glsl"
