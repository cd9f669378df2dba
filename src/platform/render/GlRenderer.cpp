/*
 * Draws a frame's instanced meshes, disc shadows and effects with OpenGL, to the bound framebuffer
 * or into a render texture. The constructor links the programs and prepares the effect buffer;
 * mesh buffers and texture targets are made on first use. Render and RenderToTexture both drop the
 * targets of dead textures, clear, and hand over to DrawScene, which draws opaque batches,
 * shadows, transparent batches and effects in that order. The steps rely on GL state set by
 * earlier ones, so their order matters. A current GL context is needed throughout, destruction
 * included.
 */
#include "platform/render/GlRenderer.h"

#include "platform/engine/Log.h"
#include "platform/gl/GlProgram.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace vm {
namespace {

// ---- shaders

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColour;
layout(location = 7) in vec4 iEmissive;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec4 vColour;
out vec3 vEmissive;
out vec3 vWorld;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // The cofactor matrix is the inverse transpose up to a scale factor, which the fragment
    // stage's normalize removes: the right normals under non-uniform scale, without inverse().
    mat3 m = mat3(iModel);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cross(m[1], m[2])));
    vColour = iColour;
    vEmissive = iEmissive.rgb;
    vWorld = world.xyz;
    gl_Position = uViewProj * world;
}
)";

// The unlit path returns the instance colour untouched; DrawScene uses it for shadows. Ambient
// light blends by the normal's height: straight up takes uSky, straight down uGround, a wall half
// of each. Occlusion on sides rises from 0.72 at height 0 to 1 at 0.9. Fog starts 20 units from
// the eye and stops growing at 0.65, reached at 20 + 45 * 0.65 = 49.25 units. uLightDir points
// away from the light and must have unit length.
constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColour;
in vec3 vEmissive;
in vec3 vWorld;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uSky;
uniform vec3 uGround;
uniform vec3 uFogColour;
uniform vec3 uEye;
uniform int uUnlit;
out vec4 fragColour;
void main() {
    if (uUnlit == 1) {
        fragColour = vColour;
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDir), 0.0);
    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5);
    // Sides darken towards the floor: a cheap contact occlusion that grounds walls and feet.
    float occlusion = n.y > 0.5 ? 1.0 : mix(0.72, 1.0, clamp(vWorld.y / 0.9, 0.0, 1.0));
    vec3 colour = vColour.rgb * (ambient + uLightColour * diffuse * 0.85) * occlusion + vEmissive;
    float fog = clamp((length(vWorld - uEye) - 20.0) / 45.0, 0.0, 0.65);
    fragColour = vec4(mix(colour, uFogColour, fog), vColour.a);
}
)";

// Positions arrive in world space, already turned to the camera by DrawEffects, so no model matrix
// is needed.
constexpr const char* kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProj;
out vec4 vColour;
void main() {
    vColour = aColour;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// No light or fog is applied; the alpha takes effect through the blending DrawScene has set up.
constexpr const char* kEffectFragment = R"(#version 330 core
in vec4 vColour;
out vec4 fragColour;
void main() { fragColour = vColour; }
)";

// GL takes an offset into the bound buffer in the form of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Writes to the program in use, so glUseProgram has to come first.
void SetVec3(int location, const Vec3& v) {
    glUniform3f(location, v.x, v.y, v.z);
}

// Binds `buffer` to GL_ARRAY_BUFFER and fills it with `bytes` of `data`. Its storage grows by
// half again whenever it is too small, so steady frames only update it in place.
void Stream(GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // Needing 1000 bytes with 800 available allocates 1500, and a later 1400 then fits without
        // a new allocation.
        capacity = bytes + bytes / 2;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    // Bytes past this range keep old contents or are undefined, so a draw must not reach beyond
    // what was just written.
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

}  // namespace

