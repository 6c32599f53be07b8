uniform sampler2D _MainTex = vec4(1.0);
uniform vec4 _Color = vec4(1.0);

void main() { fragment = texture(_MainTex, uv) * tint * _Color; }
