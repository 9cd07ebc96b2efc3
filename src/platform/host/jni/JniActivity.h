#pragma once
// The game's hold on the Java activity: the VM, a global reference to the activity and one to its
// class, for as long as the game is connected. Everything else the bridge touches is a local
// reference released before the call that made it returns, so a long run holds exactly these
// global references and no growing number of locals.
//
// Calls go out on the game's main thread (SDL's thread on a phone, already attached to the VM). A Java
// method the activity lacks, or one that throws, is logged once per method and skipped; it never
// leaves an exception pending, which would make the next JNI call undefined.

#include <jni.h>

#include <memory>
#include <set>
#include <string>

namespace Sidestep
{
class JniActivity
{
public:
    // The answers class, found through the activity's own class loader: a native thread's FindClass
    // sees only the system classes on a phone.
    static constexpr const char* c_AnswersClass = "org.sidestep.game.HostAnswers";

    // Takes its own global reference on _Activity (the caller keeps and releases its reference), binds
    // the answer natives and empties the answer queue. Null with _Error set when the activity cannot
    // serve as the host.
    static std::unique_ptr<JniActivity> Connect(JavaVM* _Vm, jobject _Activity, std::string& _Error);
    ~JniActivity();
    JniActivity(const JniActivity&) = delete;
    JniActivity& operator=(const JniActivity&) = delete;

    // The calling thread's environment; attaches the thread when it is not attached yet.
    JNIEnv* Env();
    jobject Object() const { return m_Activity; }

    // The activity's method, or null (logged the first time) when it has none of that signature.
    jmethodID Method(JNIEnv* _Env, const std::string& _Name, const std::string& _Signature);
    // After a call: true when it threw. The exception is logged once per method, then cleared.
    bool Threw(JNIEnv* _Env, const std::string& _Name, const std::string& _Signature);

private:
    JniActivity(JavaVM* _Vm, jobject _Activity, jclass _Class) : m_Vm(_Vm), m_Activity(_Activity), m_Class(_Class) {}
    void ReportOnce(const std::string& _Key, const std::string& _Message);

    JavaVM* m_Vm;
    jobject m_Activity; // global
    jclass m_Class;     // global
    std::set<std::string> m_Reported;
};
} // namespace Sidestep
