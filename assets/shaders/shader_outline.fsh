// A line of one colour around the opaque parts of the image.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

uniform vec3 u_outlineColor;
// Width of the line, in texture coordinates.
uniform float u_radius;

void main() {
    vec4 base = texture2D(u_texture, v_texCoord);
    float around = 0.0;
    // Eight directions, an eighth of a turn apart.
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7853982;
        vec2 offset = u_radius * vec2(cos(angle), sin(angle));
        around = max(around, texture2D(u_texture, v_texCoord + offset).a);
    }
    // The line lies under the image; colours are premultiplied.
    vec4 line = vec4(u_outlineColor * around, around);
    gl_FragColor = v_fragmentColor * (base + line * (1.0 - base.a));
}
