#pragma once

#include <QWidget>

class QLabel;

// One selectable row of the listener's interpretation dialog: check mark, flag and text. A click checks
// an unchecked, enabled row and reports it; a click never unchecks (the dialog does). GUI thread only.
class TranslateItemView : public QWidget
{
    Q_OBJECT
public:
    // 0 closes the channel, 1 to 10 are the known languages, 11 and 12 switch the original audio off and
    // on, 13 is a language without a flag.
    enum Area {
        CloseChannel = 0,
        Chinese,
        English,
        Arabic,
        German,
        Russian,
        French,
        Korean,
        Japanese,
        Spanish,
        Italian,
        CloseOriginal,
        OpenOriginal,
        OtherLanguage,
    };
    Q_ENUM(Area)

    TranslateItemView(QWidget *parent, const QString &text, int area, int languageId = -1);

    void setChecked(bool checked);
    bool isChecked() const { return m_checked; }
    void setDisabled(bool disabled);
    bool isDisabled() const { return m_disabled; }
    void setText(const QString &text);
    QString text() const;
    void setArea(int area);
    int area() const { return m_area; }
    int languageId() const { return m_languageId; }

signals:
    void checkStateChanged(bool ischeck, TranslateItemView::Area area, int languageId);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showCheckPicture();

    QLabel *m_check;
    QLabel *m_flag;
    QLabel *m_label;
    bool m_checked = false;
    bool m_disabled = false;
    int m_area = CloseChannel;
    int m_languageId = -1;
};
