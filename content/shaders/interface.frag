#pragma name "Interface"
#pragma untinted "Plain"

uniform sampler2D _MainTex = vec4(1.0);

void main() { fragment = texture(_MainTex, uv) * tint; }
