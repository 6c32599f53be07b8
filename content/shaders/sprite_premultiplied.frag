#pragma name "Sprite/Premultiplied"
#pragma blend premultiplied
#pragma untinted "Plain/Premultiplied"
#include "sprite.glsl"
