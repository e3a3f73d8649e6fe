#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// Owns the home screen of one signed-in session: a plain window titled with the application's name and the
// account's display name. Building it starts the calendar add-in bridge's after-sign-in work. GUI thread
// only.
class OvHomeWidgetPresenter : public QObject
{
    Q_OBJECT
public:
    explicit OvHomeWidgetPresenter(QObject *parent = nullptr);
    ~OvHomeWidgetPresenter() override;

    void showHomeWindow();
    QWidget *homeWindow() const { return m_window; }

private slots:
    void onOutlookStartMeeting();

private:
    QPointer<QWidget> m_window;
};
