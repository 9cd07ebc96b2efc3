#pragma once
// Connects the game to its Java activity: the host application and the publisher SDK both go over
// JNI from here on. The Android entry point calls it once, on SDL's thread, before the game boots.

#include <jni.h>

#include <string>

namespace Sidestep
{
// Installs JniHostActivity and JniPublisherSdk on _Activity. False with _Error set (and nothing
// installed) when the activity cannot serve as the host, for instance when the APK lacks HostAnswers.
bool ConnectJavaHost(JavaVM* _Vm, jobject _Activity, std::string& _Error);
// Puts the stand-ins back, releasing the bridge's global references. Call it on an attached thread
// before the VM can go (the end of SDL_main), never from a static destructor: by then the VM may be gone.
void DisconnectJavaHost();
} // namespace Sidestep
