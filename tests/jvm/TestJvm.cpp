/*
 * Runs one Java VM inside the test process and turns trouble on the Java side into gtest failures.
 * The constructor starts the VM with a print hook, which gathers text under a mutex until
 * TakeOutput swaps it out. The call helpers look a member up by name and signature, make the call,
 * then report and clear any exception it left. The stored JNIEnv belongs to the thread that first
 * called Get, so the helpers must be used on that thread. CountReferences walks the heap's roots
 * through JVMTI, with a callback that tallies into the struct it is handed.
 */
#include "TestJvm.h"

#include "platform/host/jni/JniStrings.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace Sidestep::Testing
{
namespace
{
// The VM can print from its own threads while the test thread takes the text, so both sides lock.
std::mutex s_OutputMutex;
std::string s_Output;

// Stands in for vfprintf and so returns the length of the message. The captured copy holds at most
// 2047 characters of one message. Formatting happens before the lock is taken, which keeps the
// locked part short.
jint JNICALL CaptureOutput(FILE*, const char* _Format, va_list _Arguments)
{
    char buffer[2048];
    const int written = std::vsnprintf(buffer, sizeof(buffer), _Format, _Arguments);
    std::lock_guard lock(s_OutputMutex);
    s_Output += buffer;
    return written;
}

// JVMTI calls this for each reference it reports, with _Count being the pointer given to
// FollowReferences. JNI functions may not be called from a heap callback, so the thread id to
// compare with must already be in the struct.
jint JNICALL CountRoot(jvmtiHeapReferenceKind _Kind, const jvmtiHeapReferenceInfo* _Info, jlong, jlong, jlong, jlong*, jlong*,
    jint, void* _Count)
{
    auto* count = static_cast<JniReferenceCount*>(_Count);
    if (_Kind == JVMTI_HEAP_REFERENCE_JNI_GLOBAL)
        ++count->m_Globals;
    else if (_Kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && _Info->jni_local.thread_id == count->m_Thread)
        ++count->m_Locals;
    return 0; // roots only: do not walk into the objects
}

void FailOnException(JNIEnv* _Env, const char* _Name)
{
    if (!_Env->ExceptionCheck())
        return;
    // Describing comes first, since it needs the exception still pending. Clearing it lets later
    // JNI calls run.
    _Env->ExceptionDescribe();
    _Env->ExceptionClear();
    ADD_FAILURE() << "the Java call " << _Name << " threw";
}

jmethodID MethodOf(JNIEnv* _Env, jobject _Object, const char* _Name, const char* _Signature)
{
    jclass type = _Env->GetObjectClass(_Object);
    jmethodID method = _Env->GetMethodID(type, _Name, _Signature);
    // The method ID stays valid without this reference, because the object itself keeps its class
    // loaded.
    _Env->DeleteLocalRef(type);
    if (!method)
    {
        // A failed lookup leaves a NoSuchMethodError pending, which would make the next JNI call
        // illegal.
        _Env->ExceptionClear();
        ADD_FAILURE() << "the test's Java class has no " << _Name << _Signature;
    }
    return method;
}
} // namespace

TestJvm& TestJvm::Get()
{
    static TestJvm s_Jvm;
    return s_Jvm;
}

TestJvm::TestJvm()
{
    // Kept in a named string because the option takes a mutable char pointer that must stay valid
    // until the VM has been created.
    std::string classPath = "-Djava.class.path=" SIDESTEP_JVM_CLASS_PATH;
    JavaVMOption options[] = {
        {classPath.data(), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // The VM keeps its hands off the process's signals it does not need (SIGQUIT, SIGHUP, ...).
        {const_cast<char*>("-Xrs"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("-XX:TieredStopAtLevel=1"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&CaptureOutput)},
    };
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = sizeof(options) / sizeof(options[0]);
    arguments.options = options;
    // An option the VM does not know makes the start fail, so the JNI checks cannot drop out
    // unnoticed.
    arguments.ignoreUnrecognized = JNI_FALSE;
    if (JNI_CreateJavaVM(&m_Vm, reinterpret_cast<void**>(&m_Env), &arguments) != JNI_OK)
    {
        ADD_FAILURE() << "cannot start a Java VM: " << TakeOutput();
        // Without a VM the environment pointer is unusable for every helper, so the process ends
        // after reporting what the VM printed.
        std::abort();
    }
    if (m_Vm->GetEnv(reinterpret_cast<void**>(&m_Tools), JVMTI_VERSION_1_2) != JNI_OK)
        ADD_FAILURE() << "the VM offers no JVMTI";
    jvmtiCapabilities wanted{};
    // FollowReferences requires this capability, although no object is tagged here.
    wanted.can_tag_objects = 1;
    if (m_Tools && m_Tools->AddCapabilities(&wanted) != JVMTI_ERROR_NONE)
        ADD_FAILURE() << "JVMTI cannot walk the heap's roots";
}

std::string TestJvm::TakeOutput()
{
    std::lock_guard lock(s_OutputMutex);
    std::string output;
    output.swap(s_Output);
    return output;
}

JniReferenceCount TestJvm::CountReferences()
{
    JniReferenceCount count;
    // Locals of this thread only: the game calls the bridge on its main thread, and the VM's own
    // threads hold locals that come and go with what they happen to be doing.
    jclass threadClass = m_Env->FindClass("java/lang/Thread");
    jmethodID current = m_Env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;");
    jmethodID getId = m_Env->GetMethodID(threadClass, "getId", "()J");
    jobject thread = m_Env->CallStaticObjectMethod(threadClass, current);
    FailOnException(m_Env, "Thread.currentThread");
    count.m_Thread = m_Env->CallLongMethod(thread, getId);
    FailOnException(m_Env, "Thread.getId");
    // The two locals made here are released before the walk, or they would add 2 to the count.
    m_Env->DeleteLocalRef(thread);
    m_Env->DeleteLocalRef(threadClass);
    jvmtiHeapCallbacks callbacks{};
    callbacks.heap_reference_callback = &CountRoot;
    // No starting object is given, so the walk begins at the heap's roots, which include the JNI
    // references.
    if (m_Tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count) != JVMTI_ERROR_NONE)
        ADD_FAILURE() << "JVMTI could not walk the roots";
    return count;
}

jobject TestJvm::NewObject(const char* _Class)
{
    jclass type = m_Env->FindClass(_Class);
    if (!type)
    {
        m_Env->ExceptionClear();
        ADD_FAILURE() << "no class " << _Class << " on the test class path";
        return nullptr;
    }
    jmethodID make = m_Env->GetMethodID(type, "<init>", "()V");
    // If the class has no constructor without arguments, the failed lookup leaves its exception
    // pending and the next line reports it. The result is null then, as it is when the constructor
    // throws.
    jobject object = make ? m_Env->NewObject(type, make) : nullptr;
    FailOnException(m_Env, _Class);
    m_Env->DeleteLocalRef(type);
    return object;
}

std::string TestJvm::CallString(jobject _Object, const char* _Name, const char* _Signature, ...)
{
    jmethodID method = MethodOf(m_Env, _Object, _Name, _Signature);
    if (!method)
        return {};
    va_list arguments;
    va_start(arguments, _Signature);
    auto result = static_cast<jstring>(m_Env->CallObjectMethodV(_Object, method, arguments));
    va_end(arguments);
    // Must run before the result is converted, because reading a string is not allowed while an
    // exception is pending.
    FailOnException(m_Env, _Name);
    std::string text = Jni::ToUtf8(m_Env, result);
    m_Env->DeleteLocalRef(result);
    return text;
}

void TestJvm::CallVoid(jobject _Object, const char* _Name, const char* _Signature, ...)
{
    jmethodID method = MethodOf(m_Env, _Object, _Name, _Signature);
    if (!method)
        return;
    va_list arguments;
    va_start(arguments, _Signature);
    m_Env->CallVoidMethodV(_Object, method, arguments);
    va_end(arguments);
    FailOnException(m_Env, _Name);
}

void TestJvm::CallStaticVoid(const char* _Class, const char* _Name, const char* _Signature, ...)
{
    jclass type = m_Env->FindClass(_Class);
    // A missing class and a missing method share one failure branch, and each leaves an exception
    // there to clear.
    jmethodID method = type ? m_Env->GetStaticMethodID(type, _Name, _Signature) : nullptr;
    if (!method)
    {
        m_Env->ExceptionClear();
        ADD_FAILURE() << "no static " << _Class << "." << _Name << _Signature;
    }
    else
    {
        va_list arguments;
        va_start(arguments, _Signature);
        m_Env->CallStaticVoidMethodV(type, method, arguments);
        va_end(arguments);
        FailOnException(m_Env, _Name);
    }
    m_Env->DeleteLocalRef(type);
}

int TestJvm::IntField(jobject _Object, const char* _Name)
{
    jclass type = m_Env->GetObjectClass(_Object);
    // The signature "I" is part of the lookup, so a field of the same name but another type counts
    // as missing and gives -1.
    jfieldID field = m_Env->GetFieldID(type, _Name, "I");
    m_Env->DeleteLocalRef(type);
    if (!field)
    {
        m_Env->ExceptionClear();
        ADD_FAILURE() << "no int field " << _Name;
        return -1;
    }
    return m_Env->GetIntField(_Object, field);
}
} // namespace Sidestep::Testing
