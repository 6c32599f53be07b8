// What paint and window tint share.
uniform vec4 _ColorHigh = vec4(0.56, 0.66, 0.76, 1.0);
uniform vec4 _ColorLow = vec4(0.11, 0.15, 0.23, 1.0);
uniform float _PaintContrast = 1.0;
uniform float _Highlight = 0.6;
uniform int _PearlOn = 0;
uniform vec4 _ColorPearl = vec4(1.0);
uniform float _PearlEffect = 0.0;
uniform float _StudioLightStrength = 0.0;

// In steps, like a pixel artist's ramp.
float Stepped(float tone) { return clamp(floor((tone - 0.5) * _PaintContrast * 9.0 + 5.0) / 9.0, 0.0, 1.0); }

// The second colour shows where the surface turns away.
vec3 Pearled(vec3 color, float turn, float tone) {
    float share = floor(clamp(turn * 2.4 - 0.25, 0.0, 1.0) * 4.0) * 0.25;
    return mix(color, _ColorPearl.rgb * (0.5 + 0.5 * tone), share * _PearlEffect * float(_PearlOn));
}

vec3 RimLight(float turn) { return vec3(0.2, 0.26, 0.34) * min(_StudioLightStrength, 2.0) * turn * turn; }
