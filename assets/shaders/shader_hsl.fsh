// Shifts hue, saturation and lightness.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;

// Hue turn in degrees; saturation and lightness are added, each then kept within 0..1.
uniform float u_dH;
uniform float u_dS;
uniform float u_dL;

vec3 toHsl(vec3 rgb) {
    float high = max(max(rgb.r, rgb.g), rgb.b);
    float low = min(min(rgb.r, rgb.g), rgb.b);
    float lightness = (high + low) / 2.0;
    float chroma = high - low;
    if (chroma <= 0.0) return vec3(0.0, 0.0, lightness);
    float saturation = chroma / (1.0 - abs(2.0 * lightness - 1.0));
    float hue;
    if (high == rgb.r) {
        hue = mod((rgb.g - rgb.b) / chroma, 6.0);
    } else if (high == rgb.g) {
        hue = (rgb.b - rgb.r) / chroma + 2.0;
    } else {
        hue = (rgb.r - rgb.g) / chroma + 4.0;
    }
    return vec3(hue / 6.0, saturation, lightness);
}

vec3 toRgb(vec3 hsl) {
    float chroma = (1.0 - abs(2.0 * hsl.z - 1.0)) * hsl.y;
    float sector = hsl.x * 6.0;
    float second = chroma * (1.0 - abs(mod(sector, 2.0) - 1.0));
    vec3 rgb;
    if (sector < 1.0) {
        rgb = vec3(chroma, second, 0.0);
    } else if (sector < 2.0) {
        rgb = vec3(second, chroma, 0.0);
    } else if (sector < 3.0) {
        rgb = vec3(0.0, chroma, second);
    } else if (sector < 4.0) {
        rgb = vec3(0.0, second, chroma);
    } else if (sector < 5.0) {
        rgb = vec3(second, 0.0, chroma);
    } else {
        rgb = vec3(chroma, 0.0, second);
    }
    return rgb + vec3(hsl.z - chroma / 2.0);
}

void main() {
    vec4 base = v_fragmentColor * texture2D(u_texture, v_texCoord);
    if (base.a <= 0.0) {
        gl_FragColor = base;
        return;
    }
    // The colour math runs on straight colour; the result is premultiplied again.
    vec3 hsl = toHsl(base.rgb / base.a);
    hsl.x = fract(hsl.x + u_dH / 360.0);
    hsl.y = clamp(hsl.y + u_dS, 0.0, 1.0);
    hsl.z = clamp(hsl.z + u_dL, 0.0, 1.0);
    gl_FragColor = vec4(toRgb(hsl) * base.a, base.a);
}
