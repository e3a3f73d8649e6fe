#pragma once

#include <baseframelessdialog.h>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScreen;

// The in-meeting face-recognition choices: whether the own name plate is broadcast, whether the others'
// faces are marked, and how (name plates or scan frames). The choices take effect only on "确定", which
// hands them to the face manager; "取消" brings back the last confirmed ones. GUI thread only.
class FaceOptionsDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kWidth = 440;
    static constexpr int kOpenHeight = 350;
    static constexpr int kClosedHeight = 224;

    explicit FaceOptionsDialog(QWidget *parent = nullptr);

    bool broadcast() const { return m_broadcast; }
    bool showFaces() const { return m_showFaces; }
    int mode() const { return m_mode; }

public slots:
    void onClickFD(int c);
    void onOkButtonClicked(bool c);
    void onCancelButtonClicked(bool c);
    // The dialog lays itself out again for a new screen: the options panel is toggled away and back.
    void onScreenChanged(QScreen *screen);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void showConfirmed();

    bool m_broadcast = false;
    bool m_showFaces = false;
    int m_mode = 0;
    bool m_screenChangeGuard = false;
    QLabel *m_title = nullptr;
    QCheckBox *m_eb = nullptr;
    QCheckBox *m_fd = nullptr;
    QWidget *m_options = nullptr;
    QRadioButton *m_plateRadio = nullptr;
    QRadioButton *m_scanRadio = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};
