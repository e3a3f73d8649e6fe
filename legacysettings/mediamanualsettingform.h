#pragma once

#include <QString>

class OvComboBox;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

// The older advanced media page's widget tree: the back button, the hint with its restore link, and the
// audio and video sub-pages with their lists, the voice-enhancement row and the restart hints. Built on
// the page, which owns the widgets; the form only names them. GUI thread only.
class MediaManualSettingForm
{
public:
    QPushButton *bt_AudioManual_back;
    QFrame *line;
    QLabel *label_AudioManual_notice;
    QLabel *label_AudioManual_notice_2;
    QLabel *label_AudioManual_notice_click;
    QStackedWidget *stackedWidget;
    QWidget *page_Audio;
    QLabel *label_AudioManual_notice_3;
    OvComboBox *comboBox_AudioManual_useOsHandle;
    QLabel *label_AudioManual_notice_4;
    OvComboBox *comboBox_AudioManual_cleanReplyVoice;
    QLabel *label_5;
    OvComboBox *comboBox_AudioManual_backgroundNoise;
    QWidget *widget_13;
    QCheckBox *cb_enhanceVoice;
    QPushButton *pb_enhanceVoiceInfo;
    QLabel *lb_enhanceVoice;
    QWidget *page_Video;
    QLabel *label;
    OvComboBox *comboBox_VideoManual_encodeSpeed;
    QLabel *label_2;
    OvComboBox *comboBox_VideoManual_decodeSpeed;
    QLabel *label_3;
    OvComboBox *comboBox_VideoManual_capture;
    QLabel *label_4;
    OvComboBox *comboBox_VideoManual_render;
    QWidget *widget_11;
    QLabel *label_rebot;
    QLabel *label_6;
    QLabel *label_rebot_2;
    QLabel *label_8;

    // Builds the tree on the page, applies its texts and shows the video sub-page.
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);
    // The two halves of a sub-page's hint before the restore link.
    void setNoticeTexts(bool audio);
};
