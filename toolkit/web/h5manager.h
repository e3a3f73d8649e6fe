#pragma once

#include <QObject>

// Handles the client's link schemes inside embedded pages.
class H5Manager : public QObject
{
    Q_OBJECT
public:
    static H5Manager *instance();

    void init();
    void cleanup();

private:
    H5Manager() = default;
};
