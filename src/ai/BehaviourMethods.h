#pragma once
// The spatial questions the behaviours ask: nearest player, players within a radius, team filters,
// players in front, the way towards or away from a point, a team's touchdown target.
//
// Squared distances throughout (names with "Sqrt", "SqDetection" or "SqrRadius" hold squares).
//
// DANGER: the radius query answers in one shared list that the next radius query overwrites. Every
// caller turns it into a list of its own (a team filter) before asking again. Main thread only.

#include "simulation/PlayerTypes.h"
#include "platform/scene/Object.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace Sidestep
{
class Ball;
class GameObject;
class Player;

class BehaviourMethods
{
public:
    // World units beyond the pitch's half-length at which a team's touchdown target lies.
    static constexpr float c_TouchDownOffset = 25.0f;
    // Squared radius within which team-mates push each other apart (about 14.14 units).
    static constexpr float c_SqrtDistanceSeparation = 200.0f;

    // Snapshots of players kept across frames; destroyed players are skipped wherever they are read.
    using PlayerRefs = std::vector<Ref<Player>>;
    using Players = std::vector<Player*>;

    static glm::vec2 ToVector2(const glm::vec3& _Origin) { return glm::vec2(_Origin.x, _Origin.z); }

    // The player with the smallest squared distance to the target; ties go to the one met first.
    // Null when the sequence holds no living player.
    static Player* GetNearestFromTarget(const PlayerRefs& _Players, const glm::vec3& _TargetPosition);
    static Player* GetNearestFromTarget(const Players& _Players, const glm::vec3& _TargetPosition);
    static Player* GetNearestFromTarget(const PlayerRefs& _Players, const GameObject& _Target);
    static Player* GetNearestFromTarget(const Players& _Players, const GameObject& _Target);

    // The players the spatial map finds strictly within the squared radius around _Target, _ToIgnore
    // excluded, in the map's order. Answers in the SHARED list (see the warning above).
    static const Players& GetPlayersWithinDistanceFromTarget(const GameObject& _Target, float _SqrtDistance,
                                                             const GameObject* _ToIgnore);
    // A new list of the given players strictly within the squared radius of _Target.
    static Players GetPlayersWithinDistanceFromTarget(const PlayerRefs& _OpponentPlayers, const GameObject& _Target,
                                                      float _SqrtDistance);

    // A new list of the players of the OTHER team: team B's when _Team is A, team A's otherwise.
    static Players RemovePlayersFromTeam(Team _Team, const Players& _Players);
    static Players GetOpponentsWithinDistanceFromTarget(const Player& _Player, float _SqDetectionDistance);
    static Players GetAlliesWithinDistanceFromTarget(const Player& _Player, float _SqDetectionDistance);

    // (player x, 0, +-(half-length + 25)): team A scores towards +z, any other team towards -z.
    static glm::vec3 GetNearestTouchdownPosition(const Player& _Player, const Ball& _Ball);
    static glm::vec3 GetNearestTouchdownPosition(const Player& _Player, float _PitchSizeZ);

    // Unit ground directions (x, z), zero when the target is under the player's feet.
    static glm::vec2 PlayerMoveTowardsTarget(const Player& _Player, const glm::vec3& _Target);
    static glm::vec2 PlayerMoveTowardsTarget(const Player& _Player, const GameObject& _Target);
    static glm::vec2 PlayerAvoidTarget(const Player& _Player, const glm::vec3& _Target);
    static glm::vec2 PlayerAvoidTarget(const Player& _Player, const GameObject& _Target);

    // Mean way away from the team-mates within c_SqrtDistanceSeparation; (0, 0) with none.
    static glm::vec2 SeparationDirection(const Player& _Player);
    // Component-wise mean, not normalised; (0, 0) for no vectors.
    static glm::vec2 AverageDirection(std::span<const glm::vec2> _Directions);

    // A new list of the players standing strictly in front of _Target (facing half-space).
    static Players FilterFrontOpponents(const Players& _Players, const Player& _Target);

    // The body's displacement over this frame (facing x speed plus knock-back), as the body itself
    // reports it, read without touching the body. Zero for a player without a body.
    static glm::vec3 CurrentVelocity(const Player& _Player);

    // The other side: B for A, A for anything else.
    static Team OtherTeam(Team _Team) { return _Team == Team::A ? Team::B : Team::A; }
};
} // namespace Sidestep
