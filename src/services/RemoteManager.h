#pragma once
// Resolves the cohort of the remote settings once per run: the "RemoteSettings" asset's cohort when
// its index is not 0 (forced by hand), else the remote-settings value of "VERSION", "WithoutPass" when
// the service has none. One instance lives for the whole run; a second one destroys its own object.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "services/RemoteTool.h"

#include <optional>
#include <string>

namespace Sidestep
{
class RemoteManager : public Component
{
public:
    static constexpr const char* c_VersionKey = "VERSION";
    static constexpr const char* c_DefaultCohort = "WithoutPass";

    static RemoteManager* instance() { return s_Instance.Get(); }

    // Set by the scene before creation; loaded from "RemoteSettings" when absent.
    std::optional<RemoteTool> remoteSettings;
    std::string actualCohort;

    void InitGame();

protected:
    void Awake() override;

private:
    static inline Ref<RemoteManager> s_Instance;
};
} // namespace Sidestep
