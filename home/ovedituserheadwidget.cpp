/*
 * Builds the avatar editing dialog and carries a picture from the file chooser, or from the image
 * cache, to the upload. mode_ decides which stack page shows and which buttons work, so it is set
 * before onStackWitchChanged or _updatePreview reads it. Accepted changes in the crop area signal
 * grabImgFromWidget, which writes the crop to a file and shows it in the preview. Save hands that
 * file to the service, and the service's result closes the dialog or reports an error. Closing
 * removes the folder the crop was kept in.
 */
#include "ovedituserheadwidget.h"

#include "ovavatarpresenter.h"
#include "ovedituserprofilewidget.h"

#include <edition.h>
#include <filechooser.h>
#include <guithread.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovavatareditor.h>
#include <ovimageview.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <utils.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr char editUserInfoStyleSheet[] = ":/stylesheet/newSettings/style_new_edituserinfo.qss";
constexpr char profileAddIcon[] = ":/res/newSettings/ic_profile_add_default.svg";
constexpr char contactIcon[] = ":/res/meeting/contact_big.svg";

// The object name is what a style sheet's # selectors and findChild match, so renaming a widget
// here can silently lose its look.
QWidget *editorNamedWidget(QWidget *parent, const char *name)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Passing the owner to the layout's constructor installs the layout on it. Spacing and margins are
// set explicitly, since Qt would otherwise take them from the current style; {} as margins means
// zero on all four sides.
template <typename Layout>
Layout *editorNamedLayout(QWidget *owner, const char *name, int spacing, QMargins margins)
{
    auto *layout = new Layout(owner);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}
} // namespace

// Holds bare pointers to the widgets the dialog needs after construction. The widgets belong to
// their Qt parents, so deleting a Form frees only the struct.
struct OvEditUserHeadWidget::Form
{
    QWidget *truewidget;
    QWidget *widget;
    ImageButton *btn_close;
    QLabel *label_title;
    QStackedWidget *widget_stack;
    OvHomeEditProfileAddWidget *widget_add;
    QWidget *widget_edit_container;
    QGridLayout *gridLayout;
    OvImageView *profileEditShow;
    QLabel *lb_preview;
    QWidget *widget_7;
    OvPushButton *btn_max;
    QSlider *zoomSlider;
    OvPushButton *btn_min;
    QLabel *label_tips;
    QPushButton *btn_upload;
    QPushButton *btn_cancel;
    QPushButton *btn_save;

