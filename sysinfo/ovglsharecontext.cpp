#include "ovglsharecontext.h"

#include <QGuiApplication>
#include <QOpenGLContext>

// Exported by Qt GUI for the modules that share contexts (the web engine among them); its declaration is
// in no public header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {
QOpenGLContext *g_reserved = nullptr;
bool g_createTried = false;
bool g_created = false;
} // namespace

namespace OvGLShareContext {

void reserve()
{
    if (g_reserved || QOpenGLContext::globalShareContext())
        return;
    // Lives as long as the process: every web view's context shares with it until the end.
    g_reserved = new QOpenGLContext;
    qt_gl_set_global_share_context(g_reserved);
}

bool create()
{
    if (!g_reserved)
        return true;
    if (!g_createTried) {
        g_createTried = true;
        g_reserved->setFormat(QSurfaceFormat::defaultFormat());
        g_reserved->setScreen(QGuiApplication::primaryScreen());
        g_created = g_reserved->create();
    }
    return g_created;
}

} // namespace OvGLShareContext
