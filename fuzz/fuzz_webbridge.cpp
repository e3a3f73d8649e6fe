// The page bridge's slots as page scripts call them: any texts (the input cut at zero bytes) as the
// arguments of every slot of the view and of its data handler, from a page of no configured origin.
#include <ovcache.h>
#include <ovwebview.h>
#include <ovwebviewdatahandlerimpl.h>

#include <QApplication>
#include <QMetaMethod>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

OvWebView *bridgeView()
{
    // Built on the first input and reused by all later ones, because a process can have only one
    // application object. The environment is set first, since Qt reads it while starting up.
    static OvWebView *view = [] {
        static QTemporaryDir *home = new QTemporaryDir;
        qputenv("HOME", home->path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", home->path().toUtf8());
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        // Qt wants this attribute set before the application object exists.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        // QApplication keeps references to argc and argv, so they must live as long as it does.
        static int argc = 1;
        static char name[] = "fuzz_webbridge";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        OvCache::instance()->setUser(4711);
        auto *created = new OvWebView(nullptr);
        created->setViewDataHandler(new OvWebViewDataHandlerImpl(created));
        return created;
    }();
    return view;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OvWebView *view = bridgeView();
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char *>(data), int(size)).split('\0');
    // The index wraps round, so any number of parts serves every slot: with two parts, text(3) is
    // part 1. The qMax keeps the divisor above zero.
    const auto text = [&parts](int i) { return QString::fromUtf8(parts.value(i % qMax(1, parts.size()))); };
    const QMetaObject *meta = view->metaObject();
    // Starting at methodOffset leaves out the slots inherited from the base classes.
    for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
        const QMetaMethod method = meta->method(m);
        if (method.methodType() != QMetaMethod::Slot || method.access() != QMetaMethod::Public)
            continue;
        // The generic arguments hold only pointers to these strings and numbers, which must
        // therefore outlive the invoke.
        QString texts[6];
        float numbers[2] = {text(0).toFloat(), text(1).toFloat()};
        QGenericArgument arguments[6];
        int floats = 0;
        for (int i = 0; i < method.parameterCount() && i < 6; ++i) {
            if (method.parameterType(i) == QMetaType::Float) {
                arguments[i] = QGenericArgument("float", &numbers[floats++ % 2]);
            } else {
                // Adding the slot's index varies the texts between slots: with three parts, slot
                // 40 gets part 1 first and slot 41 part 2.
                texts[i] = text(m + i);
                arguments[i] = Q_ARG(QString, texts[i]);
            }
        }
        if (method.returnType() == QMetaType::QString) {
            QString answer;
            // Arguments left unfilled have no name, and invoke stops counting at the first such
            // one, so passing all six suits slots with fewer parameters.
            method.invoke(view, Qt::DirectConnection, Q_RETURN_ARG(QString, answer), arguments[0],
                          arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
        } else {
            method.invoke(view, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                          arguments[4], arguments[5]);
        }
    }
    // What the view's own pages reach: the data handler, with any key and value.
    OvWebViewDataHandlerImpl handler(nullptr);
    handler.setCacheData(text(0), text(1));
    handler.getCacheData(text(0));
    // Runs events already queued by these calls before the next input begins.
    QCoreApplication::processEvents();
    return 0;
}
