#pragma once
// OpenGL without a loader: Linux's libGL exports every core entry point, so prototypes are
// enough.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
