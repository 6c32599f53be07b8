#pragma name "Sprite/Opaque"
#pragma blend opaque
#pragma untinted "Plain/Opaque"
#include "sprite.glsl"
