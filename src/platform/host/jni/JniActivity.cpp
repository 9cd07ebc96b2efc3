/*
 * Connects to a Java activity, finds its methods and turns Java exceptions into log lines. Connect
 * gets an environment for the calling thread, loads the answers class, binds its natives, empties
 * the answer queue and only then takes global references. Afterwards a caller follows a fixed
 * order: Env, then Method, then its own JNI call, then Threw before any other JNI work. Method and
 * Threw share one set of reported keys, so a failure repeated every frame is logged once.
 */
#include "platform/host/jni/JniActivity.h"

#include "platform/host/jni/JniAnswerQueue.h"
#include "platform/host/jni/JniStrings.h"
#include "platform/log/Log.h"

namespace Sidestep
{
namespace
{
// Asks for an existing attachment first and attaches only when there is none. Null means the
// attach itself failed, so callers test for it.
JNIEnv* EnvOf(JavaVM* _Vm)
{
    void* env = nullptr;
    if (_Vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK)
        return static_cast<JNIEnv*>(env);
    JNIEnv* attached = nullptr;
    // Stays attached for the thread's life, as SDL's own threads do; a thread that attaches once per
    // call would pay for it on every call.
    if (_Vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK)
        return nullptr;
    return attached;
}

// The pending exception's text, cleared. The VM may throw again while describing it; that is cleared too.
std::string TakeException(JNIEnv* _Env)
{
    // JNI allows very few calls while an exception is pending. The throwable is therefore held by
    // reference and the pending state cleared before FindClass.
    jthrowable thrown = _Env->ExceptionOccurred();
    _Env->ExceptionClear();
    if (!thrown)
        return {};
    std::string text = "an exception";
    jclass throwable = _Env->FindClass("java/lang/Throwable");
    jmethodID toString = throwable ? _Env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString)
    {
        auto description = static_cast<jstring>(_Env->CallObjectMethod(thrown, toString));
        if (!_Env->ExceptionCheck() && description)
            text = Jni::ToUtf8(_Env, description);
        _Env->ExceptionClear();
        _Env->DeleteLocalRef(description);
    }
    _Env->ExceptionClear();
    _Env->DeleteLocalRef(throwable);
    _Env->DeleteLocalRef(thrown);
    return text;
}

// HostAnswers through the activity's class loader. A new local reference, or null with _Error set.
jclass LoadAnswersClass(JNIEnv* _Env, jclass _ActivityClass, std::string& _Error)
{
    // A jclass is itself a Java object whose class is java.lang.Class, and that is where
    // getClassLoader is declared.
    jclass classClass = _Env->GetObjectClass(_ActivityClass);
    jmethodID getClassLoader = _Env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? _Env->CallObjectMethod(_ActivityClass, getClassLoader) : nullptr;
    jclass loaded = nullptr;
    // Covers both the method lookup and the call, and leaves nothing pending for the calls below.
    std::string why = _Env->ExceptionCheck() ? TakeException(_Env) : std::string();
    if (loader)
    {
        jclass loaderClass = _Env->GetObjectClass(loader);
        jmethodID loadClass = _Env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
        jstring name = loadClass ? Jni::NewString(_Env, JniActivity::c_AnswersClass) : nullptr;
        if (name && !_Env->ExceptionCheck())
            loaded = static_cast<jclass>(_Env->CallObjectMethod(loader, loadClass, name));
        // One check serves three steps: finding loadClass, making the name string and loading.
        // After the first failure the later steps are skipped, so the exception taken is the one
        // that stopped the chain.
        if (_Env->ExceptionCheck())
            why = TakeException(_Env); // ClassNotFoundException
        _Env->DeleteLocalRef(name);
        _Env->DeleteLocalRef(loaderClass);
    }
    else if (why.empty())
        why = "the activity's class has no class loader";
    if (!loaded)
        _Error = std::string("cannot load ") + JniActivity::c_AnswersClass + " through the activity's class loader (" + why + ")";
    _Env->DeleteLocalRef(loader);
    _Env->DeleteLocalRef(classClass);
    return loaded;
}
} // namespace

std::unique_ptr<JniActivity> JniActivity::Connect(JavaVM* _Vm, jobject _Activity, std::string& _Error)
{
    if (!_Vm || !_Activity)
    {
        _Error = "no Java activity to connect to";
        return nullptr;
    }
    JNIEnv* env = EnvOf(_Vm);
    if (!env)
    {
        _Error = "this thread cannot attach to the Java VM";
        return nullptr;
    }
    jclass activityClass = env->GetObjectClass(_Activity);
    jclass answers = LoadAnswersClass(env, activityClass, _Error);
    // When loading failed, answers is null and _Error already says why, so the natives are not
    // attempted.
    const bool bound = answers && JniAnswerQueue::RegisterNatives(env, answers, _Error);
    env->DeleteLocalRef(answers);
    if (!bound)
    {
        env->DeleteLocalRef(activityClass);
        return nullptr;
    }
    // Done only once the activity is accepted: a refused connection leaves queued answers alone,
    // while a new one drops those meant for an earlier bridge.
    JniAnswerQueue::Clear();
    auto activity = std::unique_ptr<JniActivity>(
        new JniActivity(_Vm, env->NewGlobalRef(_Activity), static_cast<jclass>(env->NewGlobalRef(activityClass))));
    env->DeleteLocalRef(activityClass);
    return activity;
}

// Deleting a global reference needs an environment, so this may attach the destroying thread.
JniActivity::~JniActivity()
{
    if (JNIEnv* env = EnvOf(m_Vm))
    {
        env->DeleteGlobalRef(m_Class);
        env->DeleteGlobalRef(m_Activity);
    }
}

JNIEnv* JniActivity::Env() { return EnvOf(m_Vm); }

jmethodID JniActivity::Method(JNIEnv* _Env, const std::string& _Name, const std::string& _Signature)
{
    // Method ids stay valid while the class is loaded, which our global reference guarantees; the VM's
    // own lookup is a hash probe, so there is nothing to gain from caching them here.
    jmethodID method = _Env->GetMethodID(m_Class, _Name.c_str(), _Signature.c_str());
    if (method)
        return method;
    _Env->ExceptionClear(); // NoSuchMethodError
    ReportOnce(_Name + _Signature, "Host: the activity has no method " + _Name + _Signature + "; the call is skipped");
    return nullptr;
}

// Must directly follow the Java call, since most JNI calls are undefined while an exception is
// pending.
bool JniActivity::Threw(JNIEnv* _Env, const std::string& _Name, const std::string& _Signature)
{
    if (!_Env->ExceptionCheck())
        return false;
    const std::string what = TakeException(_Env);
    // The "throws " prefix keeps this key apart from the one Method uses for a missing method, so
    // neither report silences the other.
    ReportOnce("throws " + _Name + _Signature, "Host: " + _Name + _Signature + " threw " + what + "; the game goes on");
    return true;
}

void JniActivity::ReportOnce(const std::string& _Key, const std::string& _Message)
{
    // insert reports true only for a new key. The set has no lock, so calls have to stay on one
    // thread.
    if (m_Reported.insert(_Key).second)
        Log::Warning(_Message);
}
} // namespace Sidestep
