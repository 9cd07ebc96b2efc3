#pragma once
// The mailbox between the Java side's threads and the game's main thread. The natives of
// org.sidestep.game.HostAnswers only post here, under a lock, and return at once; the game takes the
// answers at the start of its next frame. Nothing Java-side is kept: each answer is copied to a
// std::string before the native returns, so no reference outlives the call.
//
// The mailbox is process-wide because Java's natives are: an answer arriving while no bridge is
// connected waits here until one is, and connecting a new bridge starts from an empty mailbox.

#include <jni.h>

#include <mutex>
#include <string>
#include <vector>

namespace Sidestep
{
class JniAnswerQueue
{
public:
    enum class Kind
    {
        Video,        // Video_CallBack(String): "1" or "0", or whatever the host sent
        Interstitial, // Interstitial_CallBack(): the text is empty
    };

    // Any thread.
    static void Post(Kind _Kind, std::string _Answer);
    // The game's main thread: every answer of the kind in the order they arrived, removed from the queue.
    static std::vector<std::string> Take(Kind _Kind);
    static void Clear();

    // Binds HostAnswers' natives to this queue. Safe to call again (a reconnect re-binds the same functions).
    static bool RegisterNatives(JNIEnv* _Env, jclass _AnswersClass, std::string& _Error);

private:
    static std::mutex s_Mutex;
    static std::vector<std::string> s_Videos;
    static std::vector<std::string> s_Interstitials;
};
} // namespace Sidestep
