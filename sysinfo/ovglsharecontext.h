#pragma once

// The web engine draws through an OpenGL context shared with the GUI, which Qt would otherwise make
// while the application object is built: that loads the whole GL stack (a software one on a virtual
// display) before the first window. Reserved before the application object, the context is made
// only when the first web page needs it. GUI thread.
namespace OvGLShareContext {

// Before the application object is constructed; nothing when a shared context exists already.
void reserve();
// Before the first web page. False when the reserved context could not be made; true when it was made
// or none was reserved (Qt made its own then).
bool create();

} // namespace OvGLShareContext
