#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <cstdint>

class QWidget;
class RookSdkAdaptor;

// Declared here so that the effects window can use the manager without the engine's headers.
namespace RookSDK {
enum OvLoginState : std::int32_t;
struct OvAccountInfo;
struct OvClientConfigResult;
struct OvDownloadStatusInfo;
} // namespace RookSDK

// One entry of an effect section as the effects window lists it.
struct AIItem
{
    int section = 0;
    // Position in the section; in section 0 -2 is "clear", -1 the "add" tile (and "not found"), 0 blur.
    int type = -1;
    int level = 0;
    // Not a user upload: only uploads can be deleted.
    bool builtIn = false;
    bool selected = false;
    bool enabled = true;
    QString fileId;
    QString title;
};
Q_DECLARE_METATYPE(AIItem)

// The AI video effects of the local camera: the entries of the four sections (virtual background, beauty,
// filter, digital human), the user's choices and their last-choice records in the user's settings, the
// engine requests that apply them, the user's own uploads and the server's backgrounds in the user's
// folder. Shows no message: a failed upload is reported by onAddItemFail. GUI thread only; one instance
// lives until the process ends.
class OvAIVideoManager : public QObject
{
    Q_OBJECT
public:
    enum FailReason {
        Canceled = 0,
        ImageTooSmall = 1,
        FileTooLarge = 2,
        FileUnreadable = 3,
        LimitReached = 4
    };
    Q_ENUM(FailReason)

    static OvAIVideoManager *instance();
    explicit OvAIVideoManager(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    // Announces the entries of the section with onItemsChanged.
    void loadSection(int section);
    AIItem selectedItem(int section);
    // Applies and stores a choice; an item the section does not list is logged and ignored.
    void selectItem(const AIItem &item);
    // While true every choice rewrites the last-choice records.
    void setSelectionStored(bool stored);
    // Beauty and filter only. Without store the level is only shown, as while comparing.
    void setEffectLevel(const AIItem &item, bool store);
    // A digital human is on.
    bool isDigitalHumanAvailable();
    bool setAddUploadBtnVisible(bool visible);
    // Applies the stored choice of one section to the engine.
    void loadSelectedData(int section);

    // Asks for a picture and adds it as the user's own background.
    bool addCustomBackground(QWidget *parent);
    void removeItem(const AIItem &item);
    QString getIconPath(const AIItem &item);

signals:
    void onItemsChanged(QList<AIItem> list, int section);
    void onAddItemFail(OvAIVideoManager::FailReason reason);
    void onDigitalHumaStateChanged(bool enabled);

public slots:
    void onCanUseVideoVirtualBackground(bool canUse);
    void onMeetingDisableVirtualBackground(bool disable);
    void onCanUseDigitalHuman(bool canUse);
    void onLoginResult(RookSDK::OvLoginState state, int error, const RookSDK::OvAccountInfo &info);
    void onClientConfigCallback(const RookSDK::OvClientConfigResult &result);
    void onDownloadResult(const RookSDK::OvDownloadStatusInfo &result);

private:
    QList<AIItem> _entries(int section);
    QStringList _sectionIds(int section) const;
    QString _title(const QString &id) const;
    int _level(int section, const QString &id);
    QStringList _uploads();
    QString _folder() const;
    bool _isListed(const AIItem &item);
    void _applyEffect(int section, int type, int level);
    void _switchDigitalHuman(const AIItem &item);
    void _restoreLastChoices();
    void _saveLastChoices();
    void _reloadTables();
    void _switchOffDigitalHuman();

    bool _isRemoteVirtualBgsExists();
    void _deleteLocalVirtualBgs(int kind);
    QStringList _serverFiles() const;
    QString _backgroundPicturePath(const AIItem &item);
    QString _selectedServerUrl(const QString &id) const;
    bool _virtualBgNeedResetToBlurMode();
    void _resetToBlurWhenGone();

    RookSdkAdaptor *m_adaptor;
    QStringList _fixedBackgrounds;
    QVariantMap _iconTable;
    QVariantMap _titleTable;
    bool _canUseVirtualBg = false;
    bool _meetingAllowsVirtualBg = true;
    bool _canUseDigitalHuman = false;
    bool _permissionKnown = false;
    int _currentSection = 0;
    bool _addUploadVisible = true;
    bool _useBuiltInBackgrounds = true;
    QStringList _serverUrls;
    bool _selectionStored = false;
};
