#pragma name "Sprite/Emissive"
#pragma blend premultiplied
uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;

void main() {
    vec4 body = texture(_MainTex, uv), light = texture(_EmissionMap, uv);
    fragment = vec4(body.rgb * body.a + light.rgb * light.a, body.a) * tint;
}
