// The image flickers towards one colour, once per cycle. The caller advances the time through
// the uniforms.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// The colour's alpha is how far the image goes towards it.
uniform vec4 u_color;
// Time into the effect and length of one cycle, in seconds.
uniform float u_ctime;
uniform float u_gtime;
// 0 pulses smoothly; any other value blinks, half a cycle on and half off.
uniform int u_type;

void main() {
    vec4 base = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float phase = u_gtime > 0.0 ? mod(u_ctime, u_gtime) / u_gtime : 0.0;
    float amount = u_type == 0 ? 0.5 - 0.5 * cos(phase * 6.2831853) : step(0.5, phase);
    gl_FragColor = vec4(mix(base.rgb, u_color.rgb * base.a, amount * u_color.a), base.a);
}
