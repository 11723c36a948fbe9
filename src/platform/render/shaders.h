#pragma once

namespace korvath::shaders {

inline constexpr const char* kVertex = R"(
attribute vec2 position;
attribute vec2 texture_position;
attribute vec4 ink;
attribute float recolored;
uniform vec2 canvas_size;
varying vec2 v_texture_position;
varying vec4 v_ink;
varying float v_recolored;

void main() {
  gl_Position = vec4(vec2(2.0, -2.0) * position / canvas_size + vec2(-1.0, 1.0), 0.0, 1.0);
  v_texture_position = texture_position;
  v_ink = ink;
  v_recolored = recolored;
}
)";

// Nearly every pixel goes through this one, often without a graphics card: keep it to one read and one
// product.
inline constexpr const char* kPlain = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 v_texture_position;
varying vec4 v_ink;

void main() {
  gl_FragColor = texture2D(picture, v_texture_position) * v_ink;
}
)";

// Looks for a texel's colour in the top row of the palette. Without high precision it could not tell
// neighbouring colours apart, and it had better not compile.
inline constexpr const char* kPalette = R"(
precision highp float;
uniform sampler2D picture;
uniform vec2 picture_size;
uniform sampler2D palette_texture;
uniform vec2 texel_size;
uniform vec4 palette_UVs;  // left, top, right, bottom, each half a texel further on
uniform float palette_index;
varying vec2 v_texture_position;
varying vec4 v_ink;
varying float v_recolored;

const int kMostColors = 256;
const vec3 kRoundingError = vec3(0.75 / 255.0);

vec4 swapped(vec4 color) {
  vec2 entry = palette_UVs.xy;
  bool found = false;
  for (int i = 0; i < kMostColors; ++i) {
    if (color.a == 0.0 || entry.x > palette_UVs.z - 0.5 * texel_size.x) break;
    found = all(lessThan(abs(texture2D(palette_texture, entry).rgb * color.a - color.rgb), kRoundingError));
    if (found) break;
    entry.x = palette_UVs.x + float(i + 1) * texel_size.x;
  }
  vec4 replacement = texture2D(palette_texture, entry + vec2(0.0, palette_index * texel_size.y));
  return found ? replacement * color.a : color;
}

void main() {
  // A blend of two texels would be in no palette.
  vec2 texel_centre = (floor(v_texture_position * picture_size) + 0.5) / picture_size;
  bool recolored = v_recolored > 0.5;
  vec4 color = texture2D(picture, recolored ? texel_centre : v_texture_position);
  if (recolored) color = swapped(color);
  gl_FragColor = color * v_ink;
}
)";

}  // namespace korvath::shaders
