// A band of light sweeping diagonally over the image, once per cycle. The caller advances the
// time through the uniforms.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// Time into the effect and length of one sweep, in seconds.
uniform float u_ctime;
uniform float u_gtime;
// Light added at the centre of the band; only red, green and blue are read.
uniform vec4 u_color;

// Half the width of the band, in texture coordinates along the diagonal.
const float kBand = 0.15;

void main() {
    vec4 base = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float phase = u_gtime > 0.0 ? mod(u_ctime, u_gtime) / u_gtime : 0.0;
    // From beyond the top-left corner to beyond the bottom-right one.
    float centre = phase * (2.0 + 2.0 * kBand) - kBand;
    float light = 1.0 - smoothstep(0.0, kBand, abs(v_texCoord.x + v_texCoord.y - centre));
    gl_FragColor = vec4(min(base.rgb + u_color.rgb * light * base.a, vec3(1.0)), base.a);
}
