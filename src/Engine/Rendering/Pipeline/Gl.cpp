/*
 * Wraps shader programs, textures and streamed triangle buffers, each tied to the lifetime of its
 * C++ object. Constructors create the GL objects and set their state, and destructors delete them,
 * so a current GL context is needed at both ends. `GlTriangles` records its vertex layout once,
 * and each draw then only replaces the buffer contents.
 */
#include "Engine/Rendering/Pipeline/Gl.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace fenceline {
namespace {

void Compile(GLuint program, GLenum stage, std::string_view body) {
    // GLSL ES demands the version directive on the very first line, so callers' sources must not
    // bring their own.
    const std::string source = "#version 300 es\nprecision highp float;\n" + std::string{body};
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts as long as the program.

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // A longer log is cut to fit, with room kept for the closing zero.
        std::array<char, 1024> complaint{};
        glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
        throw std::runtime_error{std::string{"a shader does not compile: "} + complaint.data()};
    }
}

int ByteSize(GlTriangles::Attribute attribute) {
    // The float attributes' enum values are their float counts, so `Float3` takes 12 bytes.
    // `Pixel` is four single bytes.
    return attribute == GlTriangles::Attribute::Pixel ? 4 : 4 * static_cast<int>(attribute);
}

} // namespace

GlShader::GlShader(std::string_view vertexSource, std::string_view fragmentSource) {
    _id = glCreateProgram();
    Compile(_id, GL_VERTEX_SHADER, vertexSource);
    Compile(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);

    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 1024> complaint{};
        glGetProgramInfoLog(_id, complaint.size(), nullptr, complaint.data());
        throw std::runtime_error{std::string{"a shader does not link: "} + complaint.data()};
    }
}

GlShader::~GlShader() { glDeleteProgram(_id); }

void GlShader::Use() const { glUseProgram(_id); }

// Gives -1 for a name that the linked program doesn't use; GL silently ignores values set at that
// location.
int GlShader::Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

GlTexture::GlTexture(glm::ivec2 size) {
    glGenTextures(1, &_id);
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default filter expects mipmaps, and a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& bitmap, bool hasMipmaps) : GlTexture(bitmap.size) {
    // The pixels must be in place first, because the mipmaps are computed from them.
    Write({}, bitmap);
    if (hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
}

GlTexture::~GlTexture() { glDeleteTextures(1, &_id); }

void GlTexture::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    Bind();
    // The rectangle must lie wholly inside the texture, or GL reports an error and writes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, _id); }

GlTriangles::GlTriangles(std::initializer_list<Attribute> layout) {
    glGenVertexArrays(1, &_id);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_id);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // The vertex array remembers this index buffer, so `DrawBytes` need not bind it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);

    int stride = 0;
    // Every attribute pointer needs the full stride, so it is summed before the first one is set.
    for (const Attribute attribute : layout)
        stride += ByteSize(attribute);
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (const Attribute attribute : layout) {
        const bool isPixel = attribute == Attribute::Pixel;
        glEnableVertexAttribArray(location);
        // A layout of `Float3`, `Pixel` gives a stride of 16, with offsets 0 and 12 at locations 0
        // and 1. Pixel bytes are normalised, so the shader sees 255 as 1.0.
        glVertexAttribPointer(location++, isPixel ? 4 : static_cast<int>(attribute),
                              isPixel ? GL_UNSIGNED_BYTE : GL_FLOAT, isPixel, stride,
                              reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        offset += ByteSize(attribute);
    }
    // Unbound, so that a later index buffer binding elsewhere cannot change this vertex array.
    glBindVertexArray(0);
}

GlTriangles::~GlTriangles() {
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_id);
}

void GlTriangles::DrawBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    if (indices.empty())
        return;
    glBindVertexArray(_id);
    // Unlike the index buffer, this binding is not part of the vertex array, and the upload below
    // needs it.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // The null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

} // namespace fenceline
