// The game on a phone: SDLActivity loads libmain.so and calls SDL_main on its own thread, which is
// attached to the Java VM. The activity (org.sidestep.game.GameActivity) becomes the host application
// and the publisher's SDK before the first frame; the save lives in the app's internal storage and the
// authored data in its packed assets.

#include "app/GameRunner.h"
#include "platform/host/jni/JavaHostConnection.h"
#include "platform/log/Log.h"

#include <SDL.h>
#include <SDL_system.h>
#include <jni.h>

extern "C" int SDL_main(int, char*[])
{
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    JavaVM* vm = nullptr;
    if (!env || !activity || env->GetJavaVM(&vm) != JNI_OK)
    {
        Sidestep::Log::Error("Android: SDL gave no Java activity; the game cannot start");
        return 1;
    }
    std::string error;
    const bool connected = Sidestep::ConnectJavaHost(vm, activity, error);
    env->DeleteLocalRef(activity); // the bridge holds its own global reference
    if (!connected)
    {
        // A misbuilt APK (GameActivity or HostAnswers missing): say so rather than play without ads.
        Sidestep::Log::Error("Android: the activity cannot be the game's host: " + error);
        return 1;
    }

    Sidestep::CommandLineOptions options;
    options.m_Mode = Sidestep::CommandLineOptions::Mode::Play;
    options.m_HostConnected = true;
    if (const char* storage = SDL_AndroidGetInternalStoragePath())
        options.m_DataDir = storage;
    const int exitCode = Sidestep::RunGame(options);
    // SDL may start SDL_main again in this process for a new activity; the old one's references go now.
    Sidestep::DisconnectJavaHost();
    return exitCode;
}
