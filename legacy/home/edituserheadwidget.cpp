/*
 * Lets the user pick, zoom and drag a picture in a square crop area and uploads what the square
 * shows as the account's picture. Each change in the crop area comes back as a signal that
 * refreshes the preview, and the zoom buttons move the slider to match. Saving grabs the crop
 * area, writes it to a file and hands the path to the service, whose answer arrives in
 * onUpdatePhotoResult. The uploadPending flag ties these steps together: it blocks a second save,
 * admits the answer and postpones the clean-up on closing. Results are heard only once the editor
 * has been shown, because showEvent makes the connection.
 */
#include "edituserheadwidget.h"

#include "edituserprofilewidget.h"
#include "legacyhomeresources.h"

#include <edition.h>
#include <filechooser.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovavatarpresenter.h>
#include <ovedituserheadwidget.h>
#include <ovframelessdefs.h>
#include <ovimageview.h>
#include <utils.h>

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// The profile picture's kind in the engine's profile updates.
constexpr int pictureKind = 2;

// The parent owns the new widget. The object name is what style sheet rules can select by, so
// renaming one can lose its styling.
template <typename T> T *editorChild(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Constructing the layout with an owner installs it there, so the owner must not have a layout
// yet. Empty braces for the margins mean zero on all sides.
template <typename Layout> Layout *editorLayout(QWidget *owner, int spacing, QMargins margins)
{
    auto *layout = new Layout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    return layout;
}
} // namespace

// Builds the whole widget tree in its constructor and keeps pointers to the parts used later. The
// dialog owns the widgets, so deleting the struct frees only the pointers.
struct EditUserHeadWidget::Form
{
    QWidget *truewidget;
    ImageButton *btn_close;
    EditUserProfileWidget *widget_edit;
    OvImageView *profileEditShow;
    QLabel *lb_preview;
    QPushButton *btn_max;
    QSlider *zoomSlider;
    QPushButton *btn_min;
    QLabel *label_tips;
    QPushButton *btn_upload;
    QPushButton *btn_cancel;
    QPushButton *btn_save;

    explicit Form(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("EditUserHeadWidget"));
        dialog->setFixedSize(420, 424);
        dialog->setWindowTitle(QStringLiteral("Form"));
        auto *horizontalLayout = editorLayout<QHBoxLayout>(dialog, 0, {});
        truewidget = editorChild<QWidget>(dialog, "truewidget");
        truewidget->setAttribute(Qt::WA_StyledBackground);
        horizontalLayout->addWidget(truewidget);
        auto *verticalLayout = editorLayout<QVBoxLayout>(truewidget, 0, {});

        auto *widget = editorChild<QWidget>(truewidget, "widget");
        widget->setFixedHeight(40);
        auto *horizontalLayout_2 = editorLayout<QHBoxLayout>(widget, 0, {0, 0, 6, 0});
        horizontalLayout_2->addStretch();
        btn_close = editorChild<ImageButton>(widget, "btn_close");
        btn_close->setFixedSize(24, 24);
        btn_close->setIconSize(QSize(12, 12));
        horizontalLayout_2->addWidget(btn_close);
        verticalLayout->addWidget(widget);

