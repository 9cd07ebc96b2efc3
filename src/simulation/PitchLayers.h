#pragma once
// The physics layers of the pitch and the ball, and who meets whom. Players and everything else stay
// on layer 0.
//
// The carried ball has a layer of its own because it sits on its carrier's anchor, inside the
// carrier's sphere: on the free ball's layer it would be pushed out of that sphere at every step, and
// then pulled back by the carrier. Carried, it passes through players but still enters the end zones.

namespace Sidestep
{
struct PitchLayers
{
    static constexpr int c_Default = 0;
    static constexpr int c_Pitch = 8;        // ground, walls, end zones: they never meet each other
    static constexpr int c_Ball = 9;         // the free ball: meets everything
    static constexpr int c_CarriedBall = 10; // the carried ball: meets the pitch only
    // Ragdolls are what the player sees of a knock-down, not part of play: they land on the pitch,
    // never on the ball, the runners or each other.
    static constexpr int c_RagDoll = 11;
    // The flat ground ragdolls land on, beside the solid ground of play: it meets ragdolls and nothing
    // else, and ragdolls meet nothing else. A capsule on a plane is a cheap contact, a capsule on the
    // ground's box the costliest one Bullet has, and the end zones and walls (boxes too) cost a
    // tumbling ragdoll as much again while telling play nothing.
    static constexpr int c_RagDollGround = 12;

    // Idempotent; every object that depends on the matrix applies it when it is created.
    static void Apply();
};
} // namespace Sidestep
