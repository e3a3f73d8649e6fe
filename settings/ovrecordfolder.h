#pragma once

#include <QString>

// The local recordings folder as the recording page sees it. GUI thread only.
class OvRecordFolder
{
public:
    virtual ~OvRecordFolder() = default;
    virtual bool localRecordEnabled() const = 0;
    virtual QString folder() const = 0;
    // False when the folder was not taken.
    virtual bool setFolder(const QString &path) = 0;
};

// The folder the recording manager keeps and hands to the engine.
class OvRecordManagerFolder : public OvRecordFolder
{
public:
    bool localRecordEnabled() const override;
    QString folder() const override;
    bool setFolder(const QString &path) override;
};
