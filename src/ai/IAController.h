#pragma once
// The AI's controller: every frame it reads the ball situation from its player's point of view,
// picks the behaviour its personality assigns to it, lets that behaviour steer, keeps the direction
// off the pitch edges and announces it exactly as the human controller does.

#include "ai/BehaviourCaracsData.h"
#include "ai/BehaviourData.h"
#include "ai/BehaviourStateFSM.h"
#include "platform/scene/Object.h"
#include "simulation/Controller.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace Sidestep
{
class Ball;
class Player;

class IAController : public Controller
{
public:
    // Within this margin of a pitch edge (world units) a direction is turned back inside.
    static constexpr float c_PitchMargin = 15.0f;

    // Stores both records and builds the machine afresh; may be called again at any time (the
    // opponents get new data at each kick-off) and takes effect at once.
    // _Roster: who plays (the player manager); without one (tools, tests) the scene's players.
    void Initialize(const BehaviourCaracsData& _CaracsData, const BehaviourData& _BehaviourData, const IRoster* _Roster = nullptr);
    bool IsInitialized() const { return m_IsInitialized; }

    void GetInputDirection() override;

    // A held controller raises no direction: its player keeps the speed and heading it was last given.
    void SetHeld(bool _Held) { m_Held = _Held; }
    bool IsHeld() const { return m_Held; }

    // The offending component of _Direction replaced by -1 or +1 when _Position + _Direction would
    // come within c_PitchMargin of an edge; checked x then z, on the same vector, not normalised again.
    static glm::vec2 ClampDirectionInPitch(const glm::vec3& _Position, glm::vec2 _Direction, float _PitchSizeX, float _PitchSizeZ);

    const BehaviourData& GetBehaviourData() const { return m_BehaviourData; }
    const BehaviourCaracsData& GetCaracsData() const { return m_CaracsData; }
    BehaviourStateFSM& GetBehaviourFSM() { return m_BehaviourFSM; }
    // The class name of the current behaviour.
    const std::string& CurrentBehaviour() const { return m_CurrentBehaviour; }

protected:
    void Awake() override;

private:
    // The kept ball inline (every AI player asks every frame); looked up again while there is none.
    Ball* GetBall()
    {
        if (Ball* ball = m_Ball.Get())
            return ball;
        return FindBall();
    }
    Ball* FindBall();

    BehaviourData m_BehaviourData;
    BehaviourCaracsData m_CaracsData;
    Ref<Player> m_Player;
    Ref<Ball> m_Ball;
    BehaviourStateFSM m_BehaviourFSM;
    std::string m_CurrentBehaviour;
    bool m_IsInitialized = false;
    bool m_Held = false;
};
} // namespace Sidestep
