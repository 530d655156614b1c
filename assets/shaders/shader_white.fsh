// A white silhouette: every covered pixel turns white and keeps its coverage.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

void main() {
    float alpha = texture2D(u_texture, v_texCoord).a * v_fragmentColor.a;
    // Premultiplied: white at this coverage.
    gl_FragColor = vec4(alpha, alpha, alpha, alpha);
}
