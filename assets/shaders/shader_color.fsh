// The image is tinted towards one colour and back, once per cycle. The caller advances the time
// through the uniforms.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// The colour's alpha is how far the tint goes at its strongest.
uniform vec4 u_color;
// Time into the effect and length of one cycle, in seconds.
uniform float u_ctime;
uniform float u_gtime;

void main() {
    vec4 base = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float phase = u_gtime > 0.0 ? mod(u_ctime, u_gtime) / u_gtime : 0.0;
    float amount = (0.5 - 0.5 * cos(phase * 6.2831853)) * u_color.a;
    gl_FragColor = vec4(mix(base.rgb, u_color.rgb * base.a, amount), base.a);
}