        auto *widget_2 = editorChild<QWidget>(truewidget, "widget_2");
        auto *horizontalLayout_4 = editorLayout<QHBoxLayout>(widget_2, 20, {40, 0, 40, 0});
        widget_edit = new EditUserProfileWidget(widget_2);
        horizontalLayout_4->addWidget(widget_edit);
        auto *widget_5 = editorChild<QWidget>(widget_2, "widget_5");
        widget_5->setFixedWidth(48);
        auto *verticalLayout_2 = editorLayout<QVBoxLayout>(widget_5, 0, {});
        auto *widget_6 = editorChild<QWidget>(widget_5, "widget_6");
        // Exactly the preview's 48, the spacing of 10 and the caption's 15.
        widget_6->setFixedHeight(73);
        auto *verticalLayout_3 = editorLayout<QVBoxLayout>(widget_6, 10, {});
        profileEditShow = editorChild<OvImageView>(widget_6, "profileEditShow");
        profileEditShow->setFixedSize(48, 48);
        profileEditShow->setImageSize(QSize(48, 48));
        lb_preview = editorChild<QLabel>(widget_6, "lb_preview");
        lb_preview->setFixedHeight(15);
        lb_preview->setAlignment(Qt::AlignCenter);
        verticalLayout_3->addWidget(profileEditShow);
        verticalLayout_3->addWidget(lb_preview);
        verticalLayout_2->addWidget(widget_6);
        auto *widget_7 = editorChild<QWidget>(widget_5, "widget_7");
        widget_7->setFixedWidth(48);
        // The side margins leave 48 - 14 - 14 = 20 pixels, the slider's width. Vertically, 30 + 20
        // + 6 + 105 + 6 + 20 + 9 makes 196, which with the preview block's 73 stays within the 270
        // of the crop area beside it.
        auto *verticalLayout_4 = editorLayout<QVBoxLayout>(widget_7, 6, {14, 30, 14, 9});
        btn_max = editorChild<QPushButton>(widget_7, "btn_max");
        btn_max->setMinimumSize(20, 20);
        btn_max->setMaximumSize(24, 20);
        btn_max->setIconSize(QSize(20, 20));
        zoomSlider = editorChild<QSlider>(widget_7, "zoomSlider");
        zoomSlider->setOrientation(Qt::Vertical);
        zoomSlider->setFixedSize(20, 105);
        // Slider positions are percent above the fitted size: 0 is zoom 1.0 and 100 is zoom 2.0,
        // the range setZoomPercent accepts.
        zoomSlider->setRange(0, 100);
        btn_min = editorChild<QPushButton>(widget_7, "btn_min");
        btn_min->setFixedSize(20, 20);
        btn_min->setIconSize(QSize(20, 20));
        verticalLayout_4->addWidget(btn_max);
        verticalLayout_4->addWidget(zoomSlider);
        verticalLayout_4->addWidget(btn_min);
        verticalLayout_2->addWidget(widget_7);
        horizontalLayout_4->addWidget(widget_5);
        verticalLayout->addWidget(widget_2);

        auto *widget_4 = editorChild<QWidget>(truewidget, "widget_4");
        auto *horizontalLayout_6 = editorLayout<QHBoxLayout>(widget_4, 0, {40, 7, 40, 0});
        label_tips = editorChild<QLabel>(widget_4, "label_tips");
        horizontalLayout_6->addWidget(label_tips);
        verticalLayout->addWidget(widget_4);

        auto *widget_3 = editorChild<QWidget>(truewidget, "widget_3");
        widget_3->setFixedHeight(88);
        auto *horizontalLayout_3 = editorLayout<QHBoxLayout>(widget_3, 12, {40, 30, 40, 26});
        btn_upload = editorChild<QPushButton>(widget_3, "btn_upload");
        btn_upload->setMinimumSize(82, 32);
        // This button may widen for a longer translation, unlike the two fixed ones beside it.
        btn_upload->setMaximumSize(117, 32);
        btn_cancel = editorChild<QPushButton>(widget_3, "btn_cancel");
        btn_cancel->setFixedSize(82, 32);
        btn_save = editorChild<QPushButton>(widget_3, "btn_save");
        btn_save->setFixedSize(82, 32);
        QFont bold = btn_save->font();
        bold.setWeight(75);
        btn_save->setFont(bold);
        horizontalLayout_3->addWidget(btn_upload);
        horizontalLayout_3->addStretch();
        horizontalLayout_3->addWidget(btn_cancel);
        horizontalLayout_3->addWidget(btn_save);
        for (QPushButton *button : {btn_upload, btn_cancel, btn_save, btn_max, btn_min}) {
            button->setCursor(Qt::PointingHandCursor);
            // Push buttons in a QDialog are auto-default, so Enter could otherwise press one of
            // them, saving or cancelling unasked.
            button->setAutoDefault(false);
        }
        verticalLayout->addWidget(widget_3);
        // Comes last because it writes to labels and buttons created above.
        retranslate();
    }

    void retranslate()
    {
        lb_preview->setText(EditUserHeadWidget::tr("预览"));
        label_tips->setText(EditUserHeadWidget::tr("仅支持jpg/jpeg/png格式的图片"));
        btn_upload->setText(EditUserHeadWidget::tr("重新上传"));
        btn_cancel->setText(EditUserHeadWidget::tr("取消"));
        btn_save->setText(EditUserHeadWidget::tr("保存"));
    }
};

