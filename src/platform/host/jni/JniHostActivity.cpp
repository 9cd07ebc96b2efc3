/*
 * Forwards the game's host calls to Java methods looked up by name, and passes queued video
 * answers to the game's handler. Calls go out at once, but answers come back only through
 * DeliverAnswers, so the handler does not run inside Call.
 */
#include "platform/host/jni/JniHostActivity.h"

#include "platform/host/jni/JniActivity.h"
#include "platform/host/jni/JniAnswerQueue.h"
#include "platform/host/jni/JniStrings.h"
#include "platform/log/Log.h"

namespace Sidestep
{
void JniHostActivity::Call(const std::string& _Method, std::optional<bool> _Argument)
{
    // The test is whether an argument was passed, not its value: false still selects "(Z)V" and
    // sends JNI_FALSE.
    const std::string signature = _Argument ? "(Z)V" : "()V";
    bool made = false;
    if (JNIEnv* env = m_Activity->Env())
        if (jmethodID method = m_Activity->Method(env, _Method, signature))
        {
            if (_Argument)
                env->CallVoidMethod(m_Activity->Object(), method, static_cast<jboolean>(*_Argument ? JNI_TRUE : JNI_FALSE));
            else
                env->CallVoidMethod(m_Activity->Object(), method);
            made = !m_Activity->Threw(env, _Method, signature);
        }
    // made stays false without an environment, without the method or after a throw, so all three
    // lead here.
    if (!made && _Method == "loadVideo")
        JniAnswerQueue::Post(JniAnswerQueue::Kind::Video, "0");
}

std::string JniHostActivity::CallForString(const std::string& _Method)
{
    const std::string signature = "()Ljava/lang/String;";
    JNIEnv* env = m_Activity->Env();
    jmethodID method = env ? m_Activity->Method(env, _Method, signature) : nullptr;
    if (!method)
        return {};
    auto result = static_cast<jstring>(env->CallObjectMethod(m_Activity->Object(), method));
    std::string text;
    // The exception is checked before the result is read; a throw or a null String both give empty
    // text.
    if (!m_Activity->Threw(env, _Method, signature))
        text = Jni::ToUtf8(env, result);
    env->DeleteLocalRef(result);
    return text;
}

void JniHostActivity::DeliverAnswers()
{
    // Take returns a separate list, so an answer posted by the handler itself waits for the next
    // delivery instead of extending this loop.
    for (const std::string& answer : JniAnswerQueue::Take(JniAnswerQueue::Kind::Video))
    {
        if (m_Handler)
            m_Handler(answer);
        else
            Log::Warning("Host: a video answer '" + answer + "' arrived with nobody to take it; dropped");
    }
}
} // namespace Sidestep
