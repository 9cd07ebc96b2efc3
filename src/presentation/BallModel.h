#pragma once
// The balls as the player sees them, one per ball skin, each a prolate spheroid with the leather,
// laces, stripes and trail of the skin's look (its art entry, presentation/ItemArt).
// Build(*ballObject, look, id) adds the model as a child "BallModel<id>" (the physics owns the ball's
// own transform); the trail sits on it.

namespace Sidestep
{
struct BallLook;
class GameObject;
class TrailRenderer;

class BallModel
{
public:
    static constexpr float c_Length = 6.0f; // world units nose to nose
    // The looks of the art table, in its order (tools and pictures show them all).
    static int Count();
    // The _Index-th look of the art table, named as skin _Index; null past the last.
    static GameObject* Build(GameObject& _Ball, int _Index = 0);
    static GameObject* Build(GameObject& _Ball, const BallLook& _Look, int _SkinID);
    // The trail of the first model under _Ball.
    static TrailRenderer* Trail(GameObject& _Ball);
};
} // namespace Sidestep
