#pragma once

#include <QWidget>

class QComboBox;

// The chooser of another video source to share; its source selector is a drop-down list. GUI thread only.
class ShareOtherSourceSelect : public QWidget
{
    Q_OBJECT
public:
    explicit ShareOtherSourceSelect(QWidget *parent = nullptr);

    QComboBox *sourceSelector() const { return m_sources; }

private:
    QComboBox *m_sources;
};
