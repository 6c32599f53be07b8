#pragma name "Light Tree"

// Five frames side by side: staged, one to three ambers, and go.
uniform sampler2D _MainTex;
uniform float _StagingFloat = 0.75;
uniform float _SetFloat = 0.8;
uniform float _RaceStarted = 0.0;

const float kFrames = 5.0;
// The two staging lamps lie above these heights, and light from the top as the value rises past 0.5.
const vec2 kStagingRows = vec2(0.848, 0.795);

void main() {
    float ambers = clamp(round((_SetFloat - 0.8) * 10.0), 0.0, 3.0);
    float frame = _RaceStarted > 0.5 ? kFrames - 1.0 : ambers;
    // The last frame is the one whose staging lamps are dark.
    bool dark = uv.y > kStagingRows.x ? _StagingFloat < 0.55 : uv.y > kStagingRows.y && _StagingFloat < 0.7;
    if (dark) frame = kFrames - 1.0;
    fragment = texture(_MainTex, vec2((frame + uv.x) / kFrames, uv.y)) * tint;
}
