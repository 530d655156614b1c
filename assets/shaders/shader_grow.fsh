// A pulsing glow of one colour around the opaque parts of the image. The caller advances the
// time through the uniforms.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

uniform vec4 u_color;
// Time into the effect and length of one pulse, in seconds.
uniform float u_ctime;
uniform float u_gtime;
// Reach of the glow, in texture coordinates.
uniform float u_radius;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord);
    float phase = u_gtime > 0.0 ? mod(u_ctime, u_gtime) / u_gtime : 0.0;
    float pulse = 0.5 - 0.5 * cos(phase * 6.2831853);
    // Four rings of eight samples, the outer rings weighing less; the weights add up to 20.
    float around = 0.0;
    for (int ring = 1; ring <= 4; ++ring) {
        float reach = u_radius * float(ring) / 4.0;
        float weight = 1.25 - float(ring) / 4.0;
        for (int i = 0; i < 8; ++i) {
            float angle = float(i) * 0.7853982;
            around += weight * texture2D(u_texture, v_texCoord + reach * vec2(cos(angle), sin(angle))).a;
        }
    }
    float strength = min(around / 20.0, 1.0) * pulse * u_color.a;
    // The glow lies under the image; colours are premultiplied.
    vec4 glow = vec4(u_color.rgb * strength, strength);
    gl_FragColor = v_fragmentColor * (base + glow * (1.0 - base.a));
}
