/*
 * Turns a pair of GLSL source files into one linked GL program and sets its uniforms by name. Load
 * reads both stages, inserts the same defines into each, compiles and links them, and replaces the
 * held program only once all of that has succeeded. Uniform locations are looked up on first use
 * and cached until the next successful Load. Use must come before Set, because the glUniform calls
 * write to whichever program is bound.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/render/GL.h"

#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>

namespace Sidestep
{
namespace
{
// Through SDL so that the same call reads a file on desktop and a packed asset on Android.
bool ReadText(const std::string& _Path, std::string& _Text)
{
    SDL_RWops* file = SDL_RWFromFile(_Path.c_str(), "rb");
    if (!file)
        return false;
    const Sint64 size = SDL_RWsize(file);
    // A negative size is SDL's sign that the length is unknown or the call failed. The upper limit
    // of 1 << 24 bytes (16 MiB) bounds the allocation below.
    if (size < 0 || size > (Sint64(1) << 24))
    {
        SDL_RWclose(file);
        return false;
    }
    _Text.assign(size_t(size), '\0');
    // An empty file skips the read and still succeeds, as 0 == 0; a short read fails.
    const size_t read = size > 0 ? SDL_RWread(file, _Text.data(), 1, size_t(size)) : 0;
    SDL_RWclose(file);
    return read == size_t(size);
}

// GLSL wants #version first; the defines go on the lines after it.
void AddDefines(std::string& _Source, const std::vector<std::string>& _Defines)
{
    if (_Defines.empty())
        return;
    std::string lines;
    for (const std::string& define : _Defines)
        lines += "#define " + define + "\n";
    // rfind with position 0 only tests whether the text starts with "#version". For "#version 300
    // es\n..." the newline is at index 15, so the defines go in at 16.
    const size_t versionLine = _Source.rfind("#version", 0) == 0 ? _Source.find('\n') : std::string::npos;
    if (versionLine == std::string::npos)
        _Source.insert(0, lines);
    else
        _Source.insert(versionLine + 1, lines);
}

// Returns a shader the caller must delete, or 0 with the path and compiler log in _Error.
GLuint Compile(GLenum _Stage, const std::string& _Source, const std::string& _Path, std::string& _Error)
{
    GLuint shader = glCreateShader(_Stage);
    const char* source = _Source.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
        _Error = _Path + ": " + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}
} // namespace

ShaderProgram::~ShaderProgram()
{
    if (m_Program)
        glDeleteProgram(m_Program);
}

bool ShaderProgram::Load(const std::string& _Directory, const std::string& _Name, std::string& _Error, const std::vector<std::string>& _Defines)
{
    const std::string vertexPath = _Directory + "/" + _Name + ".vert";
    const std::string fragmentPath = _Directory + "/" + _Name + ".frag";
    std::string vertexSource, fragmentSource;
    if (!ReadText(vertexPath, vertexSource) || !ReadText(fragmentPath, fragmentSource))
    {
        _Error = "Cannot read the shader " + _Name + " in " + _Directory;
        return false;
    }
    AddDefines(vertexSource, _Defines);
    AddDefines(fragmentSource, _Defines);
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, vertexPath, _Error);
    if (!vertex)
        return false;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, fragmentPath, _Error);
    if (!fragment)
    {
        // Not attached to a program yet, so nothing else would free it.
        glDeleteShader(vertex);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
        _Error = "Shader " + _Name + " does not link: " + log;
        glDeleteProgram(program);
        return false;
    }
    // Reached only after a successful link, so a failed reload keeps the old program and its
    // locations. The cache is cleared because locations belong to one particular program.
    if (m_Program)
        glDeleteProgram(m_Program);
    m_Program = program;
    m_Locations.clear();
    return true;
}

void ShaderProgram::Use() const { glUseProgram(m_Program); }

int ShaderProgram::Location(const char* _Name)
{
    auto found = m_Locations.find(_Name);
    if (found != m_Locations.end())
        return found->second;
    // A name that is not an active uniform gives -1, which is cached too; glUniform calls silently
    // ignore that location.
    const int location = glGetUniformLocation(m_Program, _Name);
    m_Locations.emplace(_Name, location);
    return location;
}

void ShaderProgram::Set(const char* _Name, int _Value) { glUniform1i(Location(_Name), _Value); }
void ShaderProgram::Set(const char* _Name, float _Value) { glUniform1f(Location(_Name), _Value); }
void ShaderProgram::Set(const char* _Name, const glm::vec2& _Value) { glUniform2fv(Location(_Name), 1, glm::value_ptr(_Value)); }
void ShaderProgram::Set(const char* _Name, const glm::vec3& _Value) { glUniform3fv(Location(_Name), 1, glm::value_ptr(_Value)); }
void ShaderProgram::Set(const char* _Name, const glm::vec4& _Value) { glUniform4fv(Location(_Name), 1, glm::value_ptr(_Value)); }
void ShaderProgram::Set(const char* _Name, const glm::mat4& _Value)
{
    // No transpose: glm stores matrices column by column, as GL expects.
    glUniformMatrix4fv(Location(_Name), 1, GL_FALSE, glm::value_ptr(_Value));
}
} // namespace Sidestep