GlRenderer::GlRenderer() {
    litProgram_ = LinkProgram(kLitVertex, kLitFragment, "GlRenderer");
    effectProgram_ = LinkProgram(kEffectVertex, kEffectFragment, "GlRenderer");
    // If either program is missing, setup ends here; Render then only clears and RenderToTexture
    // returns empty stats.
    ok_ = litProgram_ && effectProgram_;
    if (!ok_) return;
    auto lit = [&](const char* name) { return glGetUniformLocation(litProgram_, name); };
    litViewProj_ = lit("uViewProj");
    litLightDir_ = lit("uLightDir");
    litLightColour_ = lit("uLightColour");
    litSky_ = lit("uSky");
    litGround_ = lit("uGround");
    litFogColour_ = lit("uFogColour");
    litEye_ = lit("uEye");
    litUnlit_ = lit("uUnlit");
    effectViewProj_ = glGetUniformLocation(effectProgram_, "uViewProj");
    GLint maxTexture = 0, maxRenderbuffer = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    // A target pairs a colour texture with a depth renderbuffer of the same size, so the smaller
    // limit counts.
    maxTargetSize_ = std::min(maxTexture, maxRenderbuffer);

    glGenVertexArrays(1, &effectVao_);
    glGenBuffers(1, &effectVbo_);
    // The vertex array records the layout together with the buffer bound at each
    // glVertexAttribPointer call, so effectVbo_ must be bound first. Stream keeps the buffer's
    // name when it grows, so this setup stays valid.
    glBindVertexArray(effectVao_);
    glBindBuffer(GL_ARRAY_BUFFER, effectVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(EffectVertex),
                          Offset(offsetof(EffectVertex, colour)));
    glBindVertexArray(0);
}

GlRenderer::~GlRenderer() {
    for (TextureTarget& target : targets_) {
        // A texture can outlive the renderer; its handle is zeroed so that it does not name a
        // deleted GL texture.
        if (auto texture = target.texture.lock()) texture->nativeHandle = 0;
        Free(target);
    }
    for (GpuMesh& m : meshes_) {
        glDeleteVertexArrays(kPassCount, m.vao);
        glDeleteBuffers(kPassCount, m.instances);
        glDeleteBuffers(1, &m.vbo);
    }
    glDeleteVertexArrays(1, &effectVao_);
    glDeleteBuffers(1, &effectVbo_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(effectProgram_);
}

// Returns the GL buffers of a mesh, uploading its vertices the first time the id is asked for.
// Later changes to the library's data are not picked up. Growing the array may move its entries,
// so the reference should not be kept across another call.
GlRenderer::GpuMesh& GlRenderer::Mesh(MeshId id) {
    if (id >= meshes_.size()) meshes_.resize(id + 1);
    GpuMesh& gpu = meshes_[id];
    if (gpu.vbo) return gpu;
    const MeshData& data = MeshLibrary::Shared().Get(id);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    gpu.vertexCount = int(data.vertices.size());
    glGenVertexArrays(kPassCount, gpu.vao);
    glGenBuffers(kPassCount, gpu.instances);
    // The passes share the vertices, but each has its own instance buffer and vertex array, so an
    // opaque, a shadow and a transparent draw of one mesh write to different buffers.
    for (int pass = 0; pass < kPassCount; ++pass) {
        glBindVertexArray(gpu.vao[pass]);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(offsetof(MeshVertex, normal)));
        glBindBuffer(GL_ARRAY_BUFFER, gpu.instances[pass]);
        const GLsizei stride = sizeof(InstanceData);
        // A mat4 attribute takes one location per column, so iModel at location 2 fills 2 to 5,
        // and colour and emissive follow at 6 and 7. These numbers must match the layout in
        // kLitVertex.
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                                  Offset(offsetof(InstanceData, model) + column * sizeof(Vec4)));
        glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(InstanceData, colour)));
        glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(InstanceData, emissive)));
        for (GLuint a = 2; a <= 7; ++a) {
            glEnableVertexAttribArray(a);
            // Advances these attributes once per instance; position and normal keep the default
            // and advance per vertex.
            glVertexAttribDivisor(a, 1);
        }
    }
    glBindVertexArray(0);
    return gpu;
}

