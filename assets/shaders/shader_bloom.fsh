// Bright parts of the image bleed light into their surroundings.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// Distance between samples, in texture coordinates.
const float kStep = 0.002;
// Only what is brighter than this glows.
const float kThreshold = 0.6;
const float kStrength = 2.0;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord);
    vec3 glow = vec3(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            vec4 near = texture2D(u_texture, v_texCoord + vec2(float(x), float(y)) * kStep);
            glow += max(near.rgb - vec3(kThreshold), vec3(0.0));
        }
    }
    glow *= kStrength / 25.0;
    gl_FragColor = v_fragmentColor * vec4(min(base.rgb + glow * base.a, vec3(1.0)), base.a);
}
