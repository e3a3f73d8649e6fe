#pragma once

#include <baseqstyleitemdelegate.h>
#include <basewidget.h>

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QListView;
class QModelIndex;
class QStandardItemModel;

// One row of the country-code pop-up: the dial code and the country's name in the interface language.
struct PhoneAreaItem
{
    qint32 code = 0;
    QString name;
};
Q_DECLARE_METATYPE(PhoneAreaItem)

// Draws a row of the country-code pop-up, 25 pixels high: layout 0 the name left and the code right, layout
// 1 the other way round; any other layout draws only the background. GUI thread only.
class MuItemDelegate : public BaseQStyleItemDelegate
{
    Q_OBJECT
public:
    explicit MuItemDelegate(QObject *parent);

    int layout = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// The older windows' country-code pop-up: the built-in country table in pinyin order with its dial codes,
// named in the interface language of its construction. A click reports the country to areaSelected and
// hides the pop-up; a press anywhere else in the application while it shows hides it and has no other
// effect. GUI thread only.
class PhoneAreaSelect : public BaseWidget
{
    Q_OBJECT
public:
    PhoneAreaSelect(int layout, QWidget *parent);
    ~PhoneAreaSelect() override;

    // Set by the owner: the dial code and the country's name.
    std::function<void(int, QString)> areaSelected;

    // The first dial code in list order with which the number begins; empty when none does.
    QString matchAreaCode(const QString &number) const;
    QListView *listView() const { return m_listView; }

public slots:
    void on_listView_clicked(const QModelIndex &index);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void setupUi();
    void loadCountries();

    int m_layout;
    QFrame *m_frame = nullptr;
    QListView *m_listView = nullptr;
    QStandardItemModel *m_model = nullptr;
    QStringList m_areaCodes;
};