    // Builds the tree from top to bottom: title bar, title, editing row, tip and button row. The
    // editing row fits the 540 pixel width: 540 less two margins of 32, the 310 stack and the 50
    // spacing leaves 116 for the column with the 90 pixel preview.
    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("OvEditUserHeadWidget"));
        dialog->resize(540, 524);
        dialog->setMinimumSize(540, 524);
        auto *horizontalLayout_4 = editorNamedLayout<QHBoxLayout>(dialog, "horizontalLayout_4", 0, {});
        truewidget = editorNamedWidget(dialog, "truewidget");
        horizontalLayout_4->addWidget(truewidget);
        auto *verticalLayout = editorNamedLayout<QVBoxLayout>(truewidget, "verticalLayout", 0, {});

        widget = editorNamedWidget(truewidget, "widget");
        widget->setFixedHeight(32);
        auto *horizontalLayout_2 = editorNamedLayout<QHBoxLayout>(widget, "horizontalLayout_2", 0, {});
        horizontalLayout_2->addStretch();
        btn_close = new ImageButton(widget);
        btn_close->setObjectName(QStringLiteral("btn_close"));
        btn_close->setFixedSize(46, 32);
        btn_close->setIconSize(QSize(46, 32));
        horizontalLayout_2->addWidget(btn_close);
        verticalLayout->addWidget(widget);

        auto *widget_8 = editorNamedWidget(truewidget, "widget_8");
        auto *horizontalLayout_5 =
            editorNamedLayout<QHBoxLayout>(widget_8, "horizontalLayout_5", 0, {32, 0, 32, 0});
        label_title = new QLabel(widget_8);
        label_title->setObjectName(QStringLiteral("label_title"));
        horizontalLayout_5->addWidget(label_title);
        verticalLayout->addWidget(widget_8);

        auto *widget_2 = editorNamedWidget(truewidget, "widget_2");
        widget_2->setMaximumHeight(372);
        auto *horizontalLayout =
            editorNamedLayout<QHBoxLayout>(widget_2, "horizontalLayout", 50, {32, 20, 32, 0});
        widget_stack = new QStackedWidget(widget_2);
        widget_stack->setObjectName(QStringLiteral("widget_stack"));
        // This has to match cropFrameSide, the fixed side of the crop widget that fills the second
        // page; change both together.
        widget_stack->setFixedSize(310, 310);
        widget_add = new OvHomeEditProfileAddWidget(widget_stack);
        widget_add->setObjectName(QStringLiteral("widget_add"));
        widget_stack->addWidget(widget_add);
        widget_edit_container = editorNamedWidget(widget_stack, "widget_edit_container");
        // Stays empty here. _initEditArea puts the crop area and its mask into the same cell.
        gridLayout = editorNamedLayout<QGridLayout>(widget_edit_container, "gridLayout", 0, {});
        widget_stack->addWidget(widget_edit_container);
        horizontalLayout->addWidget(widget_stack);

        auto *widget_5 = editorNamedWidget(widget_2, "widget_5");
        widget_5->setFixedHeight(310);
        auto *verticalLayout_2 = editorNamedLayout<QVBoxLayout>(widget_5, "verticalLayout_2", 12, {});
        auto *widget_6 = editorNamedWidget(widget_5, "widget_6");
        auto *verticalLayout_3 = editorNamedLayout<QVBoxLayout>(widget_6, "verticalLayout_3", 12, {});
        profileEditShow = new OvImageView(widget_6);
        profileEditShow->setObjectName(QStringLiteral("profileEditShow"));
        profileEditShow->setFixedSize(90, 90);
        verticalLayout_3->addWidget(profileEditShow, 0, Qt::AlignHCenter);
        lb_preview = new QLabel(widget_6);
        lb_preview->setObjectName(QStringLiteral("lb_preview"));
        lb_preview->setFixedHeight(18);
        lb_preview->setAlignment(Qt::AlignCenter);
        verticalLayout_3->addWidget(lb_preview, 0, Qt::AlignHCenter);
        verticalLayout_2->addWidget(widget_6, 0, Qt::AlignLeft);
        widget_7 = editorNamedWidget(widget_5, "widget_7");
        widget_7->setFixedWidth(90);
        auto *verticalLayout_4 = editorNamedLayout<QVBoxLayout>(widget_7, "verticalLayout_4", 2, {});
        btn_max = makeZoomButton(widget_7, "btn_max");
        zoomSlider = new QSlider(Qt::Vertical, widget_7);
        zoomSlider->setObjectName(QStringLiteral("zoomSlider"));
        // A slider value is the percentage added to the fitted size: 0 stands for zoom 1.0 and 100
        // for zoom 2.0, the limits the crop area keeps.
        zoomSlider->setRange(0, 100);
        zoomSlider->setMinimumWidth(26);
        btn_min = makeZoomButton(widget_7, "btn_min");
        verticalLayout_4->addWidget(btn_max, 0, Qt::AlignHCenter);
        verticalLayout_4->addWidget(zoomSlider, 0, Qt::AlignHCenter);
        verticalLayout_4->addWidget(btn_min, 0, Qt::AlignHCenter);
        verticalLayout_2->addWidget(widget_7);
        horizontalLayout->addWidget(widget_5);
        verticalLayout->addWidget(widget_2);

        auto *widget_4 = editorNamedWidget(truewidget, "widget_4");
        auto *verticalLayout_5 =
            editorNamedLayout<QVBoxLayout>(widget_4, "verticalLayout_5", 0, {32, 12, 32, 0});
        label_tips = new QLabel(widget_4);
        label_tips->setObjectName(QStringLiteral("label_tips"));
        label_tips->setFixedHeight(20);
        verticalLayout_5->addWidget(label_tips);
        verticalLayout->addWidget(widget_4);

        auto *widget_3 = editorNamedWidget(truewidget, "widget_3");
        auto *horizontalLayout_3 =
            editorNamedLayout<QHBoxLayout>(widget_3, "horizontalLayout_3", 12, {32, 46, 32, 22});
        btn_upload = makeButton(widget_3, "btn_upload");
        btn_cancel = makeButton(widget_3, "btn_cancel");
        btn_save = makeButton(widget_3, "btn_save");
        QFont saveFont = btn_save->font();
        saveFont.setWeight(QFont::Normal);
        btn_save->setFont(saveFont);
        horizontalLayout_3->addWidget(btn_upload);
        horizontalLayout_3->addStretch();
        horizontalLayout_3->addWidget(btn_cancel);
        horizontalLayout_3->addWidget(btn_save);
        verticalLayout->addWidget(widget_3);
        // Page 0 is the upload placeholder and page 1 the crop area, in the order of the addWidget
        // calls above.
        widget_stack->setCurrentIndex(1);
    }

    static OvPushButton *makeZoomButton(QWidget *parent, const char *name)
    {
        auto *button = new OvPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        return button;
    }

    static QPushButton *makeButton(QWidget *parent, const char *name)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(104, 36);
        return button;
    }
};

