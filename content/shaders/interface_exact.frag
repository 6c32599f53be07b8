#pragma name "Interface/Exact"
#pragma untinted "Plain"
#pragma nearest

// Pictures and letters whose texels land one to one on whole pixels: the same bytes as "Interface", for less.
uniform sampler2D _MainTex = vec4(1.0);

void main() { fragment = texture(_MainTex, uv) * tint; }
