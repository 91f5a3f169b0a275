/*
 * Links a vertex and a fragment source into one GL program and sets its uniforms by name. The
 * setters find a uniform through Location, which asks the GL once per name and keeps the answer.
 * They write to whichever program is in use, so Use comes first.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

namespace QZ::Vorlund::Engine {

namespace {

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version line ahead of everything else, so it goes in before the caller's
    // text.
    const char* const text[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, 2, text, nullptr);
    glCompileShader(shader);
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return message;
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : _id(glCreateProgram()) {
    std::string messages = Attach(_id, GL_VERTEX_SHADER, vertexSource);
    messages += Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    // A shader that did not compile makes the link fail too, so this one test covers both stages.
    if (linked) return;
    char message[2048] = "";
    glGetProgramInfoLog(_id, sizeof message, nullptr, message);
    // The destructor does not run when the constructor throws.
    glDeleteProgram(_id);
    throw std::runtime_error("A shader does not build: " + messages + message);
}

Program::~Program() {
    glDeleteProgram(_id);
}

void Program::Use() const {
    glUseProgram(_id);
}

void Program::Set(std::string_view name, int value) {
    glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vector3 value) {
    glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, std::span<const Vector4> values) {
    if (!values.empty()) glUniform4fv(Location(name), GLsizei(values.size()), &values[0].x);
}

void Program::Set(std::string_view name, const Matrix4x4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

int Program::Location(std::string_view name) {
    const auto [entry, isNew] = _locations.try_emplace(name);
    // A missing name gives -1, which is kept as well and which the glUniform calls ignore. The key
    // is a view, so its characters must outlive this object.
    if (isNew) entry->second = glGetUniformLocation(_id, name.data());
    return entry->second;
}

}  // namespace QZ::Vorlund::Engine
