#pragma once
// One real Java VM per test process, started through the JNI invocation API with the test's classes
// on its class path and the VM's JNI checks on. Everything the VM prints goes through a hook, so a
// test can fail on a JNI misuse the VM only warns about. JVMTI counts the JNI references held.

#include <jni.h>
#include <jvmti.h>

#include <string>

namespace Sidestep::Testing
{
struct JniReferenceCount
{
    long m_Globals = 0;
    long m_Locals = 0; // of the calling thread
    long long m_Thread = 0;
};

class TestJvm
{
public:
    // Started on first use, never destroyed: a process can start only one VM.
    static TestJvm& Get();

    JavaVM* Vm() const { return m_Vm; }
    JNIEnv* Env() const { return m_Env; }
    // What the VM has printed since the last call, emptied.
    static std::string TakeOutput();
    // Strong global JNI references held right now, and the calling thread's local ones.
    JniReferenceCount CountReferences();

    // A new instance of a class on the test class path (a local reference), by its binary name.
    jobject NewObject(const char* _Class);
    // Calls a Java method of any result shape by name and signature; fails the test on an exception.
    std::string CallString(jobject _Object, const char* _Name, const char* _Signature, ...);
    void CallVoid(jobject _Object, const char* _Name, const char* _Signature, ...);
    void CallStaticVoid(const char* _Class, const char* _Name, const char* _Signature, ...);
    int IntField(jobject _Object, const char* _Name);

private:
    TestJvm();
    JavaVM* m_Vm = nullptr;
    JNIEnv* m_Env = nullptr;
    jvmtiEnv* m_Tools = nullptr;
};
} // namespace Sidestep::Testing
