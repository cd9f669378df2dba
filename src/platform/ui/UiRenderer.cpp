/*
 * Turns the scene's canvases into one vertex list per pass and draws it with a single shader for
 * images and distance-field text. AppendLayer asks each graphic for its mesh, bakes colour, turn,
 * position and clip into the vertices, and groups neighbours that share a texture into runs.
 * Submit uploads the list and issues one draw call per run, in list order, so later items paint
 * over earlier ones. GL objects are made at the first Submit that has vertices, and the atlas
 * pixels are released after their upload.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/engine/Scene.h"
#include "platform/gl/GlProgram.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiTree.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace vm {
namespace {

// Bounds far beyond any window pixel, so unclipped vertices pass the same shader test and need no
// separate program or run.
constexpr Vec4 kNoClip{-1e9f, -1e9f, 1e9f, 1e9f};

const char* kVertexShader = R"(#version 330 core
uniform mat4 uMvp;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aSdf;
layout(location = 4) in vec4 aClip;
out vec2 vUv;
out vec4 vColor;
out float vSdf;
out vec4 vClip;
void main() {
    vUv = aUv; vColor = aColor; vSdf = aSdf; vClip = aClip;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Both branches output premultiplied colour, which the blend function in Submit relies on. Text
// has its edge at distance 0.5, softened by the screen-space change of d, so it stays about a
// pixel wide at any scale.
const char* kFragmentShader = R"(#version 330 core
uniform sampler2D uAtlas;
uniform sampler2D uGlyphs;
in vec2 vUv;
in vec4 vColor;
in float vSdf;
in vec4 vClip;
out vec4 fragColor;
void main() {
    if (gl_FragCoord.x < vClip.x || gl_FragCoord.y < vClip.y ||
        gl_FragCoord.x > vClip.z || gl_FragCoord.y > vClip.w) discard;
    if (vSdf > 0.5) {
        float d = texture(uGlyphs, vUv).r;
        float w = max(fwidth(d), 1e-4) * 0.7;
        float a = smoothstep(0.5 - w, 0.5 + w, d) * vColor.a;
        fragColor = vec4(vColor.rgb * a, a);
    } else {
        fragColor = texture(uAtlas, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
    }
}
)";

// The next smaller mip level of a page: each texel the average of the 2 x 2 above it, rows
// first, rounding up at each step (what Mesa's glGenerateMipmap gives, texel for texel; doing
// it here spares the driver compiling its blit shaders, a fifth of a start on llvmpipe). An
// edge of one texel pairs with itself.
std::vector<uint8_t> HalveLevel(const std::vector<uint8_t>& level, int width, int height,
                                int channels) {
    // An odd size rounds down: width 5 gives 2 texels made from columns 0 to 3, and column 4 is
    // dropped.
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> out(std::size_t(w) * h * channels);
    auto at = [&](int x, int y, int c) {
        return int(level[(std::size_t(std::min(y, height - 1)) * width + std::min(x, width - 1)) *
                             channels +
                         c]);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                // Rounding at each step matters: texels 0, 1 over 0, 0 give top 1, bottom 0 and
                // result 1, where one plain average of 0.25 would round to 0.
                const int top = (at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + 1) / 2;
                const int bottom = (at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c) + 1) / 2;
                out[(std::size_t(y) * w + x) * channels + c] = uint8_t((top + bottom + 1) / 2);
            }
    return out;
}

// A mipmapped texture of an atlas page, every level made here. The filters are set before the
// pixels so the driver allocates the whole mip chain at once.
GLuint UploadPage(const AtlasPage& page) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const bool single = page.channels == 1;
    // Single-channel rows are packed without padding; with an alignment of 4, a width not
    // divisible by 4 would be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, single ? 1 : 4);
    const GLenum internal = single ? GL_R8 : GL_RGBA8, format = single ? GL_RED : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), page.width, page.height, 0, format,
                 GL_UNSIGNED_BYTE, page.pixels.data());
    std::vector<uint8_t> level;
    const std::vector<uint8_t>* above = &page.pixels;
    int w = page.width, h = page.height;
    // Runs down to 1 x 1, since a mipmapped filter needs the full chain: 8 x 2 is followed by 4 x
    // 1, 2 x 1 and 1 x 1.
    for (int index = 1; w > 1 || h > 1; ++index) {
        // From the second pass on, `above` points at `level` itself; HalveLevel fills a new vector
        // first, so the old level is fully read before it is replaced.
        level = HalveLevel(*above, w, h, page.channels);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        glTexImage2D(GL_TEXTURE_2D, index, GLint(internal), w, h, 0, format, GL_UNSIGNED_BYTE,
                     level.data());
        above = &level;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    return texture;
}

// The group fades only alpha, and the result stays straight because the shader premultiplies:
// alpha 0.8, tint alpha 0.5 and group alpha 0.5 give 0.2.
Color ItemColor(const UiDrawItem& item) {
    Color c = item.graphic->color * item.graphic->tint;
    c.w *= item.group.alpha;
    return c;
}

// Appends one layer's triangles, mapped by `toTarget` (canvas -> target space).
template <class Map>
void AppendLayer(const UiLayer& layer, const SpriteAtlas& atlas, Map toTarget, UiDrawList& out,
                 const ScreenMapping* clipMapping) {
    UiMesh mesh;
    for (const UiDrawItem& item : layer.items) {
        const Color c = ItemColor(item);
        // Such an alpha is under half a step of an 8-bit channel, so the item would not show and
        // its mesh is not built.
        if (c.w <= 0.001f) continue;
        mesh.Clear();
        item.graphic->Populate(mesh, atlas, item.rect, c);
        Vec4 clip = kNoClip;
        // The shader compares clip with window pixels, so the rect needs a screen mapping; world
        // layers pass null and keep kNoClip.
        if (item.clipped && clipMapping) {
            const Vec2 lo = clipMapping->CanvasToPixels(item.clip.min());
            const Vec2 hi = clipMapping->CanvasToPixels(item.clip.max());
            clip = {lo.x, lo.y, hi.x, hi.y};
        }
        // `turn` holds the cosine and sine of the angle, so x near 1 means no turn. With (0, 1),
        // an offset of (1, 0) from the pivot becomes (0, 1), a quarter turn counter-clockwise,
        // done in canvas space before toTarget.
        const bool turned = item.turn.x < 1.0f - 1e-6f;
        for (const UiVertex& v : mesh.vertices) {
            Vec2 p = v.position;
            if (turned) {
                const Vec2 d = p - item.turnPivot;
                p = item.turnPivot + Vec2(d.x * item.turn.x - d.y * item.turn.y,
                                          d.x * item.turn.y + d.y * item.turn.x);
            }
            out.vertices.push_back({toTarget(p), v.uv, v.color, v.sdf, clip});
        }
        // Must follow the pushes, because AddToRun finds the run's start by counting back from the
        // end of the vertices.
        out.AddToRun(item.graphic->TextureHandle(), mesh.vertices.size());
    }
}

}  // namespace

// Merges only with the last run, since joining a distant one would change the paint order. Two
// 6-vertex items of one texture make a run of 12; 6 more of another texture start a run at 18 - 6
// = 12.
void UiDrawList::AddToRun(uint32_t texture, std::size_t count) {
    if (count == 0) return;
    if (!runs.empty() && runs.back().texture == texture)
        runs.back().count += count;
    else
        runs.push_back({texture, vertices.size() - count, count});
}

// Vertices come out in pixels with y up, matching both the projection in Draw and gl_FragCoord,
// which the clip rects are tested against.
UiDrawList BuildScreenDrawList(const Scene& scene, const SpriteAtlas& atlas, Vec2 viewport) {
    UiDrawList out;
    for (Canvas* canvas : SortedCanvases(scene, RenderMode::ScreenSpace)) {
        const ScreenMapping m = ScreenMapping::Fit(ReferenceResolution(*canvas), viewport);
        AppendLayer(
            CollectLayer(*canvas), atlas, [&](Vec2 p) { return Vec3(m.CanvasToPixels(p), 0.0f); },
            out, &m);
    }
    return out;
}

std::vector<UiGpuVertex> BuildScreenVertices(const Scene& scene, const SpriteAtlas& atlas,
                                             Vec2 viewport) {
    return BuildScreenDrawList(scene, atlas, viewport).vertices;
}

UiRenderer::UiRenderer(Scene& scene) : UiRenderer(scene, SpriteAtlas::Shared()) {}
UiRenderer::UiRenderer(Scene& scene, const SpriteAtlas& atlas) : scene_(scene), atlas_(atlas) {}

UiRenderer::~UiRenderer() {
    // The other GL objects are made only after the program links, so without a program there is
    // nothing to delete.
    if (!program_) return;
    glDeleteProgram(program_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
    glDeleteTextures(1, &glyphTexture_);
}

void UiRenderer::EnsureGl() {
    if (program_ || glFailed_) return;
    program_ = LinkProgram(kVertexShader, kFragmentShader, "UiRenderer");
    if (!program_) {
        glFailed_ = true;  // logged once; the UI draws nothing rather than retrying every frame
        return;
    }
    mvpLocation_ = glGetUniformLocation(program_, "uMvp");
    // Sampler units are program state: set once, they hold for every later draw.
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uAtlas"), 0);
    glUniform1i(glGetUniformLocation(program_, "uGlyphs"), 1);

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array records the attribute layout and its buffer, so Submit only has to bind it
    // again.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(UiGpuVertex);
    // With a buffer bound, the pointer argument is a byte offset into it. Indices and sizes must
    // match the layout locations in the vertex shader.
    auto attrib = [&](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attrib(0, 3, offsetof(UiGpuVertex, position));
    attrib(1, 2, offsetof(UiGpuVertex, uv));
    attrib(2, 4, offsetof(UiGpuVertex, color));
    attrib(3, 1, offsetof(UiGpuVertex, sdf));
    attrib(4, 4, offsetof(UiGpuVertex, clip));
    glBindVertexArray(0);

    texture_ = UploadPage(atlas_.artPage());
    glyphTexture_ = UploadPage(atlas_.glyphPage());
    // The GPU has them now; the CPU copy would only double the memory of the UI's textures.
    atlas_.ReleasePixels();
}

// Run textures bind to unit 0, where the shader samples images.
void UiRenderer::BindRunTexture(uint32_t texture) const {
    glActiveTexture(GL_TEXTURE0);
    // Texture 0 stands for the atlas art page, so a run can be built before that page has a GL
    // name.
    glBindTexture(GL_TEXTURE_2D, texture ? texture : texture_);
}

void UiRenderer::Submit(const UiDrawList& list, const Mat4& mvp, bool depthTest) {
    const std::vector<UiGpuVertex>& vertices = list.vertices;
    // The counters are set before the early returns, so an empty list reports zero rather than the
    // previous pass's numbers.
    vertexCount_ = vertices.size();
    drawCalls_ = 0;
    if (vertices.empty()) return;
    EnsureGl();
    if (!program_) return;
    glUseProgram(program_);
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, glm::value_ptr(mvp));
    // The glyph page stays on unit 1 for the whole pass, as BindRunTexture changes only unit 0;
    // text and images can therefore share a run.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(UiGpuVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // A world canvas seen from behind, or a mirrored rect, reverses the winding and would vanish
    // with culling on.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Depth is tested but not written, so the scene can hide a world canvas while its own coplanar
    // layers are ordered by the list alone.
    glDepthMask(GL_FALSE);
    for (const UiDrawRun& run : list.runs) {
        BindRunTexture(run.texture);
        glDrawArrays(GL_TRIANGLES, GLint(run.first), GLsizei(run.count));
        ++drawCalls_;
    }
    // Depth writes must come back on, because glClear leaves the depth buffer untouched while they
    // are masked.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void UiRenderer::Draw(int viewportWidth, int viewportHeight) {
    const Vec2 viewport{float(viewportWidth), float(viewportHeight)};
    glViewport(0, 0, viewportWidth, viewportHeight);
    Submit(BuildScreenDrawList(scene_, atlas_, viewport),
           glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1.0f, 1.0f), false);
    // Submit returns before setting any state when the list is empty, so this makes depth testing
    // end up off in that case too.
    glDisable(GL_DEPTH_TEST);
}

void UiRenderer::DrawWorld(const Mat4& view, const Mat4& projection, Vec2 /*viewport*/) {
    auto canvases = SortedCanvases(scene_, RenderMode::WorldSpace);
    // The translation column of the inverse view matrix is the camera's position in world space.
    const Vec3 eye = Vec3(glm::inverse(view)[3]);
    // Farthest first, as blending needs: a canvas 9 units away is drawn before one at 4. The sort
    // is stable, so equal distances keep the order SortedCanvases gave.
    std::stable_sort(canvases.begin(), canvases.end(), [&](Canvas* a, Canvas* b) {
        return glm::length(a->gameObject().position() - eye) >
               glm::length(b->gameObject().position() - eye);
    });
    UiDrawList list;
    for (Canvas* canvas : canvases) {
        const Mat4& toWorld = canvas->gameObject().LocalToWorld();
        AppendLayer(
            CollectLayer(*canvas), atlas_,
            [&](Vec2 p) { return Vec3(toWorld * Vec4(p, 0.0f, 1.0f)); }, list, nullptr);
    }
    // The vertices are already in world space, so one matrix serves every canvas and they all fit
    // in one upload.
    Submit(list, projection * view, true);
}

}  // namespace vm
