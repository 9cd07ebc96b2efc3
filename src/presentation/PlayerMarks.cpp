/*
 * Draws rings on the ground under the user's runner and the ball carrier, and a beacon over the
 * carrier. Build makes the shapes hidden, and Connect supplies the players, the ball and the
 * phase, without which nothing is shown. LateUpdate hides every shape and then shows what the
 * phase, the user and the holder call for, so no mark outlives its reason. Flash only records a
 * time and a kind, which LateUpdate turns into a change of colour and size.
 */
#include "presentation/PlayerMarks.h"

#include "core/FSMManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "progression/TeamColorData.h"
#include "simulation/Ball.h"
#include "simulation/Player.h"
#include "teams/PlayerManager.h"

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Sidestep
{
namespace
{
constexpr float c_RingHeight = 0.2f; // above the turf and the ball's ground sign, never inside them
// Slightly lower than the ring, so the dark halo stays beneath it.
constexpr float c_HaloHeight = 0.17f;
constexpr float c_PulseHertz = 2.5f;
constexpr float c_PulseDepth = 0.12f;
constexpr glm::vec4 c_Halo{0.0f, 0.0f, 0.0f, 0.55f};

bool MarksShown(GamePhase _Phase)
{
    return _Phase == GamePhase::KICKOFF || _Phase == GamePhase::TOUCHDOWN || _Phase == GamePhase::OVERTIME || _Phase == GamePhase::ENDTIME;
}

std::shared_ptr<Material> MarkMaterial(const char* _Name, const glm::vec4& _Color)
{
    auto material = Material::Create(_Name, _Color);
    material->SetBlend(BlendMode::Alpha);
    material->SetUnlit(true);
    return material;
}

GameObject* AddShape(GameObject& _Root, const char* _Name, std::shared_ptr<Mesh> _Mesh, std::shared_ptr<Material> _Material)
{
    GameObject* object = GameObject::Create(_Name, &_Root.GetTransform());
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>(std::move(_Mesh), std::move(_Material));
    renderer->SetCastShadows(false);
    // Stays hidden until Place switches it on.
    object->SetActive(false);
    return object;
}
} // namespace

PlayerMarks* PlayerMarks::Build()
{
    GameObject* root = GameObject::Create("PlayerMarks");
    PlayerMarks* marks = root->AddComponent<PlayerMarks>();
    // The two rings and the beacon need materials of their own because LateUpdate recolours them
    // separately. The halos keep one fixed colour and share theirs.
    marks->m_UserMaterial = MarkMaterial("UserMark", c_CarryColor);
    marks->m_CarrierMaterial = MarkMaterial("CarrierMark", c_CarryColor);
    marks->m_BeaconMaterial = MarkMaterial("CarrierBeacon", c_CarryColor);
    auto halo = MarkMaterial("MarkHalo", c_Halo);
    std::shared_ptr<Mesh> ring = MeshBuilder::Ring(0.36f, 40);
    std::shared_ptr<Mesh> haloRing = MeshBuilder::Ring(0.3f, 40);
    marks->m_UserHalo = AddShape(*root, "UserHalo", haloRing, halo);
    marks->m_UserRing = AddShape(*root, "UserRing", ring, marks->m_UserMaterial);
    marks->m_CarrierHalo = AddShape(*root, "CarrierHalo", haloRing, halo);
    marks->m_CarrierRing = AddShape(*root, "CarrierRing", ring, marks->m_CarrierMaterial);
    marks->m_Beacon = AddShape(*root, "CarrierBeacon", MeshBuilder::Box(), marks->m_BeaconMaterial);
    return marks;
}

void PlayerMarks::Connect(PlayerManager& _Players, Ball& _Ball, FSMManager& _Fsm)
{
    m_Players = &_Players;
    m_Ball = &_Ball;
    // The event reports only later changes, so the present phase is copied here.
    m_Phase = _Fsm.currentPhase();
    // The subscription is kept for good, so the handler holds a Ref and does nothing once the
    // marks are destroyed.
    const Ref<PlayerMarks> self(this);
    _Fsm.onGamePhaseChanged.Add([self](GamePhase _Phase) {
        if (self)
            self->m_Phase = _Phase;
    });
}

void PlayerMarks::Flash(bool _Loss)
{
    // Real time keeps the flash at full pace in slow motion. A second call restarts it.
    m_FlashStart = Time::UnscaledTime();
    m_FlashLoss = _Loss;
}

glm::vec4 PlayerMarks::TeamColor(const Player& _Player) const
{
    const PlayerManager* players = m_Players.Get();
    const TeamColorData* color = nullptr;
    if (players)
        color = _Player.GetTeam() == Team::B ? players->m_TeamBMaterial : players->m_TeamAMaterial;
    // White stands in when the manager or the team's material is not set.
    return color ? glm::vec4(glm::vec3(color->m_TeamBrightColor), 1.0f) : glm::vec4(1.0f);
}

void PlayerMarks::Place(GameObject* _Object, const glm::vec3& _Ground, float _Height, float _Scale)
{
    if (!_Object)
        return;
    _Object->SetActive(true);
    // The height replaces the runner's own y, so the mark stays on the ground when his body leaves
    // it.
    _Object->GetTransform().SetPosition({_Ground.x, _Height, _Ground.z});
    _Object->GetTransform().SetLocalScale({c_RingDiameter * _Scale, 1.0f, c_RingDiameter * _Scale});
}

void PlayerMarks::LateUpdate()
{
    for (GameObject* object : {m_UserHalo.Get(), m_UserRing.Get(), m_CarrierHalo.Get(), m_CarrierRing.Get(), m_Beacon.Get()})
        if (object)
            object->SetActive(false);
    // Cleared before the early returns, so MarkedCarrier gives null in phases without marks.
    m_MarkedCarrier = nullptr;
    const PlayerManager* players = m_Players.Get();
    const Ball* ball = m_Ball.Get();
    if (!players || !ball || !MarksShown(m_Phase))
        return;

    const float now = Time::UnscaledTime();
    // Swings between 0.88 and 1.12, two and a half times a second.
    const float pulse = 1.0f + c_PulseDepth * std::sin(now * c_PulseHertz * 6.2831853f);
    // Falls from 1 at the start of a flash to 0 after c_FlashSeconds, and the clamp holds it
    // there.
    const float flash = std::clamp(1.0f - (now - m_FlashStart) / c_FlashSeconds, 0.0f, 1.0f);
    Player* user = players->User();
    Player* carrier = ball->Holder();

    if (user)
    {
        const bool carrying = carrier == user;
        glm::vec4 color = carrying ? c_CarryColor : TeamColor(*user);
        // A gain flashes white; a loss blinks the ring in a dark red, which reads whatever the team's colour.
        const bool blinkOff = m_FlashLoss && flash > 0.0f && std::fmod(now - m_FlashStart, 0.16f) >= 0.08f;
        // A gain mixes by the flash itself, so halfway through the ring is half flash colour. A
        // loss mixes fully or not at all: 0.10 seconds in, it shows the loss colour; at 0.20 the
        // remainder is 0.04 and the normal colour is back.
        color = glm::mix(color, m_FlashLoss ? c_LossFlash : c_GainFlash, blinkOff ? 1.0f : flash * (m_FlashLoss ? 0.0f : 1.0f));
        // The mix blends alpha too, so the opacity is set after it.
        color.w = 0.95f;
        m_UserMaterial->SetColor(color);
        // A fresh flash enlarges the ring by 1.6, and by 1.3 at its midpoint.
        const float scale = (carrying ? pulse * 1.1f : 1.0f) * (1.0f + 0.6f * flash);
        const glm::vec3 position = user->GetTransform().Position();
        Place(m_UserHalo.Get(), position, c_HaloHeight, scale * 1.12f);
        Place(m_UserRing.Get(), position, c_RingHeight, scale);
    }
    if (!carrier)
        return;

    m_MarkedCarrier = carrier;
    const glm::vec3 position = carrier->GetTransform().Position();
    const glm::vec4 color = carrier == user ? c_CarryColor : TeamColor(*carrier);
    // When the user carries, his own ring already says so, and only the beacon is added.
    if (carrier != user)
    {
        m_CarrierMaterial->SetColor({color.x, color.y, color.z, 0.95f});
        Place(m_CarrierHalo.Get(), position, c_HaloHeight, pulse * 1.12f);
        Place(m_CarrierRing.Get(), position, c_RingHeight, pulse);
    }
    // A spinning diamond over the carrier's head, bobbing with the pulse: seen from every preset, even
    // where the ring is hidden behind a crowd of bodies.
    if (GameObject* beacon = m_Beacon.Get())
    {
        m_BeaconMaterial->SetColor({color.x, color.y, color.z, 1.0f});
        beacon->SetActive(true);
        Transform& transform = beacon->GetTransform();
        transform.SetPosition({position.x, c_BeaconHeight + 0.8f * pulse, position.z});
        // The 45-degree roll applies first and stands the box on an edge; the turn about y then
        // spins it once in about 2.1 seconds.
        transform.SetRotation(glm::angleAxis(now * 3.0f, glm::vec3(0.0f, 1.0f, 0.0f)) * glm::angleAxis(0.7853982f, glm::vec3(0.0f, 0.0f, 1.0f)));
        transform.SetLocalScale(glm::vec3(4.2f));
    }
}

// Answers from the last LateUpdate; asked earlier in a frame, it still describes the previous one.
bool PlayerMarks::IsUserMarkShown() const
{
    const GameObject* ring = m_UserRing.Get();
    return ring && ring->ActiveSelf();
}

glm::vec3 PlayerMarks::UserMarkPosition() const
{
    const GameObject* ring = m_UserRing.Get();
    // A hidden ring keeps its last position, so test IsUserMarkShown first.
    return ring ? ring->GetTransform().Position() : glm::vec3(0.0f);
}

glm::vec4 PlayerMarks::UserMarkColor() const { return m_UserMaterial ? m_UserMaterial->Color() : glm::vec4(0.0f); }

const Player* PlayerMarks::MarkedCarrier() const { return m_MarkedCarrier.Get(); }

glm::vec3 PlayerMarks::BeaconPosition() const
{
    const GameObject* beacon = m_Beacon.Get();
    return beacon ? beacon->GetTransform().Position() : glm::vec3(0.0f);
}

// False while the user himself carries the ball, although the beacon is up.
bool PlayerMarks::IsCarrierRingShown() const
{
    const GameObject* ring = m_CarrierRing.Get();
    return ring && ring->ActiveSelf();
}
} // namespace Sidestep
