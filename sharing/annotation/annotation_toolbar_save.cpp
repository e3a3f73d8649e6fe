#include "annotation_toolbar_save.h"

#include <logging.h>
#include <ovframelessdefs.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>

#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <QVBoxLayout>

annotation_toolbar_save::annotation_toolbar_save(QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_folderModel(new QFileSystemModel(this))
    , m_folderTree(new QTreeView)
{
    setObjectName(QStringLiteral("annotation_toolbar_save"));
    setWindowTitle(tr("浏览文件夹"));
    setFixedSize(400, 424);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *title = new QWidget(this);
    title->setObjectName(QStringLiteral("title"));
    title->setFixedHeight(40);
    auto *titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(16, 0, 10, 0);
    auto *caption = new QLabel(tr("浏览文件夹"), title);
    caption->setObjectName(QStringLiteral("label_3"));
    auto *close = new QPushButton(title);
    close->setObjectName(QStringLiteral("title_cancel"));
    close->setFixedSize(24, 24);
    close->setFocusPolicy(Qt::NoFocus);
    close->setToolTip(tr("关闭"));
    close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(caption, 1);
    titleRow->addWidget(close);
    column->addWidget(title);

    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("true_widget"));
    auto *inner = new QVBoxLayout(body);
    inner->setContentsMargins(16, 12, 16, 16);
    inner->setSpacing(8);
    auto *prompt = new QLabel(tr("请选择您需要的目的文件夹："), body);
    prompt->setObjectName(QStringLiteral("label"));
    inner->addWidget(prompt);
    auto *path = new QWidget(body);
    path->setObjectName(QStringLiteral("path"));
    auto *pathLayout = new QVBoxLayout(path);
    pathLayout->setObjectName(QStringLiteral("pathLayout"));
    pathLayout->setContentsMargins(0, 0, 0, 0);
    m_folderModel->setFilter(QDir::Dirs | QDir::NoDot | QDir::NoDotDot);
    // Made at a meeting's start and kept hidden: watching the folders read meanwhile would read each again
    // on every change inside it (a busy temporary folder, many times a second) for the whole meeting.
    m_folderModel->setOption(QFileSystemModel::DontWatchForChanges);
    m_folderModel->setRootPath(QString());
    m_folderTree->setParent(path);
    m_folderTree->setObjectName(QStringLiteral("folderTree"));
    m_folderTree->setModel(m_folderModel);
    m_folderTree->setRootIndex(m_folderModel->index(QString()));
    for (int hidden = 1; hidden <= 3; ++hidden)
        m_folderTree->setColumnHidden(hidden, true);
    m_folderTree->header()->hide();
    pathLayout->addWidget(m_folderTree);
    inner->addWidget(path, 1);
    auto *hint = new QLabel(tr("若要查看子文件夹，请单击文件夹旁边的符号。"), body);
    hint->setObjectName(QStringLiteral("label_2"));
    hint->setWordWrap(true);
    inner->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new QPushButton(tr("确定"), body);
    ok->setObjectName(QStringLiteral("right"));
    auto *cancel = new QPushButton(tr("取消"), body);
    cancel->setObjectName(QStringLiteral("cancel"));
    for (QPushButton *button : {ok, cancel}) {
        button->setFixedSize(80, 28);
        buttons->addWidget(button);
    }
    inner->addLayout(buttons);
    column->addWidget(body, 1);

    // The user's own folders are where a picture usually goes: the tree opens on the home folder.
    // The model reads folders in the background: each folder on the way to home opens once it is read.
    connect(m_folderModel, &QFileSystemModel::directoryLoaded, this, [this](const QString &path) {
        // Only the way to home: a folder the user opens elsewhere keeps the view where it is.
        if (QDir::homePath().startsWith(path))
            openHomeFolder();
    });
    openHomeFolder();

    setStyleSheet(readTextFile(QStringLiteral(":/stylesheet/style_annotation_save.qss")));
    setFramelessAttribute(OvFL::Resizable, false);
    setFramelessAttribute(OvFL::Effect, false);
    // It opens over a shared screen, whose drawing layer stays on top outside the window manager: only a
    // window outside it too, shown later, comes above that layer.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::BypassWindowManagerHint);
    BaseFramelessWidget::setTitleBar(title, true);
    connect(m_folderTree, &QTreeView::clicked, this, &annotation_toolbar_save::clickFolder);
    connect(ok, &QPushButton::clicked, this, &annotation_toolbar_save::on_right_clicked);
    connect(cancel, &QPushButton::clicked, this, &annotation_toolbar_save::on_cancel_clicked);
    connect(close, &QPushButton::clicked, this, &annotation_toolbar_save::on_title_cancel_clicked);
}

// Shown, not chosen: OK without a click saves into the folder the tree stands on.
void annotation_toolbar_save::openHomeFolder()
{
    const QModelIndex home = m_folderModel->index(QDir::homePath());
    for (QModelIndex up = home; up.isValid(); up = up.parent())
        m_folderTree->expand(up);
    m_folderTree->scrollTo(home, QAbstractItemView::PositionAtTop);
    // Home is where the tree stands until the user goes elsewhere; nothing is selected yet.
    if (!m_folderTree->currentIndex().isValid())
        m_folderTree->selectionModel()->setCurrentIndex(home, QItemSelectionModel::NoUpdate);
}

void annotation_toolbar_save::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    m_folderModel->setOption(QFileSystemModel::DontWatchForChanges, false);
    openHomeFolder();
}

void annotation_toolbar_save::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
    m_folderModel->setOption(QFileSystemModel::DontWatchForChanges);
}

QString annotation_toolbar_save::folderNameFor(const QString &prefix, const QDateTime &at)
{
    QString safe = prefix;
    safe.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]")), QStringLiteral("_"));
    if (safe.startsWith(QLatin1Char('.')))
        safe.replace(0, 1, QLatin1Char('_'));
    return safe + QStringLiteral("_标注图片_") + at.toString(QStringLiteral("yyyyMMddhhmmss"));
}

void annotation_toolbar_save::clickFolder(const QModelIndex &index)
{
    m_clickedIndex = index;
    m_folderPath = m_folderModel->filePath(index);
    m_folderClicked = true;
}

void annotation_toolbar_save::on_right_clicked()
{
    hide();
    // OK before any choice means the folder the tree stands on: the one the keys went to, or home.
    if (!m_folderClicked && m_folderPath.isEmpty()) {
        const QModelIndex current = m_folderTree->currentIndex();
        clickFolder(current.isValid() ? current : m_folderModel->index(QDir::homePath()));
    }
    if (m_folderClicked) {
        m_folderClicked = false;
        const QString name = folderNameFor(m_namePrefix, QDateTime::currentDateTime());
        if (!m_folderModel->mkdir(m_clickedIndex, name).isValid() && !QDir(m_folderPath).mkdir(name)) {
            // A picture cannot go into a folder that is not there: say so, and hand on no path.
            OvToast::instance()->showToast(nullptr, tr("无法创建文件夹"));
            m_folderPath.clear();
            emit saveFileFolderPath(m_folderPath);
            return;
        }
        m_folderPath = QDir(m_folderPath).filePath(name);
    }
    logMessage("UI", 2, "%s folder: %s", "annotation_toolbar_save::on_right_clicked",
               qUtf8Printable(m_folderPath));
    emit saveFileFolderPath(m_folderPath);
}

void annotation_toolbar_save::on_cancel_clicked()
{
    hide();
    emit saveFileFolderPath(QString());
}

void annotation_toolbar_save::on_title_cancel_clicked()
{
    on_cancel_clicked();
}
