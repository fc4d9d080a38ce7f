/*
 * Draws a list of triangles with OpenGL ES 3, either to the framebuffer already bound or to one of
 * its own. A frame uploads its textures, fits the target to the screen, clears it and sends all
 * vertices at once; then each batch sets its state and draws its range of them. Masks are counts
 * in the stencil buffer, raised and lowered by batches of their own, and painting happens where
 * the count equals the batch's depth. The vertex buffer and the framebuffer are bound once, in the
 * constructor, and everything later relies on those bindings.
 */
#include "platform/render/gles/GlesDevice.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/base/Application.h"
#include "platform/base/Screen.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {

/// The sheets' padding keeps neighbours apart down to this level.
constexpr int LAST_MIP_LEVEL = 2;

// Positions arrive in clip space, so no matrix has to be set between batches. `fill` is flat: a
// triangle takes it from one of its vertices, without blending between them.
constexpr const char* VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 tintIn;
layout(location = 3) in vec4 fillIn;
out vec2 uv;
out vec4 tint;
flat out vec4 fill;
void main() {
    gl_Position = position;
    uv = uvIn;
    tint = tintIn;
    fill = fillIn;
})";

// One mip level is read, since a second would double the cost without a GPU. The bias prefers the sharper one.
constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 tint;
flat in vec4 fill;
out vec4 color;
void main() {
    vec4 texel = texture(picture, uv, -0.3);
#ifdef MASK
    if (texel.a < 0.5) discard;
#endif
    color = vec4(mix(texel.rgb, fill.rgb * texel.a, fill.a), texel.a) * tint;
})";

GLuint MakeProgram(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, body] :
         {std::pair(GL_VERTEX_SHADER, VERTEX_SHADER), {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        // The version has to be the first line of a shader, so the defines can only come after it.
        const std::array source{"#version 300 es\n", defines, body};
        const GLuint shader = glCreateShader(GLenum(kind));
        glShaderSource(shader, GLsizei(source.size()), source.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when the program does.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    // Compiling is not checked by itself, because a shader that failed to compile makes the link
    // fail too.
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw StartError("the graphics driver does not support OpenGL ES 3");
    return program;
}

/// Each pixel is the mean of four.
Bitmap Halved(const Bitmap& bitmap) {
    constexpr int CHANNELS = Bitmap::CHANNELS;
    // Odd sizes round down, so 5 pixels become 2 and the last column is left out, but a side never
    // falls below 1.
    Bitmap half = Bitmap::Blank(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    // A picture one pixel wide has no right neighbour, so each pixel counts twice. The `min` below
    // does the same for a last row without a lower one.
    const int right = bitmap.width > 1 ? CHANNELS : 0;
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = bitmap.At(0, 2 * y);
        const std::uint8_t* lower = bitmap.At(0, std::min(2 * y + 1, bitmap.height - 1));
        std::uint8_t* mean = half.At(0, y);
        for (int x = half.width; x > 0; --x, upper += 2 * CHANNELS, lower += 2 * CHANNELS, mean += CHANNELS) {
            for (int c = 0; c < CHANNELS; ++c) {
                // The 2 rounds to the nearest: 1, 2, 2 and 2 add up to 7, and (7 + 2) / 4 gives 2
                // where 7 / 4 would give 1. The sum is an int, so it cannot overflow a byte.
                mean[c] = std::uint8_t((upper[c] + upper[right + c] + lower[c] + lower[right + c] + 2) / 4);
            }
        }
    }
    return half;
}

/// The smaller levels are made here: a driver without a GPU would compile shaders for that, and hold up the start.
void SendLevels(const Bitmap& bitmap, int level, int lastLevel) {
    // Fills the texture that is bound, so the caller binds it first. Each level is made from the
    // one before: 256 pixels wide, then 128, then 64.
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (level < lastLevel) SendLevels(Halved(bitmap), level + 1, lastLevel);
}

/// What it makes on the device goes with the context.
class GlesDevice final : public GraphicsDevice {
public:
    explicit GlesDevice(DrawTarget target) {
        if (target == DrawTarget::Offscreen) {
            GLuint framebuffer = 0;
            glGenFramebuffers(1, &framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            // The buffers get their storage in `FitToScreen`, at the first frame and whenever the
            // screen's size changes.
            glGenRenderbuffers(1, &m_colorBuffer);
            glGenRenderbuffers(1, &m_stencilBuffer);
        }

        GLuint vertices = 0;
        glGenBuffers(1, &vertices);
        // The attributes remember the buffer that is bound when they are set, so this comes before
        // them. New data in the same buffer later needs no new attributes.
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        Attribute(0, 4, GL_FLOAT, offsetof(DrawList::Vertex, clipPosition));
        Attribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
        Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, tint));
        Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, fill));

        glDisable(GL_DITHER);
        glEnable(GL_BLEND);
        // The shader's colours are already multiplied by alpha, hence `GL_ONE`. Half-transparent
        // white is 0.5 with alpha 0.5, and over black it gives 0.5; multiplying again would give
        // 0.25. A colour with alpha 0 is simply added to what lies beneath.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }

    TextureHandle CreateTexture(const Bitmap& bitmap, bool mipmaps) override {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        // By default a mipmapped texture must have levels down to one pixel to be complete. Naming
        // the last one sent makes the shorter chain valid.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? LAST_MIP_LEVEL : 0);
        SendLevels(bitmap, 0, mipmaps ? LAST_MIP_LEVEL : 0);
        return texture;
    }

    void UpdateTexture(TextureHandle texture, int x, int y, const Bitmap& patch) override {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }

    void DestroyTexture(TextureHandle texture) override { glDeleteTextures(1, &texture); }

    void Draw(const DrawList& list) override {
        // Everything goes up before the first draw, so that no upload falls between the batches.
        for (const DrawList::Batch& batch : list.batches) batch.state.texture->Upload();
        FitToScreen();

        const bool hasMasks =
            std::ranges::any_of(list.batches, [](const auto& batch) { return batch.state.maskDepth; });
        // Clearing obeys the scissor and the colour mask, which the last batch of the frame before
        // may have left set. A plain state comes first so that the whole target is cleared.
        Apply({Texture::White()});
        glClearColor(list.background.r, list.background.g, list.background.b, 1);
        // Painting at depth 0 does not test the stencil, so a frame without masks can leave old
        // counts in it.
        glClear(GL_COLOR_BUFFER_BIT | (hasMasks ? GL_STENCIL_BUFFER_BIT : 0));

        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(DrawList::Vertex)), list.vertices.data(),
                     GL_STREAM_DRAW);
        for (const DrawList::Batch& batch : list.batches) {
            Apply(batch.state);
            glDrawArrays(GL_TRIANGLES, GLint(batch.firstVertex), GLsizei(batch.vertexCount));
        }
    }

    void Finish() override { glFinish(); }

    Bitmap ReadBack() override {
        Bitmap bitmap = Bitmap::Blank(int(m_size.x), int(m_size.y));
        glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.At(0, 0));
        // OpenGL gives the bottom row first and a `Bitmap` starts at the top, so rows are swapped
        // from the outside inwards. With an odd height the middle row stays.
        for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top + 1), bitmap.At(0, bottom));
        }
        return bitmap;
    }