namespace {
// The account page's view of the editor; it lives as long as the editor.
class AccountPageAvatarEditor : public OvAvatarEditor
{
public:
    // The editor's two signals are forwarded signal to signal, so the user of the OvAvatarEditor
    // interface gets both outcomes without knowing the dialog's class.
    explicit AccountPageAvatarEditor(OvEditUserHeadWidget *editor)
        : OvAvatarEditor(editor)
        , m_editor(editor)
    {
        connect(editor, &OvEditUserHeadWidget::sig_upload_user_photo_clicked, this,
                &OvAvatarEditor::sig_upload_user_photo_clicked);
        connect(editor, &OvEditUserHeadWidget::onEditedUserPhotoError, this,
                &OvAvatarEditor::onEditedUserPhotoError);
    }
    QWidget *widget() const override { return m_editor; }
    void setAvatarPath(const QString &path) override { m_editor->setAvatarPath(path); }
    void resetZoom() override { m_editor->resetZoom(); }

private:
    OvEditUserHeadWidget *m_editor;
};
} // namespace

// Registers a factory that builds a new dialog and its wrapper on each call. No service is passed,
// so the dialog's constructor falls back to OvAvatarPresenter::instance().
void OvEditUserHeadWidget::installAsAccountPageEditor()
{
    OvAvatarEditor::setFactory(
        [](QWidget *parent) { return new AccountPageAvatarEditor(new OvEditUserHeadWidget(parent)); });
}

