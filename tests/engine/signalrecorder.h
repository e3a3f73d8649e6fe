#pragma once

// Records every signal of an object as a receiver on the thread that creates the recorder: connections are
// automatic, so signals emitted on other threads arrive queued, with their arguments copied through their
// registered metatypes, as for any receiver of the client.

#include <QMetaMethod>
#include <QObject>
#include <QThread>
#include <QVariant>
#include <QVector>

struct Delivery
{
    QByteArray name;
    QVariantList args;
    bool onReceiverThread = false;
};
using Deliveries = QVector<Delivery>;

class SignalRecorder : public QObject
{
public:
    explicit SignalRecorder(QObject *sender)
    {
        const QMetaObject *meta = sender->metaObject();
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            // A signal with a default argument is listed twice; the short form fires with the full one.
            if (method.methodType() != QMetaMethod::Signal || (method.attributes() & QMetaMethod::Cloned))
                continue;
            const int member = QObject::staticMetaObject.methodCount() + m_signals.size();
            QMetaObject::connect(sender, i, this, member, Qt::AutoConnection, nullptr);
            m_signals.append(method);
        }
    }

    Deliveries deliveries;

    QList<QByteArray> names() const
    {
        QList<QByteArray> result;
        for (const Delivery &delivery : deliveries)
            result.append(delivery.name);
        return result;
    }

    int qt_metacall(QMetaObject::Call call, int id, void **args) override
    {
        id = QObject::qt_metacall(call, id, args);
        if (id < 0 || call != QMetaObject::InvokeMetaMethod)
            return id;
        if (id < m_signals.size()) {
            const QMetaMethod &method = m_signals.at(id);
            Delivery delivery;
            delivery.name = method.name();
            for (int i = 0; i < method.parameterCount(); ++i)
                delivery.args.append(QVariant(method.parameterType(i), args[i + 1]));
            delivery.onReceiverThread = QThread::currentThread() == thread();
            deliveries.append(delivery);
        }
        return id - m_signals.size();
    }

private:
    QVector<QMetaMethod> m_signals;
};
