#pragma once

#include "sharesource.h"

#include <baseframelesswidget.h>

#include <QPointer>
#include <QVector>

class BaseTitleBar;
class OvDialog;
class OvShareSelectionCell;
class OvShareSelectionWidgetDataSource;
class QPushButton;
class QTimer;
class SvgCheckBox;

// The share-source picker: every screen, the fixed tiles the meeting allows and every shareable window
// as a paged grid of three rows of four, the share options below. The user picks a tile and starts with
// "开始共享" or at once with a double click; a mono speaker while computer sound is captured, and a share
// that would replace another participant's, ask first. The window closes only when its owner closes it.
// GUI thread only.
class OvShareSelectionWidget : public BaseFramelessWidget
{
    Q_OBJECT
public:
    static constexpr int pageSize = 12;

    // hideAnnotationOption hides "共享内容时禁止他人批注".
    OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource,
                           bool hideAnnotationOption);
    ~OvShareSelectionWidget() override;

    // The low byte set: the meeting shares only the whiteboard, so no screens and no windows.
    void setCurrentShareState(int state);
    // Lists the sources again 100 ms after the last call.
    void scheduleRefresh();
    // Fills the current page from the present list.
    void refreshPage();

    QVector<ShareSource> sources() const { return m_sources; }
    ShareSource selection() const { return m_selection; }
    int page() const { return m_page; }
    int options() const { return m_options; }

signals:
    void onShareClick(ShareSource source);
    void onCloseClick();
    void onShareOptionChanged(int option);

public slots:
    void on_shareButton_clicked();
    void onCloseClicked();
    void on_checkBox_audio_stateChanged(int state);
    void on_checkBox_fluent_stateChanged(int state);
    void on_checkBox_forbid_stateChanged(int state);
    void on_checkBox_hideWin_stateChanged(int state);
    void on_previousBtn_clicked();
    void on_nextBtn_clicked();
    // The title bar's close button: the owner closes the picker.
    void onCloseAction() override;

protected:
    void onScreenChanged(const QScreen *screen) override;
    void onScreenAdded(const QScreen *screen) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    void refreshOptions();
    void reloadData();
    void setOption(int bit, int state, const char *what);
    void onSourceSelected(const ShareSource &source, bool doubleClick);
    void checkPCMFormat();
    void continueShare();
    void onScreenTimer();
    OvShareSelectionCell *cellAt(int slot) const;

    OvShareSelectionWidgetDataSource *m_dataSource;
    ShareSource m_selection;
    QVector<ShareSource> m_sources;
    int m_page = 0;
    int m_options = 0;
    bool m_whiteboardOnly = false;
    bool m_screenAdded = false;
    QPointer<OvDialog> m_replaceDialog;
    QPointer<OvDialog> m_monoDialog;
    QTimer *m_refreshTimer = nullptr;
    QTimer *m_screenTimer;
    BaseTitleBar *m_titleBar;
    QWidget *m_content;
    QPushButton *m_previous;
    QPushButton *m_next;
    SvgCheckBox *m_audio;
    SvgCheckBox *m_fluent;
    SvgCheckBox *m_forbid;
    SvgCheckBox *m_hideWin;
};