// Runs the first load before most signals are connected. The service is borrowed: the destructor
// does not delete it.
EditUserHeadWidget::EditUserHeadWidget(QWidget *parent, OvAvatarService *service)
    : BaseFramelessDialog(parent)
    , form(new Form(this))
    , service(service ? service : OvAvatarPresenter::instance())
{
    setWindowFlags(windowFlags() | Qt::SubWindow);
    styleText = readStyleSheet(QString::fromLatin1(LegacyHomeResources::editUserInfoStyleSheet));
    setTitleBar(form->truewidget);
    setFramelessAttribute(OvFL::Moveable, false);
    setDimParent(true);
    // Set before the URL so that the fallback is in place when loading starts.
    form->profileEditShow->setFailedPixmap(QLatin1String(LegacyHomeResources::meetingContact));
    // Inside the constructor the plain name means the parameter, which may be null; the member
    // already holds the fallback.
    form->profileEditShow->setUrl(this->service->profilePicture());
    // Fills the crop area at once from the images folder, and again whenever the preview reports a
    // finished load, when the file may have become available. This first call precedes the
    // sigImgFromRect connection, so it does not overwrite the preview.
    getCachePath();
    connect(form->profileEditShow, &OvImageView::sigImageLoadFinished, this,
            &EditUserHeadWidget::getCachePath);
    // Qt emits sliderMoved only while the user drags the handle. The setValue call in syncSlider
    // therefore does not come back here as another zoom change.
    connect(form->zoomSlider, &QSlider::sliderMoved, this, [this](int value) { onZoomValueChanged(value); });
    connect(form->widget_edit, &EditUserProfileWidget::sigImgFromRect, this,
            &EditUserHeadWidget::grabImgFromWidget);
    connect(form->btn_close, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_close_clicked);
    connect(form->btn_cancel, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_cancel_clicked);
    connect(form->btn_upload, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_upload_clicked);
    connect(form->btn_save, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_save_clicked);
    connect(form->btn_min, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_min_clicked);
    connect(form->btn_max, &QPushButton::clicked, this, &EditUserHeadWidget::on_btn_max_clicked);
}

EditUserHeadWidget::~EditUserHeadWidget()
{
    delete form;
}

EditUserProfileWidget *EditUserHeadWidget::cropArea() const
{
    return form->widget_edit;
}

// Also records profileFolder, which removeProfileFolder relies on, and creates the folder anew if
// an earlier close removed it. The file name is derived from the enterprise and user ids together.
QString EditUserHeadWidget::getProfilePath()
{
    profileFolder = profileDir();
    QDir().mkpath(profileFolder);
    const QString name =
        OvEditUserHeadWidget::pictureFileName(service->enterpriseId() + QString::number(service->userId()));
    return profileFolder + QDir::separator() + name;
}

// Returns nothing in spite of its name: it looks in the images folder for a file named after the
// account's picture address and loads it into the crop area. A missing or unreadable file gives
// the bundled picture instead.
void EditUserHeadWidget::getCachePath()
{
    const QString folder = imagesDir();
    QDir().mkpath(folder);
    const QString cached =
        folder + QDir::separator() + OvEditUserHeadWidget::pictureFileName(service->profilePicture());
    QImageReader reader(cached);
    form->widget_edit->setImagePath(
        reader.canRead() ? cached : QString::fromLatin1(LegacyHomeResources::noAccountPicture));
}

