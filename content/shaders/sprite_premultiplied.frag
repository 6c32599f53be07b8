#pragma name "Sprite/Premultiplied"
#pragma blend premultiplied
#include "sprite.glsl"
