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

    // Whether the user acted on the offered download (installed or put it off) in this session.
    bool isDownloadActed() const { return downloadActed; }
    void setDownloadActed(bool acted) { downloadActed = acted; }

private:
    DialogContext() = default;

    bool downloadActed = false;
};
