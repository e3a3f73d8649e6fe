#include "ovshareselectionwidget.h"

#include "ovshareselectionwidgetdatasource.h"

#include <ovdialog.h>

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTileColumns = 4;

} // namespace

OvShareSelectionWidget::OvShareSelectionWidget(QWidget *parent, OvShareSelectionWidgetDataSource *dataSource,
                                               const QPoint &anchor, bool contentLive)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_dataSource(dataSource)
    , m_anchor(anchor)
    , m_contentLive(contentLive)
    , m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("OvShareSelectionWidget"));
    setWindowTitle(tr("选择共享内容"));
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(m_grid);

    const int current = m_dataSource->shareOptions();
    const char *const texts[] = {QT_TR_NOOP("共享电脑声音"), QT_TR_NOOP("视频流畅度优先"),
                                 QT_TR_NOOP("禁止他人标注"), QT_TR_NOOP("隐藏小视频窗口")};
    auto *options = new QHBoxLayout;
    for (int bit = 0; bit < 4; ++bit) {
        auto *box = new QCheckBox(tr(texts[bit]), this);
        box->setObjectName(QStringLiteral("cb_option_%1").arg(bit));
        box->setChecked(current & (1 << bit));
        connect(box, &QCheckBox::toggled, this, &OvShareSelectionWidget::reportOptions);
        options->addWidget(box);
        m_options.append(box);
    }
    options->addStretch();
    auto *close = new QPushButton(tr("取消"), this);
    close->setObjectName(QStringLiteral("bt_close"));
    connect(close, &QPushButton::clicked, this, &OvShareSelectionWidget::onCloseClick);
    options->addWidget(close);
    layout->addLayout(options);
    rebuild();
    resize(640, 420);
}

void OvShareSelectionWidget::reloadWindows()
{
    rebuild();
}

void OvShareSelectionWidget::setCurrentShareState(bool restricted)
{
    m_restricted = restricted;
}

void OvShareSelectionWidget::rebuild()
{
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_sources = m_dataSource->shareScreens() + m_dataSource->shareKinds() + m_dataSource->shareWindows();
    for (int i = 0; i < m_sources.size(); ++i) {
        const ShareSource source = m_sources.at(i);
        auto *tile = new QToolButton(this);
        tile->setObjectName(QStringLiteral("tile_%1").arg(i));
        tile->setText(source.title);
        tile->setAccessibleName(source.title);
        tile->setIcon(QIcon(source.icon));
        tile->setIconSize(QSize(48, 48));
        tile->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tile->setFixedSize(140, 100);
        connect(tile, &QToolButton::clicked, this, [this, source] { choose(source); });
        m_grid->addWidget(tile, i / kTileColumns, i % kTileColumns);
        m_tiles.append(tile);
    }
}

void OvShareSelectionWidget::choose(const ShareSource &source)
{
    if (!m_dataSource->shouldAskToReplace(source)) {
        emit onShareClick(source);
        return;
    }
    auto *ask = new OvDialog(0, 0, this);
    ask->setAttribute(Qt::WA_DeleteOnClose);
    ask->setMessage(tr("他人正在共享，发起新共享将替换他人共享，确定继续共享？"));
    ask->addButton(tr("取消"), 0);
    ask->addButton(tr("确定"), 2);
    connect(ask, &OvDialog::clickedButton, this, [this, ask, source](int sign) {
        ask->close();
        if (sign == 1)
            emit onShareClick(source);
    });
    ask->showCenter(this);
}

void OvShareSelectionWidget::reportOptions()
{
    int options = 0;
    for (int bit = 0; bit < m_options.size(); ++bit) {
        if (m_options.at(bit)->isChecked())
            options |= 1 << bit;
    }
    emit onShareOptionChanged(options);
}
