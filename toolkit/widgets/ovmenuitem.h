#pragma once

#include <QMap>
#include <QScopedPointer>
#include <QVariant>
#include <QWidget>

// The look of a menu item in one state.
struct OvMenuItemState
{
    QVariant payload;
    QString title;
    QString color; // the title's colour name
    QString icon;  // picture path; empty for none
};
Q_DECLARE_METATYPE(OvMenuItemState)

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;

// One entry of a pop-up menu: an icon and a title that change with the state (0 normal, 1 hover,
// 2 pressed or checked). A pressed or checked item keeps its look until it is unchecked.
class OvMenuItem : public QWidget
{
    Q_OBJECT
public:
    // An empty list gives an inert item with no states, refused with a warning.
    explicit OvMenuItem(const QList<OvMenuItemState> &states, QWidget *parent = nullptr);
    ~OvMenuItem() override;

    void setIconSize(int width, int height);
    void setContentsMargins(int top, int right, int bottom, int left);
    void setSpacing(int width);
    void setChecked(bool on);
    int currentState() const { return m_currentState; }

signals:
    void pressed(const QVariant &payload);

private slots:
    void on_title_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    struct Form;

    void applyState(int state);

    QScopedPointer<Form> m_form;
    QVariant m_payload;
    QMap<int, OvMenuItemState> m_states;
    int m_currentState = 0;
};
