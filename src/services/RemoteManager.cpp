#include "services/RemoteManager.h"

#include "platform/remote/RemoteConfig.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace Sidestep
{
void RemoteManager::Awake()
{
    if (s_Instance && s_Instance.Get() != this)
    {
        GameObject::Destroy(&GetGameObject());
        return;
    }
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&GetGameObject());
    InitGame();
}

void RemoteManager::InitGame()
{
    // A missing or bad asset is reported by Resources (and refused at start-up); its defaults stand in.
    if (!remoteSettings)
        remoteSettings = Resources::Load<RemoteTool>(RemoteTool::c_ResourcePath).m_Data;
    if (remoteSettings->index != 0)
        actualCohort = remoteSettings->cohort;
    else
        actualCohort = RemoteConfig::GetString(c_VersionKey, c_DefaultCohort);
}
} // namespace Sidestep
