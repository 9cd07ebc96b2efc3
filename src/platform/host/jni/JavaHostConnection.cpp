/*
 * Wires both platform interfaces to Java by making a single JniActivity and handing it to a host
 * and a publisher implementation.
 */
#include "platform/host/jni/JavaHostConnection.h"

#include "platform/host/jni/JniActivity.h"
#include "platform/host/jni/JniHostActivity.h"
#include "platform/host/jni/JniPublisherSdk.h"
#include "platform/host/StandInHost.h"
#include "platform/publisher/StandInPublisherSdk.h"

namespace Sidestep
{
bool ConnectJavaHost(JavaVM* _Vm, jobject _Activity, std::string& _Error)
{
    std::shared_ptr<JniActivity> activity = JniActivity::Connect(_Vm, _Activity, _Error);
    if (!activity)
        return false;
    // Both objects share ownership of the activity, so its global references last until the later
    // of the two is destroyed.
    HostActivity::Install(std::make_unique<JniHostActivity>(activity));
    PublisherSdk::Install(std::make_unique<JniPublisherSdk>(activity));
    return true;
}

void DisconnectJavaHost()
{
    HostActivity::Install(std::make_unique<StandInHost>());
    PublisherSdk::Install(std::make_unique<StandInPublisherSdk>());
}
} // namespace Sidestep
