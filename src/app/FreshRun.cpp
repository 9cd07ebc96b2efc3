#include "app/FreshRun.h"

#include "platform/host/StandInHost.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/publisher/AnalyticsFile.h"
#include "platform/publisher/StandInPublisherSdk.h"
#include "progression/ItemCatalogue.h"
#include "progression/RankingManager.h"
#include "progression/SaveManager.h"
#include "progression/UserInfo.h"
#include "services/PublisherServices.h"

namespace Sidestep
{
bool PrepareFreshRun(const FreshRunOptions& _Options, std::string& _Error)
{
    if (_Options.m_DataDir.empty())
        PreferenceStore::OpenInMemory();
    else if (!PreferenceStore::Open(_Options.m_DataDir, _Error))
        return false;
    if (_Options.m_Cohort)
        PreferenceStore::SetString(c_CohortPreferenceKey, *_Options.m_Cohort);
    // The save record and its handles live for the process; a run starts from the store as it is now.
    SaveManager::ResetInstance();
    UserInfo::ReleasePersistentValues(); // the nickname with the rest of the profile
    RankingManager::ReleasePersistentValues();
    // The items too, or a second run in the same process would start with the first run's unlocks.
    ItemCatalogue::Instance().ReleaseItems();
    HostActivity::Install(std::make_unique<StandInHost>(_Options.m_VideoAnswer ? "1" : "0"));
    // A run on a real save keeps its analytics beside it; an in-memory run sends them nowhere.
    auto publisher = std::make_unique<StandInPublisherSdk>();
    if (!_Options.m_DataDir.empty())
        publisher->SetAnalyticsFile(_Options.m_DataDir + "/" + AnalyticsFile::c_FileName);
    PublisherSdk::Install(std::move(publisher));
    return true;
}
} // namespace Sidestep
