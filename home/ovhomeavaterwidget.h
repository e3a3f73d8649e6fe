#pragma once

#include <QPixmap>
#include <QWidget>

class QMenu;

// The round avatar button of the home navigation bar: the user's text avatar, and on a click a small menu
// with the personal account and the exit of the application, which it reports as signals. GUI thread only.
class OvHomeAvaterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvHomeAvaterWidget(QWidget *parent = nullptr);

    // Remembered for every later refresh.
    void setDisplayName(const QString &name);
    QString displayName() const { return m_displayName; }
    QMenu *menu() const { return m_menu; }

public slots:
    void refreshAvatar();

signals:
    void onProfileCreateClicked();
    void onEditedUserPhotoError();
    void onLogout();
    void onAccountClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QMenu *m_menu;
    QString m_displayName;
    QPixmap m_avatar;
};
