#pragma once

#include <QSize>
#include <QWidget>

class OvLineEdit;
class QLabel;
class QSpacerItem;
class QVBoxLayout;

// A captioned input of the login pages: a caption row with a required-field mark, the line edit and an
// error line that wraps long messages. The control's height follows the caption and error lines, and its
// minimum size hint is the height it computed last.
class OvLoginTitleInput : public QWidget
{
    Q_OBJECT
public:
    enum TitleInputType { Type_Normal = 0, Type_Password = 1 };

    explicit OvLoginTitleInput(QWidget *parent);

    void setTitle(const QString &title);
    void setFlagVisible(bool visible);
    void setTitleVisible(bool visible);
    void setPlaceholderText(const QString &text);
    void setText(const QString &text);
    QString text() const;
    void setType(int type);
    void setPasswordHintType(int type);
    void setErrorText(const QString &text);
    // The shown, already wrapped error text; empty when none is shown.
    QString errorText() const;
    void setErrorVisible(bool visible);
    // A reserved error line stays shown, empty, while there is no message.
    void setErrorReserved(bool reserved);
    void setCompactErrorSpacing(bool compact) { m_compactErrorSpacing = compact; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    void updateLayout();

    QSize sizeHint() const override { return QSize(320, 68); }
    QSize minimumSizeHint() const override { return m_cachedSize; }

signals:
    void sigTextChanged(const QString &text);
    void sigEditTextChanged(const QString &text);
    void sigEditStateChanged(bool editing);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void relayoutWhenVisible();

    QVBoxLayout *m_layout;
    QWidget *m_titleWidget;
    QLabel *m_titleLabel;
    QLabel *m_flagLabel;
    QLabel *m_errorLabel;
    OvLineEdit *m_edit;
    QSpacerItem *m_titleSpacer;
    QSpacerItem *m_errorSpacer;
    bool m_errorReserved = false;
    int m_errorSpacing = 4;
    bool m_compactErrorSpacing = false;
    bool m_modified = false;
    QString m_errorText;
    QSize m_cachedSize;
};