private:
    static void Attribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                              reinterpret_cast<const void*>(offset));
    }

    static void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

    static void Attach(GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, Screen::Width(), Screen::Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    }

    void FitToScreen() {
        if (m_size == Screen::Size()) return;
        m_size = Screen::Size();
        glViewport(0, 0, Screen::Width(), Screen::Height());
        // Only a device with a framebuffer of its own has buffers to resize.
        if (m_colorBuffer == 0) return;
        Attach(m_colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        // Masks need a stencil and nothing needs a depth, which would take three bytes more for each pixel.
        Attach(m_stencilBuffer, GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
        // If the driver does not accept a stencil alone, it is detached, and the same buffer gets
        // a packed format and serves as depth and stencil together.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        Attach(m_stencilBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }

    void Apply(const DrawList::State& state) const {
        const bool paints = state.mode == DrawList::Mode::Paint;
        glUseProgram(paints ? m_paintProgram : m_maskProgram);
        glBindTexture(GL_TEXTURE_2D, state.texture->Upload());
        // A mask's batch changes the stencil only, and its picture never shows.
        glColorMask(paints, paints, paints, paints);

        Switch(GL_STENCIL_TEST, !paints || state.maskDepth > 0);
        glStencilFunc(GL_EQUAL, state.maskDepth, UINT8_MAX);
        // The test comes before the change, which makes masks nest. A push at depth 1 raises 1 to
        // 2 only inside the outer mask, so painting at depth 2 shows where both are opaque. A pop
        // lowers the count where it equals the batch's depth.
        glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : state.mode == DrawList::Mode::PushMask ? GL_INCR : GL_DECR);

        Switch(GL_SCISSOR_TEST, state.clip.has_value());
        if (!state.clip) return;
        // The corners are rounded, not the size, so areas that share an edge meet without a gap or
        // an overlap. From 10.4 to 20.6 gives 10 to 21, a width of 11.
        const glm::ivec2 from(glm::round(state.clip->min));
        const glm::ivec2 to(glm::round(state.clip->max));
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    }

    const GLuint m_paintProgram = MakeProgram("");
    // This variant discards texels below half alpha. A discarded fragment leaves the stencil
    // alone, so the mask takes the shape of the picture and not of its rectangle.
    const GLuint m_maskProgram = MakeProgram("#define MASK\n");
    GLuint m_colorBuffer = 0;
    GLuint m_stencilBuffer = 0;
    Vec2 m_size;
};

}  // namespace

// The OpenGL context must be current before this is called, since the constructor compiles the
// shaders. It throws `StartError` if they do not link.
std::unique_ptr<GraphicsDevice> MakeGlesDevice(DrawTarget target) {
    return std::make_unique<GlesDevice>(target);
}

}  // namespace engine
