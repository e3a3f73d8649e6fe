#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QTimer;

// The start-up window's content: the application icon, the waiting text and three dots that fade out
// one after another and come back, every 30 ms one step of 5 percent. The icon is drawn from its vector
// picture at the screen's pixel density, so it stays sharp at its 108-pixel size. The dots move only while
// the widget is shown: the start-up window stays, hidden, for the whole session.
class OvTarnLoginLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit OvTarnLoginLoadingWidget(QWidget *parent = nullptr);
    ~OvTarnLoginLoadingWidget() override;

    static constexpr int kTickMs = 30;

    // Opacity of dot 1 to 3 in percent.
    int dotOpacity(int dot) const;

    // The icon for a screen of that pixel density: 108 logical pixels square.
    static QPixmap iconPixmap(qreal devicePixelRatio);

public slots:
    void opacitytimeChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Form;
    void setDotOpacity(int dot, float value);

    Form *m_form;
    QTimer *m_timer;
    int m_opacity[3] = {100, 100, 100};
    bool m_fading = true;
};
