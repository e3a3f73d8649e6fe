#pragma once

#include <QMetaType>
#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;

// The source the other-source chooser names: type 1 a network video device (the name is its address),
// otherwise a capture device.
struct shareOtherSourceMsg
{
    int type = 0;
    QString name;
};
Q_DECLARE_METATYPE(shareOtherSourceMsg)

// The chooser of another video source to share; its source selector is a drop-down list. GUI thread only.
class ShareOtherSourceSelect : public QWidget
{
    Q_OBJECT
public:
    explicit ShareOtherSourceSelect(bool contentOnlyMode, QWidget *parent = nullptr);

    QComboBox *sourceSelector() const { return m_sources; }
    QLineEdit *nameEdit() const { return m_name; }
    bool isContentOnlyMode() const { return m_contentOnly; }

signals:
    void sendSiginal(const shareOtherSourceMsg &message);

private:
    bool m_contentOnly;
    QComboBox *m_sources;
    QLineEdit *m_name;
};
