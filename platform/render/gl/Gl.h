#pragma once
// The GL functions and constants of the renderer: libepoxy's loader on the
// desktop (OpenGL 3.3 core), the GL ES 3.0 header in the browser (WebGL 2).
// The renderer keeps to what both have.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
