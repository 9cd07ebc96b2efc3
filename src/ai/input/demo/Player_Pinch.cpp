/*
 * Each pinch step reads the scale's x and writes the result to all three axes.
 */
#include "ai/input/demo/Player_Pinch.h"

#include "platform/scene/Transform.h"

#include <algorithm>

namespace Sidestep
{
float Player_Pinch::PositiveUniformSize() const { return GetTransform().LocalScale().x; }

void Player_Pinch::SetPositiveUniformSize(float _Size) { GetTransform().SetLocalScale(glm::vec3(std::max(_Size, 0.0f))); }
} // namespace Sidestep