// Draws one batch with the program and state already set. `instances` is the start of the whole
// array, and batch.first picks the slice to upload.
void GlRenderer::DrawBatch(const MeshBatch& batch, const InstanceData* instances, Pass pass,
                           DrawStats& stats) {
    // Leaves before Mesh, so an empty batch does not upload its mesh either.
    if (batch.count == 0) return;
    GpuMesh& mesh = Mesh(batch.mesh);
    Stream(mesh.instances[pass], mesh.capacity[pass], instances + batch.first,
           batch.count * sizeof(InstanceData));
    glBindVertexArray(mesh.vao[pass]);
    glDrawArraysInstanced(GL_TRIANGLES, 0, mesh.vertexCount, GLsizei(batch.count));
    ++stats.drawCalls;
    stats.instances += int(batch.count);
    // Ten instances of a 36-vertex mesh count as 10 * 36 / 3 = 120 triangles.
    stats.triangles += int(batch.count) * mesh.vertexCount / 3;
}

// Builds every particle and line as world-space quads in one vertex array and draws them in a
// single call. Nothing is sorted here: they blend in list order, particles before lines. Blending
// and the depth state come from DrawScene.
void GlRenderer::DrawEffects(const RenderFrame& frame, DrawStats& stats) {
    effectVertices_.clear();
    const Mat4& view = frame.camera.view;
    // The camera's world-space right and up axes are the first two rows of the view rotation. glm
    // indexes by column first, so a row is gathered across three columns.
    const Vec3 right{view[0][0], view[1][0], view[2][0]};
    const Vec3 up{view[0][1], view[1][1], view[2][1]};
    auto quad = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                    const Vec4& colour) {
        // Corners go round the quad, giving triangles a-b-c and a-c-d, or six vertices.
        for (const Vec3& p : {a, b, c, a, c, d}) effectVertices_.push_back({p, colour});
    };
    const ParticleList& particles = frame.effects.particles;
    for (std::size_t i = 0; i < particles.Count(); ++i) {
        const Vec3 p = particles.positions[i];
        const Vec3 r = right * (particles.sizes[i].x * 0.5f);
        const Vec3 u = up * (particles.sizes[i].y * 0.5f);
        quad(p - r - u, p + r - u, p + r + u, p - r + u, particles.colours[i]);
    }
    const LineList& lines = frame.effects.lines;
    for (std::size_t i = 0; i < lines.Count(); ++i) {
        const Vec3 a = lines.points[2 * i], b = lines.points[2 * i + 1];
        // The cross product is perpendicular both to the segment and to the line from its middle
        // to the camera, which turns the ribbon's flat side to the viewer.
        Vec3 side = glm::cross(b - a, frame.camera.position - (a + b) * 0.5f);
        const float len = glm::length(side);
        // The length vanishes for a segment without length or one pointing straight at the camera.
        // It has no usable side, and the division below would be by zero.
        if (len < 1e-6f) continue;
        // Scales the side to half the width: at width 0.1 each edge lies 0.05 from the line.
        side *= lines.widths[i] * 0.5f / len;
        quad(a - side, b - side, b + side, a + side, lines.colours[i]);
    }
    if (effectVertices_.empty()) return;

    Stream(effectVbo_, effectCapacity_, effectVertices_.data(),
           effectVertices_.size() * sizeof(EffectVertex));
    glUseProgram(effectProgram_);
    const Mat4 viewProj = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(effectViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    glBindVertexArray(effectVao_);
    glDisable(GL_CULL_FACE);  // ribbons may be seen from either side
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(effectVertices_.size()));
    glEnable(GL_CULL_FACE);
    ++stats.drawCalls;
    stats.triangles += int(effectVertices_.size() / 3);
}

