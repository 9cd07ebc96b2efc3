#pragma once
// Text across JNI. The game's strings are UTF-8; Java's are UTF-16. JNI's own "UTF" calls take
// modified UTF-8, which a checked JNI on a phone aborts on when given arbitrary bytes, so every string
// goes through UTF-16 here. Invalid UTF-8 becomes U+FFFD rather than reaching the VM.

#include <jni.h>

#include <string>
#include <string_view>

namespace Sidestep::Jni
{
// A new local reference, or null when the VM is out of memory (an exception is then pending).
jstring NewString(JNIEnv* _Env, std::string_view _Utf8);
// The text of a Java string; empty for null.
std::string ToUtf8(JNIEnv* _Env, jstring _String);
} // namespace Sidestep::Jni
