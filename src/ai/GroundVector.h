#pragma once
// Ground-plane vector helpers shared by the controllers and the AI.
//
// Directions on the ground are 2-component vectors holding (world x, world z). A vector whose length
// is not above c_MinNormalizeLength normalises to zero, everywhere: a target under a player's feet
// gives "no direction", never a division by a tiny length.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Sidestep
{
inline constexpr float c_MinNormalizeLength = 0.00001f;

inline glm::vec2 NormalizeOrZero(const glm::vec2& _Vector)
{
    const float length = glm::length(_Vector);
    return length > c_MinNormalizeLength ? _Vector / length : glm::vec2(0.0f);
}

inline glm::vec3 NormalizeOrZero(const glm::vec3& _Vector)
{
    const float length = glm::length(_Vector);
    return length > c_MinNormalizeLength ? _Vector / length : glm::vec3(0.0f);
}

// (x, 0, z): the vector seen from above.
inline glm::vec3 Flat(const glm::vec3& _Vector) { return glm::vec3(_Vector.x, 0.0f, _Vector.z); }

// (x, z) of a 3-vector.
inline glm::vec2 ToGround(const glm::vec3& _Vector) { return glm::vec2(_Vector.x, _Vector.z); }

// Unit vector from _Origine to _Destination in 3-D (zero when they coincide).
inline glm::vec3 Direction(const glm::vec3& _Origine, const glm::vec3& _Destination)
{
    return NormalizeOrZero(_Destination - _Origine);
}
} // namespace Sidestep
