#include "ovframelesshelper.h"

#include <logging.h>

#include <QFile>
#include <QMutex>
#include <QTextStream>

#include <memory>

namespace {
QMutex g_printerMutex;
std::unique_ptr<ILogPrinter> g_printer;
} // namespace

void OvFramelessHelper::setLoginPrinter(ILogPrinter *printer)
{
    QMutexLocker locker(&g_printerMutex);
    g_printer.reset(printer);
}

void OvFramelessHelper::log(const QString &text)
{
    QMutexLocker locker(&g_printerMutex);
    if (g_printer)
        g_printer->logPrint(QStringLiteral("[OvFrameless] ") + text);
}

QString OvFramelessHelper::readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    return in.readAll();
}
