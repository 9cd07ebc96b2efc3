# Bullet built from its source tree with the game's own compile options (no fused multiply-add), as the
# target name the Debian package would give (PkgConfig::BULLET). The phone's build always uses it; a
# desktop build uses it when SIDESTEP_BULLET_SOURCE names a tree (the arm64 build does: Debian's arm64
# Bullet is compiled with fusing, so it would not compute what the x86-64 tests computed).
# Expects BULLET_SOURCE_DIR: the folder holding Bullet's src/.
file(GLOB_RECURSE BULLET_SOURCES "${BULLET_SOURCE_DIR}/src/LinearMath/*.cpp" "${BULLET_SOURCE_DIR}/src/BulletCollision/*.cpp"
  "${BULLET_SOURCE_DIR}/src/BulletDynamics/*.cpp")
if(NOT BULLET_SOURCES)
  message(FATAL_ERROR "No Bullet sources under ${BULLET_SOURCE_DIR}/src")
endif()
add_library(sidestep_bullet STATIC ${BULLET_SOURCES})
target_include_directories(sidestep_bullet SYSTEM PUBLIC "${BULLET_SOURCE_DIR}/src")
# Third-party sources compile quietly: their warnings are not ours to fix.
target_compile_options(sidestep_bullet PRIVATE -w)
set_target_properties(sidestep_bullet PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(PkgConfig::BULLET INTERFACE IMPORTED)
target_link_libraries(PkgConfig::BULLET INTERFACE sidestep_bullet)
