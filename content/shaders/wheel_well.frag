#pragma name "Shader Graphs/wheelWell"
#pragma keep 256 128
#pragma blend premultiplied
#include "car_maps.glsl"
uniform sampler2D _WellDiffuse;
// Traffic has its whole cabin in this one picture.
uniform sampler2D _WellTexture;
uniform sampler2D _SeatDiffuse;
uniform sampler2D _WheelDiffuse;
uniform sampler2D _RollcageDiffuse;
uniform vec4 _RollcageColor = vec4(1.0);
uniform vec4 _SeatingPosition = vec4(0.0);

// The cabin lies in the roof's shadow, dark against the far windows.
const vec4 kShadow = vec4(0.62, 0.6, 0.64, 1.0);

vec4 Over(vec4 under, vec4 over) { return mix(under, vec4(over.rgb, 1.0), over.a); }

void main() {
    vec4 color = Over(vec4(0.0), texture(_WellDiffuse, uv) + texture(_WellTexture, uv));
    color = Over(color, Placed(_WheelDiffuse, _SeatingPosition.xy) * kShadow);
    color = Over(color, Placed(_SeatDiffuse, _SeatingPosition.xy) * kShadow);
    fragment = Over(color, texture(_RollcageDiffuse, uv) * vec4(_RollcageColor.rgb, 1.0)) * tint;
}
