#pragma once
// The balls as the player sees them, one per ball skin, each a prolate spheroid with its own leather,
// laces and stripes and a trail of its own colours:
//   0 Classic  brown leather, white laces and stripes;
//   1 Retro    pale tan with dark bands and a wide centre band;
//   2 Neon     glowing lime with magenta stripes and a long magenta trail;
//   3 Gold     mirror gold with white laces and a gold trail;
//   4 Juke     electric blue with white stripes and a cyan trail that lingers;
//   5 Shadow   matte black with grey laces and a violet smoke trail.
// Build(*ballObject, id) adds the model as a child "BallModel<id>" (the physics owns the ball's own
// transform); the trail sits on it.

namespace Sidestep
{
class GameObject;
class TrailRenderer;

class BallModel
{
public:
    static constexpr float c_Length = 6.0f; // world units nose to nose
    static constexpr int c_Count = 6;

    static GameObject* Build(GameObject& _Ball, int _SkinID = 0);
    // The trail of the first model under _Ball.
    static TrailRenderer* Trail(GameObject& _Ball);
};
} // namespace Sidestep
