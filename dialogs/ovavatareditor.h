#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The avatar editor as the account page opens it. The editor itself belongs to the home window, above this
// library: home installs the factory when it starts, and without one the page's photo opens nothing.
// GUI thread only.
class OvAvatarEditor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The editor's window; the editor object lives as long as it.
    virtual QWidget *widget() const = 0;
    virtual void setAvatarPath(const QString &path) = 0;
    virtual void resetZoom() = 0;

    using Factory = std::function<OvAvatarEditor *(QWidget *parent)>;
    // An empty factory removes the installed one.
    static void setFactory(Factory factory);
    // A new editor with the given parent window, or null when no factory is installed.
    static OvAvatarEditor *create(QWidget *parent);

signals:
    void sig_upload_user_photo_clicked();
    void onEditedUserPhotoError();
};
