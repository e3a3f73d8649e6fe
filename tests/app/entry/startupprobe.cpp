// Preloaded into the client by the entry test: notes every quick window and OpenGL context the process
// creates, and every widget it shows, in the file named by TAMARO_STARTUP_PROBE, then lets Qt do the real
// work.

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

void note(const char *what)
{
    const char *path = std::getenv("TAMARO_STARTUP_PROBE");
    if (FILE *file = path ? std::fopen(path, "a") : nullptr) {
        std::fprintf(file, "%s\n", what);
        std::fclose(file);
    }
}

template <typename Function> Function next(const char *symbol)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

// QQuickWindow::QQuickWindow(QWindow *)
extern "C" void _ZN12QQuickWindowC1EP7QWindow(void *self, void *parent)
{
    note("quick window");
    static const auto real = next<void (*)(void *, void *)>("_ZN12QQuickWindowC1EP7QWindow");
    real(self, parent);
}

// bool QOpenGLContext::create()
extern "C" bool _ZN14QOpenGLContext6createEv(void *self)
{
    note("opengl context");
    static const auto real = next<bool (*)(void *)>("_ZN14QOpenGLContext6createEv");
    return real(self);
}

// void QWidget::show()
extern "C" void _ZN7QWidget4showEv(void *self)
{
    note("widget shown");
    static const auto real = next<void (*)(void *)>("_ZN7QWidget4showEv");
    real(self);
}