// The order of the steps matters. Form exists before anything touches a widget, _initEditArea
// creates the crop area that getCachePath uses, and _initDefaultPage sets the mode that
// _updatePreview reads.
OvEditUserHeadWidget::OvEditUserHeadWidget(QWidget *parent, OvAvatarService *service)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , service(service ? service : OvAvatarPresenter::instance())
{
    retranslate();
    styleSheetText = QString::fromUtf8(loadStyleSheet(QString::fromLatin1(editUserInfoStyleSheet)));
    setStyleSheet(styleSheetText);
    setFramelessAttribute(OvFL::DisableEffectTitleBar, true);
    setFramelessAttribute(OvFL::Moveable, false);
    setTitleBar(form->widget);
    setDimParent(true);
    form->btn_close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    form->btn_close->setAccessibleName(tr("关闭"));
    form->btn_max->setAccessibleName(tr("放大"));
    form->btn_min->setAccessibleName(tr("缩小"));
    connect(form->btn_close, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_close_clicked);
    connect(form->btn_cancel, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_cancel_clicked);
    connect(form->btn_upload, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_upload_clicked);
    connect(form->btn_save, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_save_clicked);
    connect(form->btn_min, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_min_clicked);
    connect(form->btn_max, &QPushButton::clicked, this, &OvEditUserHeadWidget::on_btn_max_clicked);
    _initEditArea();
    _initDefaultPage();
    _updatePreview();
    // Looks for the cached picture at once; the connection below repeats the search when the
    // preview has finished a load, as the file may only be there by then.
    getCachePath();
    connect(form->profileEditShow, &OvImageView::sigImageLoadFinished, this,
            &OvEditUserHeadWidget::getCachePath);
    // sliderMoved comes from the user dragging the handle, not from the setValue calls in
    // syncSlider and resetZoom. With valueChanged, a click on a zoom button would set the zoom a
    // second time from the truncated slider value.
    connect(form->zoomSlider, &QSlider::sliderMoved, this, [this](int value) { onZoomValueChanged(value); });
    form->profileEditShow->setRadius(5);
    form->profileEditShow->enableCircleCrop();
}

// Frees only the struct of pointers; the widgets go with their Qt parents, and the service is not
// owned here.
OvEditUserHeadWidget::~OvEditUserHeadWidget()
{
    delete form;
}

