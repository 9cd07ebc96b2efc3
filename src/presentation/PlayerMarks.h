#pragma once
// Who is who on the pitch, at every camera preset and on both stadiums: a ring at the feet of the
// user's runner in his team's colour, at all times of a match; when he carries, the ring turns the
// ball's gold and pulses and a gold beacon floats over him. Any other carrier, of either team, gets a
// pulsing ring and a beacon in his own team's colour. Each ring lies on a dark halo, so it reads on
// any turf. A possession cue flashes the user's ring (white for a gain; for a loss it blinks dark), briefly.
//
// The marks follow the players after every frame's moves (LateUpdate) and use real time for their
// pulse and flash, so they move at the same pace in slow motion. They only show; nothing reads them.

#include "core/GamePhase.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace Sidestep
{
class Ball;
class FSMManager;
class GameObject;
class Material;
class Player;
class PlayerManager;

class PlayerMarks : public Component
{
public:
    static constexpr glm::vec4 c_CarryColor{1.0f, 0.84f, 0.2f, 1.0f};
    static constexpr glm::vec4 c_GainFlash{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec4 c_LossFlash{0.25f, 0.02f, 0.02f, 1.0f};
    static constexpr float c_FlashSeconds = 0.5f;
    static constexpr float c_RingDiameter = 15.0f; // world units: a runner's body is 10 across
    static constexpr float c_BeaconHeight = 27.0f; // over the helmet at every preset, the top-down one included

    static PlayerMarks* Build();
    void Connect(PlayerManager& _Players, Ball& _Ball, FSMManager& _Fsm);
    void Flash(bool _Loss);

    // What is shown, for the tests.
    bool IsUserMarkShown() const;
    glm::vec3 UserMarkPosition() const;
    glm::vec4 UserMarkColor() const;
    // The player under the beacon (the carrier), or none when the beacon is hidden.
    const Player* MarkedCarrier() const;
    glm::vec3 BeaconPosition() const;
    bool IsCarrierRingShown() const;

protected:
    void LateUpdate() override;

private:
    glm::vec4 TeamColor(const Player& _Player) const;
    void Place(GameObject* _Object, const glm::vec3& _Ground, float _Height, float _Scale);

    Ref<PlayerManager> m_Players;
    Ref<Ball> m_Ball;
    GamePhase m_Phase = GamePhase::MAIN_MENU;
    Ref<GameObject> m_UserHalo;
    Ref<GameObject> m_UserRing;
    Ref<GameObject> m_CarrierHalo;
    Ref<GameObject> m_CarrierRing;
    Ref<GameObject> m_Beacon;
    std::shared_ptr<Material> m_UserMaterial;
    std::shared_ptr<Material> m_CarrierMaterial;
    std::shared_ptr<Material> m_BeaconMaterial;
    Ref<Player> m_MarkedCarrier;
    float m_FlashStart = -100.0f;
    bool m_FlashLoss = false;
};
} // namespace Sidestep
