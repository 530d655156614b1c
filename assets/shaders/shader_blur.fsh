// A blur with a tent-shaped weight over a square of samples.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// Size of the texture in pixels.
uniform vec2 resolution;
// Reach of the blur in pixels.
uniform float blurRadius;
// Samples on each side of the centre along each axis; at most kMaxSamples are taken.
uniform float sampleNum;

const int kMaxSamples = 8;

void main() {
    vec2 pixel = 1.0 / resolution;
    float spacing = sampleNum > 0.0 ? blurRadius / sampleNum : 0.0;
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int x = -kMaxSamples; x <= kMaxSamples; ++x) {
        for (int y = -kMaxSamples; y <= kMaxSamples; ++y) {
            vec2 cell = vec2(float(x), float(y));
            if (abs(cell.x) > sampleNum || abs(cell.y) > sampleNum) continue;
            float weight = (sampleNum + 1.0 - abs(cell.x)) * (sampleNum + 1.0 - abs(cell.y));
            sum += weight * texture2D(u_texture, v_texCoord + cell * spacing * pixel);
            total += weight;
        }
    }
    gl_FragColor = v_fragmentColor * (sum / total);
}
