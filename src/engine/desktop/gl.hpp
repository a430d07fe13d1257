// OpenGL 3.3 core entry points. The desktop links the system's GL library, which
// exports every core function, so no loader is needed. Only desktop sources include
// this; no GL type reaches a public header.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
