#pragma once
// The ball as the player sees it: a glossy brown prolate spheroid with white laces and stripes, and a
// trail behind it. Call BallModel::Build(*ballObject) once on the ball's object; the model is a child
// "BallModel" (the physics owns the ball's own transform) and the trail sits on it.

namespace Sidestep
{
class GameObject;
class TrailRenderer;

class BallModel
{
public:
    static constexpr float c_Length = 6.0f; // world units nose to nose

    static GameObject* Build(GameObject& _Ball);
    static TrailRenderer* Trail(GameObject& _Ball);
};
} // namespace Sidestep
