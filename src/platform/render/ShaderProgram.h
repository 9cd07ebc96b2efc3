#pragma once
// A linked GLSL ES 3.00 program read from assets/shaders, with its uniform locations looked up once.

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace Sidestep
{
class ShaderProgram
{
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Reads <shaders>/<_Name>.vert and .frag. False and the compiler's words in _Error on failure.
    // _Defines (such as "LOW_QUALITY") are #defined in both stages, after their #version line.
    bool Load(const std::string& _Directory, const std::string& _Name, std::string& _Error, const std::vector<std::string>& _Defines = {});
    bool IsValid() const { return m_Program != 0; }
    void Use() const;

    void Set(const char* _Name, int _Value);
    void Set(const char* _Name, float _Value);
    void Set(const char* _Name, const glm::vec2& _Value);
    void Set(const char* _Name, const glm::vec3& _Value);
    void Set(const char* _Name, const glm::vec4& _Value);
    void Set(const char* _Name, const glm::mat4& _Value);

private:
    int Location(const char* _Name);

    unsigned m_Program = 0;
    std::unordered_map<std::string, int> m_Locations;
};
} // namespace Sidestep
