/*
 * Builds a twelve-key tone pad in code and collects what is pressed. Each key button hands its own
 * label to pressKey, which appends it to the full sequence, refreshes the value line and emits the
 * single key for whoever sends the tone. The close button is wired by object name instead of by an
 * explicit connection.
 */
#include "dtmfdialog.h"

#include "meetingbarsresources.h"

#include <windowutils.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DtmfDialog::DtmfDialog(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_value(new QLabel(this))
{
    setObjectName(QStringLiteral("DtmfDialog"));
    resize(310, 328);
    setWindowTitle(tr("键盘"));
    setWindowFlags(windowFlags() | Qt::SubWindow);

    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(container);
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *topbar = new QWidget(container);
    topbar->setObjectName(QStringLiteral("widget_topbar"));
    topbar->setFixedHeight(32);
    auto *close = new QPushButton(topbar);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedSize(46, 32);
    close->setAccessibleName(tr("关闭"));
    close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    auto *topLayout = new QHBoxLayout(topbar);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addStretch();
    topLayout->addWidget(close);
    layout->addWidget(topbar);

    auto *valueArea = new QWidget(container);
    valueArea->setObjectName(QStringLiteral("widget_value"));
    auto *valueLayout = new QVBoxLayout(valueArea);
    m_value->setObjectName(QStringLiteral("lb_value"));
    m_value->setMinimumHeight(25);
    m_value->setAlignment(Qt::AlignCenter);
    auto *line = new QWidget(valueArea);
    line->setObjectName(QStringLiteral("line_value"));
    line->setFixedHeight(1);
    valueLayout->addWidget(m_value);
    valueLayout->addWidget(line);
    layout->addWidget(valueArea);

    auto *keys = new QWidget(container);
    keys->setObjectName(QStringLiteral("widget_keys"));
    auto *grid = new QGridLayout(keys);
    grid->setSpacing(0);
    const char *const labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "*", "0", "#"};
    // Three keys to a row: index 10, the label 0, lands in row 3, column 1, between the star and
    // the pound key.
    for (int i = 0; i < 12; ++i) {
        const QString label = QLatin1String(labels[i]);
        auto *key = new QPushButton(label, keys);
        // Digits take their label into the object name, as in bt_key5; star and pound are spelled
        // out.
        const QString name = label == QLatin1String("*")   ? QStringLiteral("bt_keystar")
                             : label == QLatin1String("#") ? QStringLiteral("bt_keypound")
                                                           : QStringLiteral("bt_key") + label;
        key->setObjectName(name);
        key->setMinimumSize(60, 48);
        connect(key, &QPushButton::clicked, this, [this, label] { pressKey(label); });
        grid->addWidget(key, i / 3, i % 3);
    }
    layout->addWidget(keys);

    setStyleSheet(readStyleSheetFile(QString::fromLatin1(MeetingBarsResources::dtmfStyleSheet)));
    setTitleBar(topbar, false);
    // Connects on_bt_close_clicked by matching the object name bt_close, so it must run after the
    // button exists and is named; renaming either one breaks the close button without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
    moveToScreenCenter();
}

QString DtmfDialog::elidedKeys(const QString &keys, int width)
{
    QFont font;
    font.setPointSize(30);
    // ElideLeft drops the oldest keys. The width is measured in a default font at 30 points, not
    // in the label's own font.
    return QFontMetrics(font).elidedText(keys, Qt::ElideLeft, width);
}

void DtmfDialog::clearKeys()
{
    m_keys.clear();
    m_value->clear();
}

void DtmfDialog::pressKey(const QString &key)
{
    // m_keys holds the whole sequence and only the label is shortened: after 1, 2 and # it is 12#,
    // while the last signal carries just #.
    m_keys += key;
    m_value->setText(elidedKeys(m_keys, m_value->width()));
    emit sigDtmfDialogKeyChanged(key);
}

void DtmfDialog::on_bt_close_clicked()
{
    close();
}