// The path is kept beyond loading because _avatarSuffix takes the format of the saved picture from
// it.
void EditUserHeadWidget::setAvatarPath(const QString &path)
{
    avatarPath = path;
    form->widget_edit->setImagePath(path);
}

// Loading the crop area emits its change signal and so puts a grab into the preview; setting the
// URL afterwards turns the preview back to the account's own picture. An empty address uses the
// bundled contact picture.
void EditUserHeadWidget::resetToAccountAvatar()
{
    getCachePath();
    form->profileEditShow->setFailedPixmap(QLatin1String(LegacyHomeResources::meetingContact));
    const QString url = service->profilePicture();
    form->profileEditShow->setUrl(url.isEmpty() ? QLatin1String(LegacyHomeResources::meetingContact) : url);
    syncSlider();
}

// The reverse of setZoomPercent: zoom 1.5 gives position 50, and any fraction is dropped. Needed
// after each zoom change that did not come from the slider.
void EditUserHeadWidget::syncSlider()
{
    form->zoomSlider->setValue(int((form->widget_edit->scale() - 1) * 100));
}

void EditUserHeadWidget::onZoomValueChanged(double value)
{
    form->widget_edit->setZoomPercent(value);
}

void EditUserHeadWidget::on_btn_max_clicked()
{
    form->widget_edit->zoomIn();
    syncSlider();
}

void EditUserHeadWidget::on_btn_min_clicked()
{
    form->widget_edit->zoomOut();
    syncSlider();
}

// The preview follows every change; the file is written only when saving.
void EditUserHeadWidget::grabImgFromWidget()
{
    // Grabbing makes the crop area paint itself into a pixmap at once, so its state must be
    // complete before it emits the signal that leads here.
    form->profileEditShow->setSucceedPixmap(form->widget_edit->grab(form->widget_edit->rect()));
}

// Chooses the format for saving from the picked file, or from the profile file if none was picked.
// Qt judges by the content and not the extension, so a JPEG named .png counts as jpeg; an
// unrecognised or missing file gives png.
QString EditUserHeadWidget::_avatarSuffix()
{
    const QString path = avatarPath.isEmpty() ? getProfilePath() : avatarPath;
    const QByteArray format = QImageReader::imageFormat(path);
    if (!format.isEmpty())
        return QString::fromLatin1(format);
    logMessage("UI", 2, "%s path = %s", "EditUserHeadWidget::_avatarSuffix", path.toUtf8().constData());
    return QStringLiteral("png");
}

void EditUserHeadWidget::on_btn_upload_clicked()
{
    QSettings settings(OvEditUserHeadWidget::lastFolderSettingsPath(), QSettings::IniFormat);
    const QString start =
        settings.value(QStringLiteral("OvLastFilePath"), userFolder(QStandardPaths::PicturesLocation))
            .toString();
    const QString file = IFileChooser::instance()->chooseFile(this, QStringLiteral("Open Image"), start,
                                                              tr("Images (*.png *.xpm *.bmp *.jpg *.jpeg)"));
    // An empty name means the dialog was cancelled, which is not reported as an error.
    if (file.isEmpty())
        return;
    if (!QFileInfo(file).isFile()) {
        emit onEditedUserPhotoError();
        return;
    }
    // Keeps the folder part: "/home/pics/me.png" becomes "/home/pics". This happens before
    // decoding, so the folder is remembered even if the picture is then refused.
    settings.setValue(QStringLiteral("OvLastFilePath"), file.left(file.lastIndexOf(QLatin1Char('/'))));
    // Tried separately because setImagePath reports no result. Only after success does
    // setAvatarPath load the file again, fit it and show it.
    if (!form->widget_edit->_loadAvatarPixmap(file)) {
        logMessage("UI", 2, "%s %s", "image.isNull:", file.toUtf8().constData());
        emit onEditedUserPhotoError();
        return;
    }
    setAvatarPath(file);
    syncSlider();
}

