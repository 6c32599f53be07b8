#pragma name "Sprite"
#include "sprite.glsl"
