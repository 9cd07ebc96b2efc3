#pragma once
// Where the ball is, during the kick-off phase only. A free ball in view gets a sign on the ground
// under it. A ball the camera cannot see gets a sign pinned to the screen edge where the line from the
// user's runner to the ball leaves the visible ground, coloured by the side that holds it (the top
// edge is not tested: a ball beyond it counts as in view). While the runner is knocked down or bumped
// the edge sign never shows.
//
// The screen-edge sign is kept inside a safe area (SignSafeArea): never under the advert strip along
// the bottom (the banner or the native advert card) nor under the score bar and banners at the top,
// at any window shape.
//
// The visible ground is the camera's near plane projected onto the ground plane (y = 0), corners in
// the order bottom-right, bottom-left, top-right, top-left.

#include "core/GamePhase.h"
#include "core/SingletonMB.h"
#include "platform/events/Event.h"
#include "platform/ui/UIRect.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace Sidestep
{
class Ball;
class Camera;
class FSMManager;
class Image;
class InventoryManager;
class MeshRenderer;
class Player;
class PlayerManager;
class TeamColorData;
class Transform;

class BallHUD : public SingletonMB<BallHUD>
{
public:
    static BallHUD* Build(Transform& _Canvas);

    Ref<Player> m_Player;
    glm::vec4 m_NeutralColor{1.0f, 0.84f, 0.2f, 1.0f};
    glm::vec4 m_TeamAColor{0.15f, 0.4f, 0.95f, 1.0f};
    glm::vec4 m_TeamBColor{0.9f, 0.2f, 0.15f, 1.0f};
    Ref<GameObject> m_GroundSignTransform;
    Ref<Image> m_HUDSignVisual;
    glm::vec2 m_ScreenSideOffset{0.0f};
    Ref<MeshRenderer> m_GroundSignVisual;
    std::array<glm::vec3, 4> m_CameraClipPoints{};
    std::array<glm::vec3, 4> m_FloorClipPoints{};
    float m_HudSize = 0.0f;
    float m_offsetBot = 0.0f;

    void OnGamePhaseChanged(GamePhase _Gamephase);
    void OnTeamColorChanged(const TeamColorData& _Newcolor);
    void OnBallHolderChange(Player* _Holder, Player* _LastHolder, float _YardPosition);

    // The steps of one frame, public for the tests that place a camera and a ball by hand.
    glm::vec3 GroundPositionInSight(bool& _InSight);
    void UpdateCameraClipPoints(const glm::vec3& _CamPosition, const glm::quat& _CamRotation);
    void UpdateGroundClipPoints(const glm::vec3& _CamPos);
    bool IsBallOutOfSight(glm::vec3& _Intersection);

    // Standard helpers: the line-plane intersection (zero vector when parallel) and the crossing of
    // two segments (the closest points of their lines inside both; the point on the first).
    static glm::vec3 LinePlaneIntersection(const glm::vec3& _LinePoint, const glm::vec3& _LineDirection, const glm::vec3& _PlanePoint,
                                           const glm::vec3& _PlaneNormal);
    static bool SegmentsCross(const glm::vec3& _A0, const glm::vec3& _A1, const glm::vec3& _B0, const glm::vec3& _B1, glm::vec3& _Crossing);

    // Reference units (UIScreen): the whole screen less the advert strip, the HUD's top bar and a margin.
    static constexpr float c_TopBar = 290.0f;      // the clock and scores, the team banners under them
    static constexpr float c_EdgeMargin = 12.0f;
    static UIRect SignSafeArea();

    bool IsGroundSignShown() const;
    bool IsScreenSignShown() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroySpecific() override;

private:
    void SetGroundSignShown(bool _Shown);
    void SetScreenSignShown(bool _Shown);
    Player* User();

    Ref<Ball> m_Ball;
    Ref<FSMManager> m_FsmManager;
    Ref<Camera> m_Camera;
    Ref<InventoryManager> m_InventoryManager;
    Ref<PlayerManager> m_PlayerManager;
    EventHandle m_PhaseHandle = 0;
    EventHandle m_HolderHandle = 0;
    EventHandle m_ColorHandle = 0;
};
} // namespace Sidestep