// Returns 32 hex digits, so a picture address or an account text with characters a file name can't
// hold still gives a valid name. getCachePath finds a cached picture only if it was stored under
// this same name.
QString OvEditUserHeadWidget::pictureFileName(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString OvEditUserHeadWidget::lastFolderSettingsPath()
{
    return QDir(appDataRoot()).filePath(QStringLiteral("OvSetting.ini"));
}

// Runs from the constructor and again on a language change, so it only sets texts and must not
// create widgets or connections.
void OvEditUserHeadWidget::retranslate()
{
    form->label_title->setText(tr("编辑头像"));
    form->lb_preview->setText(tr("预览头像"));
    form->label_tips->setText(tr("仅支持jpg/jpeg/png格式的图片"));
    form->btn_upload->setText(tr("重新上传"));
    form->btn_cancel->setText(tr("取消"));
    form->btn_save->setText(tr("保存"));
}

// Crop area and mask share one grid cell and so cover each other exactly; the mask is raised to
// lie on top. The connection has to exist before the first picture is loaded, or that picture
// would get no crop file.
void OvEditUserHeadWidget::_initEditArea()
{
    cropArea_ = new OvEditUserProfileWidget(this);
    mask = new OvEditUserProfileMaskWidget(this);
    form->gridLayout->setContentsMargins(0, 0, 0, 0);
    form->gridLayout->addWidget(cropArea_, 0, 0);
    form->gridLayout->addWidget(mask, 0, 0);
    mask->raise();
    cropArea_->setRadius(8);
    connect(cropArea_, &OvEditUserProfileWidget::sigImgFromRect, this,
            &OvEditUserHeadWidget::grabImgFromWidget);
}

// Picks a first page from the account data alone, without looking at files. Mode 2 is provisional:
// getCachePath may turn it into the name avatar, and for that case the filter on widget_7 answers
// clicks on the zoom controls.
void OvEditUserHeadWidget::_initDefaultPage()
{
    if (service->profilePicture().isEmpty() && service->nameAvatarsForbidden()) {
        mode_ = 0;
        onStackWitchChanged(0);
    } else {
        mode_ = 2;
        onStackWitchChanged(1);
        form->widget_7->installEventFilter(this);
    }
}

// Tries the cached profile picture first, then the placeholder if name avatars are forbidden, then
// the name avatar. It sets mode_ before each page switch, because the button states are taken from
// it.
void OvEditUserHeadWidget::getCachePath()
{
    const QString cached =
        QDir::toNativeSeparators(QDir(imagesDir()).filePath(pictureFileName(service->profilePicture())));
    // The empty check is needed because an empty text also has an MD5 name. Loading the pixmap
    // rejects a file that exists but can't be decoded.
    if (!service->profilePicture().isEmpty() && !QPixmap(cached).isNull()) {
        mode_ = 2;
        // Goes to the crop area directly and leaves avatarPath alone, which keeps meaning a path
        // given by the user or a caller.
        cropArea_->setAvatarPath(cached);
        onStackWitchChanged(1);
    } else if (service->nameAvatarsForbidden()) {
        mode_ = 0;
        onStackWitchChanged(0);
    } else {
        mode_ = 1;
        cropArea_->setDefaultPixmap(
            OvAvatarCache::makeTextAvatar(service->displayName(), cropArea_->size(), false));
        onStackWitchChanged(1);
    }
}

// Shows a page and derives the button states from mode_, not from index. In mode 1 only the upload
// button is enabled, in mode 2 all of them, and in mode 0 the placeholder itself takes the upload
// click.
void OvEditUserHeadWidget::onStackWitchChanged(int index)
{
    if (index == 0) {
        form->widget_add->setImage(QLatin1String(profileAddIcon), QLatin1String(profileAddIcon));
        // Page 0 can be entered repeatedly, for example by _initDefaultPage and then getCachePath.
        // Without UniqueConnection one click would open the file chooser once per entry.
        connect(form->widget_add, &OvHomeEditProfileAddWidget::sigClicked, this,
                &OvEditUserHeadWidget::on_btn_upload_clicked, Qt::UniqueConnection);
    }
    form->widget_stack->setCurrentIndex(index);
    form->btn_upload->setEnabled(mode_ != 0);
    const bool picture = mode_ == 2;
    form->btn_save->setEnabled(picture);
    form->btn_max->setEnabled(picture);
    form->btn_min->setEnabled(picture);
    form->zoomSlider->setEnabled(picture);
}

// Mode 1 shows the name avatar and needs no address. The other modes clear the display name and
// load an address, with the contact icon as the picture in mode 0 and as the replacement for a
// failed load.
void OvEditUserHeadWidget::_updatePreview()
{
    OvImageView *preview = form->profileEditShow;
    preview->setImageSize(QSize(79, 78));
    if (mode_ == 1) {
        preview->setDisplayName(service->displayName());
        return;
    }
    preview->setFailedPixmap(QLatin1String(contactIcon));
    preview->setDisplayName(QString());
    preview->setUrl(mode_ == 0 ? QLatin1String(contactIcon) : service->profilePicture());
}

void OvEditUserHeadWidget::setAvatarPath(const QString &path)
{
    // Stored before the crop area loads the file: loading signals grabImgFromWidget at once, and
    // _avatarSuffix reads avatarPath there to choose the format.
    avatarPath = path;
    cropArea_->setAvatarPath(path);
}

void OvEditUserHeadWidget::resetZoom()
{
    form->zoomSlider->setValue(0);
    getCachePath();
    _updatePreview();
}

// Reverses the formula of setZoom: a zoom of 1.5 gives slider value 50. Reading the zoom back from
// the crop area keeps the slider right when a step was cut short at a limit.
void OvEditUserHeadWidget::syncSlider()
{
    form->zoomSlider->setValue(int((cropArea_->zoom() - 1) * 100));
}

// Takes a slider value from 0 to 100, not a zoom factor; 50 makes the crop area zoom to 1.5.
void OvEditUserHeadWidget::onZoomValueChanged(double value)
{
    cropArea_->setZoom(value);
    form->zoomSlider->setValue(int(value));
}

// The crop area decides how far the step goes, and the slider then follows its actual zoom.
void OvEditUserHeadWidget::on_btn_max_clicked()
{
    cropArea_->zoomIn();
    syncSlider();
}

void OvEditUserHeadWidget::on_btn_min_clicked()
{
    cropArea_->zoomOut();
    syncSlider();
}

// Explains why the zoom controls don't react to a name avatar. A disabled control passes its mouse
// press on to its parent widget_7, so the position is in the same coordinates as the controls'
// geometry. Returning false lets the press continue as usual.
bool OvEditUserHeadWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form->widget_7 && event->type() == QEvent::MouseButtonPress && mode_ == 1) {
        const QPoint at = static_cast<QMouseEvent *>(event)->pos();
        for (QWidget *control : {static_cast<QWidget *>(form->btn_min), static_cast<QWidget *>(form->btn_max),
                                 static_cast<QWidget *>(form->zoomSlider)}) {
            if (control->geometry().contains(at)) {
                OvToast::instance()->showToast(this, tr("默认头像不支持调整大小"));
                break;
            }
        }
        return false;
    }
    return BaseFramelessDialog::eventFilter(watched, event);
}