// Finds or creates the GL objects behind a render texture and matches them to its current size.
// Returns null when that size cannot be drawn into, with the texture's handle set to 0. The
// pointer is into targets_, so use it before the next call.
GlRenderer::TextureTarget* GlRenderer::Target(const std::shared_ptr<RenderTexture>& texture) {
    auto same = [&](const TextureTarget& t) {
        // Neither ordering before the other means both share one control block. This needs no
        // lock, and a new texture at a dead one's address is not mistaken for it.
        return !t.texture.owner_before(texture) && !texture.owner_before(t.texture);
    };
    auto it = std::find_if(targets_.begin(), targets_.end(), same);
    if (it == targets_.end()) {
        targets_.push_back({});
        it = targets_.end() - 1;
        it->texture = texture;
    }
    TextureTarget& target = *it;
    if (target.width == texture->width && target.height == texture->height) {
        // A size the driver refused stays refused (and logged once) until it changes.
        texture->nativeHandle = target.colour;
        return target.colour ? &target : nullptr;
    }
    // Stored before the checks, so a refused size matches the test above next time and is neither
    // retried nor logged again.
    target.width = texture->width;
    target.height = texture->height;
    if (target.width > maxTargetSize_ || target.height > maxTargetSize_) {
        Log::Error("GlRenderer: a {}x{} render texture is larger than the driver's {} pixels",
                   target.width, target.height, maxTargetSize_);
        Free(target);
        texture->nativeHandle = 0;
        return nullptr;
    }
    // True for a new entry and after Free has zeroed the names. The filters are set because GL's
    // default minifying filter expects mipmaps, which this texture does not have.
    if (!target.colour) {
        glGenTextures(1, &target.colour);
        glGenRenderbuffers(1, &target.depth);
        glGenFramebuffers(1, &target.framebuffer);
        glBindTexture(GL_TEXTURE_2D, target.colour);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    // Storage is respecified in place, so the texture keeps its name for the UI.
    glBindTexture(GL_TEXTURE_2D, target.colour);
    // Null data only allocates; the contents are undefined until RenderToTexture clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width, target.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // The target's framebuffer stays bound from here on, success or not; RenderToTexture binds the
    // caller's again.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("GlRenderer: cannot draw into a {}x{} render texture (status {:#x})",
                   target.width, target.height, status);
        // Free zeroes the colour name, so the lines below hand out handle 0 and return null.
        Free(target);
    }
    texture->nativeHandle = target.colour;
    return target.colour ? &target : nullptr;
}

// Deletes the GL objects; the entry stays (with its size) until its texture is gone.
void GlRenderer::Free(TextureTarget& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteRenderbuffers(1, &target.depth);
    glDeleteTextures(1, &target.colour);
    // Zero marks an entry without storage: Target tests for it, and GL ignores zero names if Free
    // runs again.
    target.framebuffer = target.depth = target.colour = 0;
}

// Entries hold their textures weakly, so a dropped texture's GL objects live on until the next
// Render or RenderToTexture call gets here.
void GlRenderer::PurgeTextureTargets() {
    std::erase_if(targets_, [](TextureTarget& target) {
        if (!target.texture.expired()) return false;
        Free(target);
        return true;
    });
}

