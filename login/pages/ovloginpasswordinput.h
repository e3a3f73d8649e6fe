#pragma once

#include <QWidget>

class OvLineEdit;
class OvPushButton;

// A password field with the "forgot password" link on its right; its border marks editing.
class OvLoginPasswordInput : public QWidget
{
    Q_OBJECT
public:
    explicit OvLoginPasswordInput(QWidget *parent);

    void setPlaceholderText(const QString &text);
    QString text() const;
    QSize sizeHint() const override { return QSize(320, 40); }

signals:
    void sigEditTextChanged(const QString &text);
    void sigReturnPressed();
    void sigForgetClicked();

public slots:
    void _handleEditStateChanged(bool editing);

private slots:
    void _handleTextChanged(const QString &text);
    void _handleForgetButtonClicked();

private:
    OvLineEdit *m_edit;
    OvPushButton *m_forgetButton;
};
