/*
 * Holds answers from Java threads in two lists, one per kind, until the game collects them. The
 * registered natives call Post, which appends under the mutex; Take empties one list in a single
 * step and hands it to the caller. The lists are static because the natives are plain functions
 * with no object to reach.
 */
#include "platform/host/jni/JniAnswerQueue.h"

#include "platform/host/jni/JniStrings.h"

namespace Sidestep
{
// Guards both lists below; Post, Take and Clear each hold it while they touch them.
std::mutex JniAnswerQueue::s_Mutex;
std::vector<std::string> JniAnswerQueue::s_Videos;
std::vector<std::string> JniAnswerQueue::s_Interstitials;

namespace
{
// Called on a Java thread. They must not throw into the VM and must not touch the game.
void JNICALL VideoCallBack(JNIEnv* _Env, jclass, jstring _IntStr)
{
    // The text is converted before Post takes the lock, and a null string arrives as empty text.
    JniAnswerQueue::Post(JniAnswerQueue::Kind::Video, Jni::ToUtf8(_Env, _IntStr));
}

void JNICALL InterstitialCallBack(JNIEnv*, jclass) { JniAnswerQueue::Post(JniAnswerQueue::Kind::Interstitial, {}); }
} // namespace

void JniAnswerQueue::Post(Kind _Kind, std::string _Answer)
{
    std::lock_guard lock(s_Mutex);
    (_Kind == Kind::Video ? s_Videos : s_Interstitials).push_back(std::move(_Answer));
}

std::vector<std::string> JniAnswerQueue::Take(Kind _Kind)
{
    std::vector<std::string> taken;
    std::lock_guard lock(s_Mutex);
    // Swapping with an empty vector keeps the lock short. An answer posted afterwards lands in the
    // emptied list and waits for the next Take.
    taken.swap(_Kind == Kind::Video ? s_Videos : s_Interstitials);
    return taken;
}

void JniAnswerQueue::Clear()
{
    std::lock_guard lock(s_Mutex);
    s_Videos.clear();
    s_Interstitials.clear();
}

bool JniAnswerQueue::RegisterNatives(JNIEnv* _Env, jclass _AnswersClass, std::string& _Error)
{
    // The names and signatures HostAnswers.java declares.
    const JNINativeMethod methods[] = {
        {const_cast<char*>("Video_CallBack"), const_cast<char*>("(Ljava/lang/String;)V"), reinterpret_cast<void*>(&VideoCallBack)},
        {const_cast<char*>("Interstitial_CallBack"), const_cast<char*>("()V"), reinterpret_cast<void*>(&InterstitialCallBack)},
    };
    if (_Env->RegisterNatives(_AnswersClass, methods, sizeof(methods) / sizeof(methods[0])) == JNI_OK)
        return true;
    // A failed registration leaves an exception pending, which has to go before the caller makes
    // more JNI calls.
    _Env->ExceptionClear();
    _Error = "org.sidestep.game.HostAnswers does not declare Video_CallBack(String) and Interstitial_CallBack() as static natives";
    return false;
}
} // namespace Sidestep
