#pragma name "Sprite/Opaque"
#pragma blend opaque
#include "sprite.glsl"