// Gives the format name for encoding the crop, not a file extension; the crop file has none.
// Without a chosen path it looks at the crop written earlier, and a file that is missing or
// unreadable leads to PNG. The cast is needed because getProfilePath records the folder.
QString OvEditUserHeadWidget::_avatarSuffix() const
{
    const QString path =
        avatarPath.isEmpty() ? const_cast<OvEditUserHeadWidget *>(this)->getProfilePath() : avatarPath;
    // Only jpg/jpeg/png are uploaded: a JPEG source stays JPEG, everything else becomes PNG.
    const QByteArray format = QImageReader::imageFormat(path);
    if (format == "jpeg")
        return QStringLiteral("jpeg");
    if (format.isEmpty())
        logMessage("UI", 2, "%s path = %s", "OvEditUserHeadWidget::_avatarSuffix", path.toUtf8().constData());
    return QStringLiteral("png");
}

// More than a getter: it creates the folder and remembers it for closeEvent to remove. The name
// depends only on account text and user id, so a new crop replaces the last one of the same
// account.
QString OvEditUserHeadWidget::getProfilePath()
{
    profileFolder = profileDir();
    QDir().mkpath(profileFolder);
    const QString name = pictureFileName(service->accountText() + QString::number(service->userId()));
    return profileFolder + QDir::separator() + name;
}

// grab() runs the crop area's paintEvent right away, which applies a zoom or drag still waiting to
// be painted. The mask is a sibling widget, not a child, so its dimming never gets into the crop.
void OvEditUserHeadWidget::grabImgFromWidget()
{
    const QPixmap picture = cropArea_->grab(cropArea_->rect());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded in memory first, so the size is known and a short write to the file can be told from
    // a full one.
    picture.save(&buffer, _avatarSuffix().toLatin1().constData(), 100);
    QFile file(getProfilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        logMessage("UI", 1, "%s cannot write %s", "OvEditUserHeadWidget::grabImgFromWidget",
                   file.fileName().toUtf8().constData());
    // A name left from the name avatar is cleared before the preview receives the crop.
    form->profileEditShow->setDisplayName(QString());
    form->profileEditShow->setSucceedPixmap(picture);
}

// Lets the user choose a picture and loads it into the crop area. A cancel changes nothing, and a
// refused file keeps the former avatarPath, mode and page; only loading moves the editor to mode
// 2.
void OvEditUserHeadWidget::on_btn_upload_clicked()
{
    mustBeOnGuiThread("OvEditUserHeadWidget::on_btn_upload_clicked");
    QSettings settings(lastFolderSettingsPath(), QSettings::IniFormat);
    const QString start =
        settings.value(QStringLiteral("OvLastFilePath"), userFolder(QStandardPaths::PicturesLocation))
            .toString();
    const QStringList chosen = IFileChooser::instance()->chooseFiles(
        this, QStringLiteral("Open Image"), start, tr("Images (*.png *.jpg *.jpeg)"));
    // value(0) gives an empty string for an empty list, which covers a cancelled chooser.
    const QString file = chosen.value(0);
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        emit onEditedUserPhotoError();
        return;
    }
    // Stores the folder only: C:/pics/me.png is kept as C:/pics. This comes before the format
    // check, so the next choice starts there even if this picture is refused.
    settings.setValue(QStringLiteral("OvLastFilePath"), file.left(file.lastIndexOf(QLatin1Char('/'))));
    // The format is read from the file's content, so a GIF renamed to .png passes the chooser's
    // filter but is refused here.
    const QByteArray format = QImageReader::imageFormat(file);
    const bool allowed = format == "jpeg" || format == "png";
    // The new path must be in place while the crop area loads, since the crop is encoded during
    // that call; the former path is kept to undo this on refusal.
    const QString previous = avatarPath;
    avatarPath = file;
    if (!allowed || !cropArea_->setAvatarPath(file)) {
        avatarPath = previous;
        logMessage("UI", 1, "%s image.isNull: %s", "OvEditUserHeadWidget::on_btn_upload_clicked",
                   file.toUtf8().constData());
        emit onEditedUserPhotoError();
        return;
    }
    mode_ = 2;
    onStackWitchChanged(1);
    // Loading has put the zoom back to 1.0, so this returns the slider to 0.
    syncSlider();
}

