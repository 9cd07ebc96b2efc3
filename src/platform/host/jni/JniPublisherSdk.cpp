/*
 * Shows interstitials and sends analytics events through the Java activity. The constructor looks
 * up the map and boxed value classes once and keeps them as global references; TrackCustomEvent
 * uses them to turn each property into a Java object, fill a map and pass it on. ShowInterstitial
 * puts its completion in a waiting list, and DeliverAnswers runs one from the front for each
 * completion found in JniAnswerQueue. Events depend on the lookups having succeeded, interstitials
 * do not.
 */
#include "platform/host/jni/JniPublisherSdk.h"

#include "platform/host/jni/JniActivity.h"
#include "platform/host/jni/JniAnswerQueue.h"
#include "platform/host/jni/JniStrings.h"
#include "platform/log/Log.h"

#include <cstdint>

namespace Sidestep
{
namespace
{
constexpr const char* c_Interstitial = "showInterstitial";
constexpr const char* c_Track = "trackCustomEvent";
constexpr const char* c_TrackSignature = "(Ljava/lang/String;Ljava/util/Map;)V";
} // namespace

// The Java classes an event's map is built from, held as global references while the SDK lives.
struct JniPublisherSdk::Boxes
{
    // A method id belongs to the class it was looked up on, so the two are kept and used as a
    // pair.
    struct Box
    {
        jclass m_Class = nullptr;
        jmethodID m_ValueOf = nullptr;
    };
    jclass m_HashMap = nullptr;
    jmethodID m_NewMap = nullptr;
    jmethodID m_Put = nullptr;
    Box m_Integer, m_Long, m_Float, m_Double, m_Boolean;
    // True only when each class and method above was found. TrackCustomEvent checks it first,
    // which lets Box use the ids without testing them.
    bool m_Ok = false;
};

namespace
{
// FindClass is enough here because the names passed in are system classes, visible from any
// attached thread. A missing class gives null with no exception left pending.
jclass GlobalClass(JNIEnv* _Env, const char* _Name)
{
    jclass local = _Env->FindClass(_Name);
    if (!local)
    {
        _Env->ExceptionClear();
        return nullptr;
    }
    // The local reference would end with the current native call; the global one lasts until the
    // destructor deletes it.
    auto global = static_cast<jclass>(_Env->NewGlobalRef(local));
    _Env->DeleteLocalRef(local);
    return global;
}
} // namespace

JniPublisherSdk::JniPublisherSdk(std::shared_ptr<JniActivity> _Activity)
    : m_Activity(std::move(_Activity)), m_Boxes(std::make_unique<Boxes>())
{
    JNIEnv* env = m_Activity->Env();
    // m_Ok stays false here, so events are dropped while interstitials can still be tried.
    if (!env)
        return;
    Boxes& boxes = *m_Boxes;
    // A LinkedHashMap keeps the properties in the order the game built them.
    boxes.m_HashMap = GlobalClass(env, "java/util/LinkedHashMap");
    if (boxes.m_HashMap)
    {
        boxes.m_NewMap = env->GetMethodID(boxes.m_HashMap, "<init>", "()V");
        boxes.m_Put = env->GetMethodID(boxes.m_HashMap, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
        env->ExceptionClear();
    }
    // Fills one pair and clears any lookup failure, so the next lookup starts with nothing
    // pending.
    auto box = [env](Boxes::Box& _Box, const char* _Class, const char* _Signature) {
        _Box.m_Class = GlobalClass(env, _Class);
        if (_Box.m_Class)
            _Box.m_ValueOf = env->GetStaticMethodID(_Box.m_Class, "valueOf", _Signature);
        env->ExceptionClear();
        return _Box.m_ValueOf != nullptr;
    };
    // The chain stops at the first class that fails, leaving the later ones null; the destructor
    // tests each reference for that reason.
    const bool boxed = box(boxes.m_Integer, "java/lang/Integer", "(I)Ljava/lang/Integer;") &&
                       box(boxes.m_Long, "java/lang/Long", "(J)Ljava/lang/Long;") &&
                       box(boxes.m_Float, "java/lang/Float", "(F)Ljava/lang/Float;") &&
                       box(boxes.m_Double, "java/lang/Double", "(D)Ljava/lang/Double;") &&
                       box(boxes.m_Boolean, "java/lang/Boolean", "(Z)Ljava/lang/Boolean;");
    env->ExceptionClear();
    boxes.m_Ok = boxed && boxes.m_NewMap && boxes.m_Put;
    if (!boxes.m_Ok)
        Log::Warning("Publisher: the Java VM lacks java.util.HashMap or the boxed number classes; events are not sent");
}

JniPublisherSdk::~JniPublisherSdk()
{
    JNIEnv* env = m_Activity->Env();
    if (!env)
        return;
    for (jclass held : {m_Boxes->m_HashMap, m_Boxes->m_Integer.m_Class, m_Boxes->m_Long.m_Class, m_Boxes->m_Float.m_Class,
             m_Boxes->m_Double.m_Class, m_Boxes->m_Boolean.m_Class})
        if (held)
            env->DeleteGlobalRef(held);
}

void JniPublisherSdk::ShowInterstitial(std::function<void()> _OnComplete)
{
    // An empty callback is stored as one that does nothing. Each interstitial then has an entry to
    // pop, and calling it cannot throw bad_function_call.
    m_Waiting.push_back(_OnComplete ? std::move(_OnComplete) : [] {});
    bool shown = false;
    if (JNIEnv* env = m_Activity->Env())
        if (jmethodID method = m_Activity->Method(env, c_Interstitial, "()V"))
        {
            env->CallVoidMethod(m_Activity->Object(), method);
            shown = !m_Activity->Threw(env, c_Interstitial, "()V");
        }
    // Posts what Java would have sent, so the completion runs from DeliverAnswers and not inside
    // this call.
    if (!shown)
        JniAnswerQueue::Post(JniAnswerQueue::Kind::Interstitial, {});
}

// any_cast matches the exact stored type and converts nothing: 5 held as int becomes an Integer,
// while 5u matches no branch and is left out. Creating the object can throw, so the caller has to
// check for an exception before it uses the result.
jobject JniPublisherSdk::Box(JNIEnv* _Env, const std::string& _Event, const std::string& _Key, const std::any& _Value)
{
    const Boxes& boxes = *m_Boxes;
    if (const int* value = std::any_cast<int>(&_Value))
        return _Env->CallStaticObjectMethod(boxes.m_Integer.m_Class, boxes.m_Integer.m_ValueOf, static_cast<jint>(*value));
    if (const std::int64_t* value = std::any_cast<std::int64_t>(&_Value))
        return _Env->CallStaticObjectMethod(boxes.m_Long.m_Class, boxes.m_Long.m_ValueOf, static_cast<jlong>(*value));
    if (const float* value = std::any_cast<float>(&_Value))
        return _Env->CallStaticObjectMethod(boxes.m_Float.m_Class, boxes.m_Float.m_ValueOf, static_cast<jfloat>(*value));
    if (const double* value = std::any_cast<double>(&_Value))
        return _Env->CallStaticObjectMethod(boxes.m_Double.m_Class, boxes.m_Double.m_ValueOf, static_cast<jdouble>(*value));
    if (const bool* value = std::any_cast<bool>(&_Value))
        return _Env->CallStaticObjectMethod(boxes.m_Boolean.m_Class, boxes.m_Boolean.m_ValueOf,
            static_cast<jboolean>(*value ? JNI_TRUE : JNI_FALSE));
    if (const std::string* value = std::any_cast<std::string>(&_Value))
        return Jni::NewString(_Env, *value);
    if (const char* const* value = std::any_cast<const char*>(&_Value); value && *value)
        return Jni::NewString(_Env, *value);
    Log::Warning("Publisher: event " + _Event + " property " + _Key + " has a type the Java SDK cannot take; left out");
    return nullptr;
}

void JniPublisherSdk::TrackCustomEvent(const std::string& _EventName, const Properties& _Properties)
{
    JNIEnv* env = m_Activity->Env();
    if (!env || !m_Boxes->m_Ok)
        return;
    // Looked up before anything is built, so an activity without the method costs only the lookup.
    jmethodID track = m_Activity->Method(env, c_Track, c_TrackSignature);
    if (!track)
        return;
    const Boxes& boxes = *m_Boxes;
    // Every JNI call that can throw is checked before the next call: a call with an exception pending
    // is undefined (and fatal under CheckJNI). A failure here can only be the VM out of memory.
    jobject map = env->NewObject(boxes.m_HashMap, boxes.m_NewMap);
    jstring name = env->ExceptionCheck() ? nullptr : Jni::NewString(env, _EventName);
    // Stays true while each step succeeds; once false, the loop ends and the event is not sent.
    bool built = name && !env->ExceptionCheck();
    // Each entry's references go before the next is made: an event of any size holds a handful of
    // locals at once, well inside the 16 every native frame is guaranteed.
    for (auto it = _Properties.begin(); built && it != _Properties.end(); ++it)
    {
        jstring key = Jni::NewString(env, it->first);
        jobject value = env->ExceptionCheck() ? nullptr : Box(env, _EventName, it->first, it->second);
        // A null value has two meanings, and this check separates them. With an exception pending
        // the whole event is given up; without one the type was not supported and only that
        // property is skipped.
        built = !env->ExceptionCheck();
        if (built && value)
        {
            // Map.put returns the value formerly stored under the key, which is one more local
            // reference to release.
            jobject previous = env->CallObjectMethod(map, boxes.m_Put, key, value);
            built = !env->ExceptionCheck();
            env->DeleteLocalRef(previous);
        }
        // DeleteLocalRef may be called with an exception pending and accepts null, so failed
        // entries are released the same way.
        env->DeleteLocalRef(value);
        env->DeleteLocalRef(key);
    }
    if (built)
        env->CallVoidMethod(m_Activity->Object(), track, name, map);
    // Handles an exception from the call and also one left over from building the map, so both are
    // logged under trackCustomEvent and cleared.
    m_Activity->Threw(env, c_Track, c_TrackSignature);
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(map);
}

// Only the number of answers matters, as their text is empty. The count is fixed before the loop,
// so a completion posted by a callback waits for the next delivery. With two completions and one
// waiting callback that shows nothing new, the first runs it and the second is logged.
void JniPublisherSdk::DeliverAnswers()
{
    for (std::size_t i = 0, n = JniAnswerQueue::Take(JniAnswerQueue::Kind::Interstitial).size(); i < n; ++i)
    {
        if (m_Waiting.empty())
        {
            Log::Warning("Publisher: an interstitial completed that the game did not show; ignored");
            continue;
        }
        std::function<void()> complete = std::move(m_Waiting.front());
        m_Waiting.pop_front();
        // Taken off the queue before it runs: the completion may show the next interstitial.
        complete();
    }
}
} // namespace Sidestep
