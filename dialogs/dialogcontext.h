#pragma once

#include <QObject>

// The application-wide upgrade controller.
class DialogContext : public QObject
{
    Q_OBJECT
public:
    static DialogContext *instance();

    void init();
    void close();

private:
    DialogContext() = default;
};