// Takes no new crop: it uploads the file that the last change in the crop area left behind. The
// dialog stays open until onUpdatePhotoResult hears of success.
void OvEditUserHeadWidget::on_btn_save_clicked()
{
    const QString path = getProfilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        logMessage("UI", 1, "%s profilePath is empty", "OvEditUserHeadWidget::on_btn_save_clicked");
        emit onEditedUserPhotoError();
        return;
    }
    service->updateProfilePicture(path);
}

// Ignores results of a kind other than 2. A success needs both code 0 and a value; otherwise the
// error is signalled and the dialog stays open for another try.
void OvEditUserHeadWidget::onUpdatePhotoResult(int code, int kind, const QString &value)
{
    if (kind != 2)
        return;
    if (code != 0 || value.isEmpty()) {
        logMessage("UI", 1, "%s error = %d, profilePicture = %s", "OvEditUserHeadWidget::onUpdatePhotoResult",
                   code, value.toUtf8().constData());
        emit onEditedUserPhotoError();
        return;
    }
    // The service gets the new value before the signal goes out, so a listener that asks it for
    // the picture sees the new one.
    service->setProfilePicture(value);
    emit sig_upload_user_photo_clicked();
    close();
}

void OvEditUserHeadWidget::on_btn_cancel_clicked()
{
    close();
}

// Closes 100 ms after the click, once the button has been sent a leave event. The closing flag
// swallows further clicks in between, and passing this as the timer's context cancels the call if
// the dialog is destroyed first.
void OvEditUserHeadWidget::on_btn_close_clicked()
{
    if (closing)
        return;
    closing = true;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(form->btn_close, &leave);
    QTimer::singleShot(100, this, [this] {
        close();
        closing = false;
    });
}

// Results are disconnected first, so an upload that ends later can't act on a closed dialog.
// profileFolder is empty until getProfilePath has run, and then there is nothing to remove.
void OvEditUserHeadWidget::closeEvent(QCloseEvent *event)
{
    disconnect(resultConnection);
    BaseFramelessDialog::closeEvent(event);
    if (!profileFolder.isEmpty() && removeExistingPath(profileFolder))
        logMessage("UI", 2, "%s AppDataLoca isDeleted is True", "OvEditUserHeadWidget::closeEvent");
}

void OvEditUserHeadWidget::showEvent(QShowEvent *event)
{
    // A dialog can be shown again without having been closed. Dropping the former connection first
    // keeps a result from being handled twice; for an unset connection this does nothing.
    disconnect(resultConnection);
    resultConnection = connect(service, &OvAvatarService::updateProfileResult, this,
                               &OvEditUserHeadWidget::onUpdatePhotoResult);
    BaseFramelessDialog::showEvent(event);
    setStyleSheet(styleSheetText);
}

// Qt sends LanguageChange when a translator is installed or removed; the texts set in code don't
// follow by themselves.
void OvEditUserHeadWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BaseFramelessDialog::changeEvent(event);
}
