// The texture alone: a software renderer copies it at a fraction of the cost of any arithmetic on it.
uniform sampler2D _MainTex = vec4(1.0);

void main() { fragment = texture(_MainTex, uv); }
