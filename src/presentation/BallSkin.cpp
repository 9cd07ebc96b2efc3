/*
 * Ties one ball model to the equipped skin and its trail to the ball's trail event, through two
 * handlers that Awake adds and OnDestroy removes.
 */
#include "presentation/BallSkin.h"

#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "progression/InventoryManager.h"
#include "simulation/Ball.h"

namespace Sidestep
{
void BallSkin::Awake()
{
    m_InventoryManager = &InventoryManager::Required();
    if (InventoryManager* inventory = m_InventoryManager.Get())
    {
        // The handler covers later changes; the skin equipped right now is compared once below.
        // With none equipped, the object keeps its present active state.
        m_SkinHandle = inventory->OnBallSkinChanged.Add([this](const BallSkinData& _Skin) { OnBallSkinChanged(_Skin); });
        if (const BallSkinData* equipped = inventory->GetBallSkin())
            GetGameObject().SetActive(equipped->m_SkinID == m_SkinID);
    }
    // Inactive objects are searched too, as the check above may just have switched this one off.
    m_TrailRenderer = GetGameObject().GetComponentInChildren<TrailRenderer>(true);
    m_Ball = &Ball::Required();
    if (Ball* ball = m_Ball.Get())
        m_TrailHandle = ball->OnTrailEnable.Add([this](bool _IsActive) { ActivateTrail(_IsActive); });
}

void BallSkin::OnDestroy()
{
    // Both handlers capture this object, so neither may outlive it.
    if (InventoryManager* inventory = m_InventoryManager.Get())
        inventory->OnBallSkinChanged.Remove(m_SkinHandle);
    if (Ball* ball = m_Ball.Get())
        ball->OnTrailEnable.Remove(m_TrailHandle);
}

void BallSkin::ActivateTrail(bool _IsActive)
{
    TrailRenderer* trail = m_TrailRenderer.Get();
    if (!trail)
        return;
    if (!_IsActive)
        trail->Clear();
    trail->SetEmitting(_IsActive);
}

void BallSkin::OnBallSkinChanged(const BallSkinData& _Skin) { GetGameObject().SetActive(_Skin.m_SkinID == m_SkinID); }
} // namespace Sidestep
