/*
 * Holds the GLSL text of four vertex and fragment pairs: meshes, shadow depth, sky and UI quads.
 * The sources carry no #version line, because ShaderProgram puts shaderPrelude() in front when it
 * compiles them. Within a pair, the outputs of the vertex stage must match the inputs of the
 * fragment stage by name and type. Attribute locations are fixed in the text, so the vertex array
 * set-up has to use the same numbers.
 */
#include "engine/desktop/shaders.hpp"

namespace engine::desktop::shaders {

// The instance's matrix arrives as four columns in locations 4 to 7. For a box scaled by 2 along
// x, the normal (1,0,0) becomes 2 * 1/4 = 0.5 long, still square to its face, and the fragment
// stage normalises it. The 1e-8 floor avoids dividing by zero when an axis is scaled to nothing.
// StaticBatches::writeMembers does the same sum on the CPU, so the two must change together.
const std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec2 uTiling;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec4 vShadow;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  mat3 m = mat3(model);
  // A scaled box keeps its normals square to its faces: divide by the squared scale.
  vec3 invScale = vec3(1.0 / max(dot(m[0], m[0]), 1e-8), 1.0 / max(dot(m[1], m[1]), 1e-8),
                       1.0 / max(dot(m[2], m[2]), 1e-8));
  vNormal = m * (aNormal * invScale);
  vColor = aColor * iColor;
  vUv = aUv * uTiling;
  vWorld = world.xyz;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// uSunDirection points the way the light travels, hence the minus signs, and must have unit length
// for the dot products to be cosines. Points outside the shadow map count as lit. The depth bias
// grows from 0.0008 on a face square to the sun to 0.0028 on one edge-on, against self-shadowing.
// Ambient runs from 1.15 facing up to 0.45 facing down. Fog is on when uFog.x exceeds 0.5 and goes
// from uFog.y to uFog.z: with 100 and 300, a point 200 away is half fogged.
const std::string_view kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec4 vShadow;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform float uUnlit;
uniform float uUseShadow;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFog;
uniform vec3 uFogColor;
float sunVisibility(vec3 n) {
  if (uUseShadow < 0.5) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float z = p.z - (0.0008 + 0.002 * (1.0 - clamp(dot(n, -uSunDirection), 0.0, 1.0)));
  vec2 texel = 0.75 / vec2(textureSize(uShadowMap, 0));
  // Four filtered taps soften the edge of the shadow.
  float lit = texture(uShadowMap, vec3(p.xy + vec2(-texel.x, -texel.y), z)) +
              texture(uShadowMap, vec3(p.xy + vec2(texel.x, -texel.y), z)) +
              texture(uShadowMap, vec3(p.xy + vec2(-texel.x, texel.y), z)) +
              texture(uShadowMap, vec3(p.xy + vec2(texel.x, texel.y), z));
  return lit * 0.25;
}
void main() {
  vec4 base = vColor;
  base *= texture(uTexture, vUv);
  vec3 rgb = base.rgb;
  if (uUnlit < 0.5) {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uSunDirection), 0.0) * sunVisibility(n);
    // Soft ambient: faces turned to the sky get a little more than those turned down.
    vec3 ambient = uAmbient * (0.8 + 0.35 * n.y);
    rgb *= ambient + uSunColor * diffuse;
  }
  if (uFog.x > 0.5) {
    float d = distance(vWorld, uCameraPosition);
    rgb = mix(rgb, uFogColor, clamp((d - uFog.y) / max(uFog.z - uFog.y, 0.001), 0.0, 1.0));
  }
  fragColor = vec4(rgb, base.a);
}
)";

// Reads position and matrix from the same locations as the mesh shader and ignores the other
// attributes, so a vertex array laid out for meshes serves here too.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";

// The depth is written by the rasteriser without help, so the colour is a mere constant.
const std::string_view kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// One triangle made from gl_VertexID, with no attributes: ids 0, 1 and 2 give (-1,-1), (3,-1) and
// (-1,3), which covers the whole clip square. Its depth is the middle of the range, not the far
// end, so what it hides depends on the depth state and draw order.
const std::string_view kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const std::string_view kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTan;
uniform vec3 uSky;
uniform vec3 uHorizon;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
void main() {
  vec3 d = normalize(uForward + vNdc.x * uTan.x * uRight + vNdc.y * uTan.y * uUp);
  vec3 c;
  if (d.y > 0.0)
    c = mix(uHorizon, uSky, pow(clamp(d.y * 1.8, 0.0, 1.0), 0.6));
  else
    c = mix(uHorizon, uHorizon * 0.8, clamp(-d.y * 6.0, 0.0, 1.0));
  float s = max(dot(d, -uSunDirection), 0.0);
  c += uSunColor * (pow(s, 600.0) * 0.8 + pow(s, 12.0) * 0.12);
  fragColor = vec4(c, 1.0);
}
)";

// Maps (0,0) to the lower left clip corner and uScreen to the upper right: on an 800 by 600
// screen, (400,300) lands at the centre. y is not flipped here. vLayer is flat because it is a
// code to compare, not a quantity to interpolate.
const std::string_view kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aLayer;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
flat out float vLayer;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLayer = aLayer;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A quad reads a layer of the UI's image array (layer 0 or more), or the run's own
// texture: an image (-1) or a single-channel glyph atlas, whose red is the alpha (-2).
const std::string_view kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in float vLayer;
out vec4 fragColor;
uniform sampler2DArray uImages;
uniform sampler2D uTexture;
void main() {
  vec4 t;
  if (vLayer > -0.5) {
    t = texture(uImages, vec3(vUv, vLayer));
  } else {
    t = texture(uTexture, vUv);
    if (vLayer < -1.5) t = vec4(1.0, 1.0, 1.0, t.r);
  }
  fragColor = t * vColor;
}
)";

}  // namespace engine::desktop::shaders