// Draws the scene into the bound framebuffer. The caller must have set the viewport, cleared, and
// left depth writes on, or opaque meshes would not hide what lies behind them. Blending stays on
// and depth writes and testing off at return; callers restore the depth mask and the winding.
DrawStats GlRenderer::DrawScene(const RenderFrame& frame) {
    DrawStats stats;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // A mirrored view, or a projection that looks along +z, turns the winding over; both
    // together cancel out.
    const float handedness = glm::determinant(glm::mat3(frame.camera.view)) *
                             glm::determinant(glm::mat3(frame.camera.projection));
    // A plain view has determinant 1 and the usual GL perspective a negative one, so the product
    // is negative and front faces are counter-clockwise. Mirroring the view makes it positive and
    // selects clockwise; otherwise culling would remove the front faces.
    glFrontFace(handedness > 0.0f ? GL_CW : GL_CCW);
    glDisable(GL_BLEND);

    glUseProgram(litProgram_);
    const Mat4 viewProj = frame.camera.projection * frame.camera.view;
    glUniformMatrix4fv(litViewProj_, 1, GL_FALSE, &viewProj[0][0]);
    // The direction must not be zero, since normalizing it would give no valid vector.
    SetVec3(litLightDir_, glm::normalize(frame.light.direction));
    SetVec3(litLightColour_, frame.light.colour);
    SetVec3(litSky_, frame.light.ambientSky);
    SetVec3(litGround_, frame.light.ambientGround);
    // Fog fades towards the clear colour, so distant geometry merges with the background.
    SetVec3(litFogColour_, Vec3(frame.clearColour));
    SetVec3(litEye_, frame.camera.position);
    // Uniforms keep their value in the program between frames, so lit drawing is selected
    // explicitly.
    glUniform1i(litUnlit_, 0);
    for (const MeshBatch& batch : frame.opaque)
        DrawBatch(batch, frame.instances.data(), kOpaque, stats);

    // Everything blended from here on reads depth but does not write it. Alpha accumulates as
    // coverage, so the colour stays premultiplied in a texture that starts transparent.
    glEnable(GL_BLEND);
    // Over a transparent texel, a source alpha of 0.5 stores half the colour and alpha 0.5; a
    // second such layer gives 0.5 + 0.5 * 0.5 = 0.75. Using the colour factors for alpha would
    // store only 0.25 for the first layer.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (!frame.shadows.empty()) {
        glUniform1i(litUnlit_, 1);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the discs slightly towards the camera in depth. Lying level with the floor they
        // would otherwise fail or flicker under GL_LESS.
        glPolygonOffset(-1.0f, -1.0f);
        // All shadows share the disc mesh, so they go out as a single batch starting at the first
        // instance.
        const MeshBatch all{MeshLibrary::Shared().standard().disc, 0,
                            uint32_t(frame.shadows.size())};
        DrawBatch(all, frame.shadows.data(), kShadow, stats);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glUniform1i(litUnlit_, 0);
    }
    // Drawn in the order given, which decides how overlapping surfaces blend because they write no
    // depth.
    for (const MeshBatch& batch : frame.transparent)
        DrawBatch(batch, frame.instances.data(), kTransparent, stats);
    DrawEffects(frame, stats);
    glDisable(GL_DEPTH_TEST);
    return stats;
}

// Draws to whichever framebuffer is bound, then runs the overlays on top.
void GlRenderer::Render(const RenderFrame& frame, std::span<IOverlayPass* const> overlays) {
    PurgeTextureTargets();
    stats_ = {};
    const Viewport& vp = frame.viewport;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    glClearColor(frame.clearColour.x, frame.clearColour.y, frame.clearColour.z, 1.0f);
    // glClear skips the depth buffer while depth writes are off, so they are turned on first.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!ok_) return;

    stats_ = DrawScene(frame);
    // Overlays run in span order and start from the state DrawScene left: blending on, depth test
    // and depth writes off.
    for (IOverlayPass* pass : overlays)
        if (pass) pass->Draw(frame.camera.view, frame.camera.projection, vp);

    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Draws a frame into a texture and puts the caller's framebuffer and viewport back. The texture's
// own size sets the viewport; frame.viewport is not used. A missing texture or a side below 1
// gives empty stats.
DrawStats GlRenderer::RenderToTexture(const RenderFrame& frame,
                                      const std::shared_ptr<RenderTexture>& texture) {
    PurgeTextureTargets();
    if (!ok_ || !texture || texture->width < 1 || texture->height < 1) return {};
    GLint previousFramebuffer = 0;
    GLint previousViewport[4] = {};
    // Read before Target runs, because Target binds framebuffers itself.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer);
    glGetIntegerv(GL_VIEWPORT, previousViewport);
    const TextureTarget* target = Target(texture);
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
        return {};
    }

    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glViewport(0, 0, target->width, target->height);
    const Vec4& clear = frame.clearColour;
    // Unlike Render, this keeps the clear colour's alpha, so a texture can start out transparent.
    glClearColor(clear.x, clear.y, clear.z, clear.w);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const DrawStats stats = DrawScene(frame);

    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previousFramebuffer));
    glViewport(previousViewport[0], previousViewport[1], previousViewport[2], previousViewport[3]);
    return stats;
}

}  // namespace vm