void EditUserHeadWidget::on_btn_save_clicked()
{
    // The save button is disabled during an upload, but this slot is public and can also be called
    // directly.
    if (uploadPending)
        return;
    const QString path = getProfilePath();
    if (path.isEmpty()) {
        logMessage("UI", 1, "%s profilePath is empty", "EditUserHeadWidget::on_btn_save_clicked");
        emit sig_upload_user_photo_clicked();
        close();
        return;
    }
    // Encoded in memory before the file is opened, because _avatarSuffix may still read the
    // previous file at this path, which opening would truncate. If encoding yields no bytes, the
    // test below stops before the open and that file survives.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    form->widget_edit->grab(form->widget_edit->rect())
        .save(&buffer, _avatarSuffix().toLatin1().constData(), 100);
    QFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        logMessage("UI", 1, "%s cannot write %s", "EditUserHeadWidget::on_btn_save_clicked",
                   path.toUtf8().constData());
        emit onEditedUserPhotoError();
        return;
    }
    // Flushes what is buffered, so the service finds the complete picture on disk.
    file.close();
    // Set before the request: an answer arriving within the call would otherwise be dropped as not
    // belonging to this editor.
    uploadPending = true;
    form->btn_save->setEnabled(false);
    service->updateProfilePicture(path);
}

void EditUserHeadWidget::onUpdatePhotoResult(int code, int kind, const QString &value)
{
    // Other profile changes, and uploads of other windows, answer on the same signal.
    if (kind != pictureKind || !uploadPending)
        return;
    // Cleared before close() below, since closeEvent skips the clean-up while an upload is
    // pending.
    uploadPending = false;
    form->btn_save->setEnabled(true);
    // Success takes both code 0 and a non-empty value, which becomes the account's new picture
    // address. A failure leaves the editor as it is, with saving enabled again for another try.
    if (code != 0 || value.isEmpty()) {
        logMessage("UI", 1, "%s error = %d, profilePicture = %s", "EditUserHeadWidget::onUpdatePhotoResult",
                   code, value.toUtf8().constData());
        emit onEditedUserPhotoError();
    } else {
        service->setProfilePicture(value);
        emit sig_upload_user_photo_clicked();
        close();
    }
    // Closed while the upload ran: its file is no longer needed.
    if (!isVisible()) {
        // After a success closeEvent may already have done both steps. Repeating them does no
        // harm: a dropped connection is ignored and a missing folder is skipped.
        disconnect(resultConnection);
        removeProfileFolder();
    }
}

void EditUserHeadWidget::on_btn_close_clicked()
{
    close();
}

void EditUserHeadWidget::on_btn_cancel_clicked()
{
    close();
}

// Removes the folder with everything in it, not just the picture. The path is empty until
// getProfilePath has run, and nothing is removed then.
void EditUserHeadWidget::removeProfileFolder()
{
    if (!profileFolder.isEmpty() && QFileInfo::exists(profileFolder) && removeExistingPath(profileFolder))
        logMessage("UI", 2, "%s AppDataLoca isDeleted is True", "EditUserHeadWidget::closeEvent");
}

void EditUserHeadWidget::closeEvent(QCloseEvent *event)
{
    BaseFramelessDialog::closeEvent(event);
    // A pending upload still reads the file and its answer still counts.
    if (uploadPending)
        return;
    disconnect(resultConnection);
    removeProfileFolder();
}

void EditUserHeadWidget::showEvent(QShowEvent *event)
{
    // The connection survives a close during an upload, so showing again without this would
    // connect twice and handle one answer twice. Before the first show the handle is empty and
    // disconnecting does nothing.
    disconnect(resultConnection);
    resultConnection = connect(service, &OvAvatarService::updateProfileResult, this,
                               &EditUserHeadWidget::onUpdatePhotoResult);
    BaseFramelessDialog::showEvent(event);
    setStyleSheet(styleText);
}

void EditUserHeadWidget::changeEvent(QEvent *event)
{
    // Setting the title in Form's constructor already sends a change event, while the form member
    // is still unassigned, so it may be touched only for a language change.
    if (event->type() == QEvent::LanguageChange)
        form->retranslate();
    BaseFramelessDialog::changeEvent(event);
}
