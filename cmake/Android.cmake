# Dependencies for the Android build (the NDK's toolchain file sets ANDROID). There is no pkg-config
# and there are no Debian packages on a phone, so every library is built from its source tree under
# SIDESTEP_ANDROID_DEPS (docs/ANDROID.md lists the exact versions and how to fetch them). Each one is
# given the target name the desktop build gets from cmake/Dependencies.cmake, so src/ builds unchanged.

set(SIDESTEP_ANDROID_DEPS "${CMAKE_SOURCE_DIR}/android/app/jni" CACHE PATH "Source trees of SDL2, SDL_mixer, Bullet, Dear ImGui, stb, GLM, nlohmann-json, spdlog and CLI11")
# A phone runs the game, not its tests, benchmarks or fuzzers.
set(SIDESTEP_TESTS OFF CACHE BOOL "" FORCE)
set(SIDESTEP_BENCH OFF CACHE BOOL "" FORCE)
set(SIDESTEP_FUZZ OFF CACHE BOOL "" FORCE)

function(sidestep_require_source name file)
  if(NOT EXISTS "${SIDESTEP_ANDROID_DEPS}/${name}/${file}")
    message(FATAL_ERROR "Android build: ${SIDESTEP_ANDROID_DEPS}/${name} is missing (no ${file}); see docs/ANDROID.md")
  endif()
endfunction()
foreach(dependency "SDL;include/SDL.h" "SDL_mixer;include/SDL_mixer.h" "bullet3;src/btBulletDynamicsCommon.h" "imgui;imgui.h" "stb;stb_image_write.h"
                   "glm;glm/glm.hpp" "json;single_include/nlohmann/json.hpp" "spdlog;include/spdlog/spdlog.h" "CLI11;include/CLI/CLI.hpp")
  sidestep_require_source(${dependency})
endforeach()
set(deps "${SIDESTEP_ANDROID_DEPS}")

# SDL2 as the shared libSDL2.so that SDLActivity loads first; its Java half comes from the same tree
# (android/app/build.gradle), so the two always match.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/SDL" "${CMAKE_BINARY_DIR}/deps/SDL" EXCLUDE_FROM_ALL)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2)

# SDL_mixer, linked into libmain.so. The game synthesises its sounds, so no decoder that needs an
# outside library is built.
set(SDL2MIXER_BUILD_SHARED_LIBS OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_INSTALL OFF CACHE BOOL "" FORCE)
foreach(decoder OPUS MOD MIDI_FLUIDSYNTH WAVPACK)
  set(SDL2MIXER_${decoder} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${deps}/SDL_mixer" "${CMAKE_BINARY_DIR}/deps/SDL_mixer" EXCLUDE_FROM_ALL)
add_library(PkgConfig::SDL2_MIXER INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2_MIXER INTERFACE SDL2_mixer::SDL2_mixer)

# OpenGL ES 3 and EGL from the NDK.
find_library(SIDESTEP_GLESV3 GLESv3 REQUIRED)
find_library(SIDESTEP_EGL EGL REQUIRED)
add_library(PkgConfig::GLES INTERFACE IMPORTED)
target_link_libraries(PkgConfig::GLES INTERFACE ${SIDESTEP_GLESV3} ${SIDESTEP_EGL})

# Third-party sources compile quietly: their warnings are not ours to fix.
function(sidestep_third_party target)
  target_compile_options(${target} PRIVATE -w)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# Bullet: the three libraries the game uses, single precision like Debian's, compiled like the arm64
# test build (no fused multiply-add: see the top CMakeLists.txt), so the phone plays the tested match.
set(BULLET_SOURCE_DIR "${deps}/bullet3")
include(${CMAKE_CURRENT_LIST_DIR}/BulletFromSource.cmake)

# Dear ImGui 1.86 (its back-ends are compiled by src/CMakeLists.txt from IMGUI_BACKEND_DIR) and stb's
# PNG writer, which Debian ships compiled in libstb.
file(WRITE "${CMAKE_BINARY_DIR}/deps/stb_image_write.cpp" "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(sidestep_imgui STATIC "${deps}/imgui/imgui.cpp" "${deps}/imgui/imgui_draw.cpp" "${deps}/imgui/imgui_tables.cpp"
  "${deps}/imgui/imgui_widgets.cpp" "${CMAKE_BINARY_DIR}/deps/stb_image_write.cpp")
target_include_directories(sidestep_imgui SYSTEM PUBLIC "${deps}/imgui" "${deps}/imgui/backends" "${deps}/stb")
sidestep_third_party(sidestep_imgui)
add_library(PkgConfig::IMGUI INTERFACE IMPORTED)
target_link_libraries(PkgConfig::IMGUI INTERFACE sidestep_imgui)
set(IMGUI_BACKEND_DIR "${deps}/imgui/backends" CACHE PATH "Dear ImGui back-end sources" FORCE)

# Android has no fontconfig: the UI looks in the system font folder instead (SystemFonts, SystemFontFolder).
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# Header-only libraries.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${deps}/glm")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${deps}/json/single_include")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE "${deps}/CLI11/include")

# spdlog compiled, with its bundled fmt; its log goes to logcat through spdlog's Android sink.
set(SPDLOG_BUILD_EXAMPLE OFF CACHE BOOL "" FORCE)
set(SPDLOG_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${deps}/spdlog" "${CMAKE_BINARY_DIR}/deps/spdlog" EXCLUDE_FROM_ALL)
