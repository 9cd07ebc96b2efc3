#pragma once
// The one place the renderer includes OpenGL ES 3.0. The same calls run on Mesa (desktop, the
// offscreen driver) and on phones; nothing beyond ES 3.0 core may be used.

#include <GLES3/gl3.h>
