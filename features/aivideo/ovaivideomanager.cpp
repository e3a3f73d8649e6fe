/*
 * Keeps the entries and stored choices of four effect sections (0 backgrounds, 1 beauty, 2
 * filters, 3 digital human) and passes the choices to the engine adaptor. Engine signals set the
 * permissions and tables; loadSelectedData then applies the stored choices and loadSection
 * publishes a rebuilt list. A choice made by the user goes through selectItem, which checks it
 * against the tables, stores it, applies it and reloads its section. While a digital human is
 * chosen, blur, beauty and filters are refused, and the choices recorded before it are selected
 * again when it is switched off. Server backgrounds are downloaded into the user's folder and
 * numbered by their address's position in the server's list.
 */
#include "ovaivideomanager.h"

#include "aivideorules.h"

#include <applanguage.h>
#include <cachekeys.h>
#include <edition.h>
#include <engineconnect.h>
#include <filechooser.h>
#include <guithread.h>
#include <jsoncodec.h>
#include <logging.h>
#include <ovcache.h>
#include <ovimagefile.h>
#include <ovresourcemanager.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

using namespace AIVideoRules;

namespace {

constexpr int kUploadLimit = 9;
// 10 * 1024 * 1024 bytes; a file of exactly this size is still accepted.
constexpr qint64 kUploadByteLimit = 10485760;
// In pixels, for width and height alike; a side of exactly 160 passes.
constexpr int kUploadMinimumSide = 160;
const char *const kIconFolder = ":/res/aiicons/";

// An id's position is its item's type, which _applyEffect casts to the engine's style, so
// reordering this list would apply other effects. "clear" has to stay first: it is the default
// choice and the entry selected to switch the section off.
const QStringList &beautyIds()
{
    static const QStringList ids{QStringLiteral("clear"), QStringLiteral("Smooth"), QStringLiteral("Whiten"),
                                 QStringLiteral("Blush")};
    return ids;
}

// Positions are cast to the engine's filter style, under the same rule as the beauty ids.
const QStringList &filterIds()
{
    static const QStringList ids =
        QStringLiteral("clear Concise Natural Exquisite Peaceful Soft LightLuxury "
                       "Youth Rain Campus Warmth Refreshing Galaxy Pure Dawn Dream "
                       "Highlight Elegant Nostalgia Dark Retro")
            .split(QLatin1Char(' '));
    return ids;
}

// Position 0 means off; an id at position n uses the model path at n - 1.
const QStringList &digitalHumanIds()
{
    static const QStringList ids{QStringLiteral("clear"), QStringLiteral("man"), QStringLiteral("woman")};
    return ids;
}

// Runs parallel to digitalHumanIds: getIconPath looks an icon up by the item's type, so both lists
// must keep the same order and length.
const QStringList &digitalHumanIcons()
{
    static const QStringList icons{QStringLiteral("clear"), QStringLiteral("digital_human_01"),
                                   QStringLiteral("digital_human_02")};
    return icons;
}

// The section's stored choice lies under this key, and the levels under keys that begin with it.
// An unknown section gives an empty key, which selectedItem takes as nothing to look up.
QString sectionKey(int section)
{
    switch (section) {
    case 0:
        return cacheKeyVideovirtualbg();
    case 1:
        return cacheKeyVideobeauty();
    case 2:
        return cacheKeyVideofilter();
    case 3:
        return cacheKeyVideoDigitalHuman();
    default:
        return QString();
    }
}

QVariantMap readJsonResource(const QString &path, bool &opened)
{
    QFile file(path);
    opened = file.open(QIODevice::ReadOnly);
    return opened ? parseJson(QString::fromUtf8(file.readAll())).toMap() : QVariantMap();
}

QString jsonText(const QVariant &value)
{
    return QString::fromUtf8(serializeJson(value));
}

QString utf8(const QByteArray &text)
{
    return QString::fromUtf8(text);
}

} // namespace

OvAIVideoManager *OvAIVideoManager::instance()
{
    // Lives until the process ends, as the engine's signals may still arrive while it shuts down.
    static OvAIVideoManager *const manager = new OvAIVideoManager(RookSdkAdaptor::getInstance());
    return manager;
}

OvAIVideoManager::OvAIVideoManager(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
{
    OvResourceManager::registerResource(QStringLiteral("OvVirtualBackground.rcc"));
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    // Arguments of queued signals must be registered metatypes, so this comes before the
    // connections.
    qRegisterMetaType<QList<AIItem>>("QList<AIItem>");
    qRegisterMetaType<QList<QString>>("QList<QString>");
    qRegisterMetaType<RookSDK::OvClientConfigResult>("OvClientConfigResult");
    qRegisterMetaType<RookSDK::OvDownloadStatusInfo>("OvDownloadStatusInfo");
    connectEngine(adaptor, &RookSdkAdaptor::sigLoginResult, this, &OvAIVideoManager::onLoginResult);
    connectEngine(adaptor, &RookSdkAdaptor::sigCanUseVideoVirtualBackground, this,
                  &OvAIVideoManager::onCanUseVideoVirtualBackground);
    connectEngine(adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                  &OvAIVideoManager::onClientConfigCallback);
    connectEngine(adaptor, &RookSdkAdaptor::sigDownloadResult, this, &OvAIVideoManager::onDownloadResult);
    connectEngine(adaptor, &RookSdkAdaptor::sigCanUseDigitalHuman, this,
                  &OvAIVideoManager::onCanUseDigitalHuman);
}

// --- Entries and choices ---

QStringList OvAIVideoManager::_sectionIds(int section) const
{
    // Section 0 falls to the empty list: its entries are not fixed but come from _fixedBackgrounds
    // and the stored uploads. Callers must not take the first id without ruling it out.
    switch (section) {
    case 1:
        return beautyIds();
    case 2:
        return filterIds();
    case 3:
        return digitalHumanIds();
    default:
        return QStringList();
    }
}

// The table's language keys use underscores, so "en-US" is looked up as "en_US". An unknown id or
// language gives an empty title.
QString OvAIVideoManager::_title(const QString &id) const
{
    QString language = currentAppLanguage();
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    return _titleTable.value(id).toMap().value(language).toString();
}

// The level stored for this entry, else the "len" value of its icon record, else 0. The cache key
// must be built just as in setEffectLevel, which writes it.
int OvAIVideoManager::_level(int section, const QString &id)
{
    const int fallback = _iconTable.value(id).toMap().value(QStringLiteral("len")).toInt();
    return OvCache::instance()->getInt32(sectionKey(section) + QLatin1Char('_') + id, fallback);
}

// The stored order is kept, since an upload's type is worked out from its position in this list.
QStringList OvAIVideoManager::_uploads()
{
    QStringList uploads;
    for (const QByteArray &stored : OvCache::instance()->getVector(cacheKeyVideovirtualbglist())) {
        const QString id = utf8(stored);
        // The ids name files in the user's folder: anything else is not an upload of ours.
        if (backgroundKind(id) == KindUpload && isSafeEntryId(id))
            uploads.append(id);
    }
    return uploads;
}

// Worked out anew on each call, so the path follows the adaptor's current user id.
QString OvAIVideoManager::_folder() const
{
    return virtualBackgroundFilePath(QString::number(m_adaptor->userId.load()));
}

// Rebuilds a section's list from the tables, the cache and the user's folder. Section 0 runs
// clear, fixed backgrounds, uploads, add. Clear has type -2 and add has -1; the others count on
// from 0, so with five fixed backgrounds the second upload has type 5 + 1 = 6.
QList<AIItem> OvAIVideoManager::_entries(int section)
{
    QList<AIItem> entries;
    const QString chosen = selectedItem(section).fileId;
    if (section == 1 || section == 2 || section == 3) {
        // Beauty and filter entries stay listed but disabled while a digital human is on; its own
        // entries stay enabled so that it can be switched off again.
        const bool enabled = section == 3 || !isDigitalHumanAvailable();
        const QStringList ids = _sectionIds(section);
        for (int i = 0; i < ids.size(); ++i) {
            AIItem item;
            item.section = section;
            item.type = i;
            item.builtIn = true;
            item.level = section == 3 ? 0 : _level(section, ids.at(i));
            item.selected = ids.at(i) == chosen;
            item.enabled = enabled;
            item.fileId = ids.at(i);
            item.title = _title(ids.at(i));
            entries.append(item);
        }
        return entries;
    }
    if (section != 0)
        return entries;

    AIItem clear;
    clear.type = -2;
    clear.builtIn = true;
    clear.fileId = QStringLiteral("clear");
    // Without the permission only clear is offered, shown as selected whatever id the cache holds.
    // The stored choice is kept for when the permission comes back.
    if (!_canUseVirtualBg) {
        clear.selected = true;
        entries.append(clear);
        return entries;
    }
    clear.selected = chosen.isEmpty() || chosen == clear.fileId;
    entries.append(clear);
    // With server backgrounds the fixed list follows the files present in the folder, so it
    // changes as downloads arrive. This also shifts the types of the uploads, which are counted on
    // from its size.
    if (!_useBuiltInBackgrounds) {
        _fixedBackgrounds = QStringList(QStringLiteral("blur"));
        for (const QString &name : _serverFiles()) {
            // The part before the first dot: "vbr_03.jpg" gives "vbr_03".
            const QString id = name.section(QLatin1Char('.'), 0, 0);
            if (isSafeEntryId(id))
                _fixedBackgrounds.append(id);
        }
    }
    const bool digitalHuman = isDigitalHumanAvailable();
    for (int i = 0; i < _fixedBackgrounds.size(); ++i) {
        AIItem item;
        item.type = i;
        item.fileId = _fixedBackgrounds.at(i);
        item.builtIn = !item.fileId.contains(QLatin1String("vbc_"));
        item.selected = item.fileId == chosen;
        // Blur cannot run beside a digital human, while a picture can serve as its background.
        item.enabled = !(item.fileId == QLatin1String("blur") && digitalHuman);
        entries.append(item);
    }
    const QStringList uploads = _uploads();
    for (int i = 0; i < uploads.size(); ++i) {
        AIItem item;
        item.type = _fixedBackgrounds.size() + i;
        item.fileId = uploads.at(i);
        item.selected = item.fileId == chosen;
        entries.append(item);
    }
    // The add entry goes away at nine uploads, or when setAddUploadBtnVisible has hidden it.
    if (uploads.size() < kUploadLimit && _addUploadVisible) {
        AIItem add;
        add.type = -1;
        add.builtIn = true;
        add.fileId = QStringLiteral("add");
        entries.append(add);
    }
    return entries;
}

void OvAIVideoManager::loadSection(int section)
{
    mustBeOnGuiThread("OvAIVideoManager::loadSection");
    _currentSection = section;
    // The list goes out before the check for a vanished background. A reset runs selectItem, which
    // calls loadSection again, so receivers can get two lists in a row; it stops there because a
    // stored "blur" needs no reset.
    emit onItemsChanged(_entries(section), section);
    if (section == 0)
        _resetToBlurWhenGone();
}

// Rebuilds the chosen item from the id in the cache. This is more than a read: an id in the old
// form is written back in the modern one. An unknown section gives an item without an id.
AIItem OvAIVideoManager::selectedItem(int section)
{
    AIItem item;
    item.section = section;
    const QString key = sectionKey(section);
    if (key.isEmpty())
        return item;
    OvCache *cache = OvCache::instance();
    // With nothing stored the choice is "clear", which is also the first id of sections 1 to 3.
    QString id = cache->getString(key);
    if (id.isEmpty())
        id = section == 0 ? QStringLiteral("clear") : _sectionIds(section).constFirst();
    // A stored "v3" becomes "vb_02" and is saved, so later reads find the modern id.
    const QString modern = modernBackgroundId(id);
    if (modern != id) {
        id = modern;
        cache->set(id, key);
    }
    item.fileId = id;
    item.selected = true;
    if (section != 0) {
        // An id the section no longer lists gets -1, which _isListed and loadSelectedData both
        // turn away.
        item.type = _sectionIds(section).indexOf(id);
        item.builtIn = true;
        if (section != 3) {
            item.level = _level(section, id);
            item.title = _title(id);
        }
        return item;
    }
    // A listed id takes its position; the rest are worked out from the id itself, as the tables
    // may not be loaded or the picture not downloaded yet. An unlisted "vbr_03" gives 3 + 1 = 4,
    // its place after blur when every server picture is present.
    const int listed = _fixedBackgrounds.indexOf(id);
    item.builtIn = listed >= 0;
    if (listed >= 0)
        item.type = listed;
    else if (id == QLatin1String("clear"))
        item.type = -2;
    else if (id.contains(QLatin1String("vbc_"))) {
        // An upload missing from the stored list gets -1, so selectItem refuses it.
        const int upload = _uploads().indexOf(id);
        item.type = upload < 0 ? -1 : _fixedBackgrounds.size() + upload;
    } else if (id.contains(QLatin1String("vbr_")))
        item.type = numberAfterLastUnderscore(id) + 1;
    else
        item.type = numberAfterLastUnderscore(id);
    return item;
}

// Checks that the id is the one found at the item's position, so an item from an outdated list, or
// a damaged record, is not applied in place of another. Type -1 stands for the add entry or an
// unlisted id and is refused at once.
bool OvAIVideoManager::_isListed(const AIItem &item)
{
    if (item.type == -1 || !isSafeEntryId(item.fileId))
        return false;
    QString expected;
    if (item.section == 0) {
        // Fixed backgrounds and negative types are matched without a position. Anything else must
        // be an upload: with five fixed backgrounds, type 6 is compared with upload 1. A position
        // out of range gives an empty text and so a refusal.
        if (item.type < 0 || _fixedBackgrounds.contains(item.fileId))
            expected = item.fileId;
        else
            expected = _uploads().value(item.type - _fixedBackgrounds.size());
    } else {
        expected = _sectionIds(item.section).value(item.type);
    }
    return !expected.isEmpty() && expected == item.fileId;
}

// Sections 0 and 3 have no style and level to send, so they do nothing here.
void OvAIVideoManager::_applyEffect(int section, int type, int level)
{
    if (section == 1)
        m_adaptor->setVideoBeautyEffect(RookSDK::OvBeautyStyle(type), level);
    else if (section == 2)
        m_adaptor->setVideoFilterEffect(RookSDK::OvFilterStyle(type), level);
}

void OvAIVideoManager::selectItem(const AIItem &item)
{
    mustBeOnGuiThread("OvAIVideoManager::selectItem");
    const char *name = "OvAIVideoManager::selectItem";
    logMessage("UI", 2, "%s-1 %d %d", name, item.section, item.type);
    if (!_isListed(item)) {
        logMessage("UI", 3, "AIVideo => item invalided %s", qUtf8Printable(item.fileId));
        return;
    }
    OvCache *cache = OvCache::instance();
    const QString key = sectionKey(item.section);
    // Types above 0 are pictures; blur (0) and clear (-2) need no file and are handled in the next
    // branch.
    if (item.section == 0 && item.type > 0) {
        logMessage("UI", 2, "%s-2 %d %d", name, item.section, item.type);
        // The picture is fetched before anything is stored, so when it cannot be provided the
        // previous choice stays both stored and applied.
        const QString path = _backgroundPicturePath(item);
        if (path.isEmpty()) {
            logMessage("UI", 3, "AIVideo => not found image %s", qUtf8Printable(item.fileId));
            return;
        }
        cache->set(item.fileId, key);
        // The address is kept beside the id so that _virtualBgNeedResetToBlurMode can later tell
        // whether the server still offers this picture at the same position. It is empty for
        // uploads and built-in pictures.
        cache->set(_selectedServerUrl(item.fileId), cacheKeySelectedRemoteVirtualBgUrl());
        // Must follow the write of the choice, which _saveLastChoices reads back from the cache.
        _saveLastChoices();
        m_adaptor->setVirtualBgMode(RookSDK::OvVirtualBgMode_Picture);
        m_adaptor->setVirtualBgImg(path);
        loadSection(0);
    } else if (item.section == 0) {
        // Blur is refused while a digital human is chosen; clear is still accepted.
        if (item.type == 0 && isDigitalHumanAvailable()) {
            logMessage("UI", 2, "%s-3 %d %d", name, item.section, item.type);
            return;
        }
        logMessage("UI", 2, "%s-4 %d %d", name, item.section, item.type);
        cache->set(item.fileId, key);
        _saveLastChoices();
        m_adaptor->setVirtualBgMode(item.type == 0 ? RookSDK::OvVirtualBgMode_Blur
                                                   : RookSDK::OvVirtualBgMode_Off);
        loadSection(0);
    } else if (item.section == 1 || item.section == 2) {
        // isDigitalHumanAvailable reads the stored digital-human choice, so _switchDigitalHuman
        // has to order its own calls to this method around storing that choice.
        if (isDigitalHumanAvailable()) {
            logMessage("UI", 2, "%s-5 %d %d", name, item.section, item.type);
            return;
        }
        logMessage("UI", 2, "%s-6 %d %d", name, item.section, item.type);
        cache->set(item.fileId, key);
        _saveLastChoices();
        _applyEffect(item.section, item.type, item.level);
        loadSection(item.section);
    } else {
        logMessage("UI", 2, "%s-7 %d %d", name, item.section, item.type);
        _switchDigitalHuman(item);
        // Switching may have selected entries of other sections, each of which made its section
        // current; loading 3 last makes it the current one again.
        loadSection(3);
    }
}

void OvAIVideoManager::setSelectionStored(bool stored)
{
    // While this is false _saveLastChoices records nothing, so the choices to go back to after a
    // digital human are not overwritten by the cleared ones.
    _selectionStored = stored;
}

// Applies a level to a beauty or filter entry; with store false it reaches the engine but is not
// remembered. The entry does not become the section's choice either way.
void OvAIVideoManager::setEffectLevel(const AIItem &item, bool store)
{
    if (item.section != 1 && item.section != 2)
        return;
    if (store) {
        // The level key carries the id: only ids of the section are keys of ours.
        if (!_sectionIds(item.section).contains(item.fileId)) {
            logMessage("UI", 3, "AIVideo => item invalided %s", qUtf8Printable(item.fileId));
            return;
        }
        OvCache::instance()->set(qint32(item.level),
                                 sectionKey(item.section) + QLatin1Char('_') + item.fileId);
        // Storing a level without a digital human turns recording on again after
        // _switchDigitalHuman turned it off; with one running it stays off.
        _selectionStored = !isDigitalHumanAvailable();
        _saveLastChoices();
    }
    _applyEffect(item.section, item.type, item.level);
}

// Needs both the adaptor's consent and a stored choice other than "clear". "clear" has type 0 and
// an unlisted id has -1, so neither counts.
bool OvAIVideoManager::isDigitalHumanAvailable()
{
    return m_adaptor->digitalHumanCanUse() && selectedItem(3).type > 0;
}

bool OvAIVideoManager::setAddUploadBtnVisible(bool visible)
{
    logMessage("UI", 2, "%s bVisible: %d ", "OvAIVideoManager::setAddUploadBtnVisible", int(visible));
    // Takes effect when section 0 is next built; the list already published is not refreshed here.
    _addUploadVisible = visible;
    return true;
}

// Applies the stored choice again after the permissions or tables have changed. Sections 0 to 2
// only send it to the engine, while section 3 runs the full switch, which also changes other
// sections.
void OvAIVideoManager::loadSelectedData(int section)
{
    const AIItem item = selectedItem(section);
    logMessage("UI", 2, "%s section = %d, type = %d, fileId = %s", "OvAIVideoManager::loadSelectedData",
               section, item.type, qUtf8Printable(item.fileId));
    if (section == 0) {
        // The account's permission and the meeting's are separate, and both must allow
        // backgrounds.
        if (!_canUseVirtualBg || !_meetingAllowsVirtualBg)
            return;
        // Only clear (-2) turns the background off; blur (0) and an upload missing from the list
        // (-1) both become blur.
        if (item.type < 1) {
            m_adaptor->setVirtualBgMode(item.type == -2 ? RookSDK::OvVirtualBgMode_Off
                                                        : RookSDK::OvVirtualBgMode_Blur);
            return;
        }
        const QString path = _backgroundPicturePath(item);
        // The mode changes only when there is a picture to show; otherwise the engine keeps its
        // present background.
        if (!path.isEmpty()) {
            m_adaptor->setVirtualBgMode(RookSDK::OvVirtualBgMode_Picture);
            m_adaptor->setVirtualBgImg(path);
        }
        return;
    }
    // An id the section does not list (type -1) applies nothing.
    if (item.type <= 0 || item.fileId.isEmpty())
        return;
    if (section == 1) {
        // Beauty effects add up: each one with a level above 0 is sent, not just the chosen one.
        // With "clear" chosen (type 0) the check above has already returned.
        for (const AIItem &beauty : _entries(1)) {
            if (beauty.level > 0)
                _applyEffect(1, beauty.type, beauty.level);
        }
    } else if (section == 2) {
        _applyEffect(2, item.type, item.level);
    } else if (section == 3 && _canUseDigitalHuman) {
        _switchDigitalHuman(item);
    }
}

// --- Digital human ---

void OvAIVideoManager::_switchDigitalHuman(const AIItem &item)
{
    const bool enable = item.type > 0;
    QString modelPath;
    if (enable) {
        // "man" has type 1 and takes path 0, as "clear" has no model. A missing path gives an
        // empty text.
        modelPath = digitalHumanModelPath().value(item.type - 1);
        // The other effects pause while the digital human runs; their last choices stay recorded.
        _selectionStored = false;
        // These selections come before the digital human's id is stored. Once it is stored,
        // isDigitalHumanAvailable can be true and selectItem would refuse the beauty and filter
        // entries, leaving those effects running. The first entry of each list is "clear".
        if (selectedItem(0).fileId == QLatin1String("blur"))
            selectItem(_entries(0).constFirst());
        selectItem(_entries(1).constFirst());
        selectItem(_entries(2).constFirst());
    }
    QString backgroundPath;
    if (enable) {
        const AIItem background = selectedItem(0);
        const BackgroundKind kind = backgroundKind(background.fileId);
        // A picture background is handed on for the digital human to stand in front of; with clear
        // the path stays empty.
        if (kind == KindServer || kind == KindBuiltIn || kind == KindUpload)
            backgroundPath = _backgroundPicturePath(background);
    }
    // Has to come after the clearing above and before the restoring below: with "clear" stored
    // here, selectItem accepts blur, beauty and filters again.
    OvCache::instance()->set(item.fileId, cacheKeyVideoDigitalHuman());
    DigitalHumanOptions options;
    options.enable = enable ? 1 : 0;
    options.modelPath = modelPath;
    options.backgroundPath = backgroundPath;
    m_adaptor->setDigitalHumanOptions(options);
    if (!enable)
        _restoreLastChoices();
    emit onDigitalHumaStateChanged(enable);
}

// Selects again what _saveLastChoices recorded. Going through selectItem drops records that no
// longer match the tables. Of the backgrounds only blur is brought back, as it is the only one
// _switchDigitalHuman takes away.
void OvAIVideoManager::_restoreLastChoices()
{
    OvCache *cache = OvCache::instance();
    const QVariantMap background = parseJson(cache->getString(cacheKeyLastVideoVirtualBg())).toMap();
    if (background.value(QStringLiteral("fileId")).toString() == QLatin1String("blur")) {
        AIItem blur;
        blur.fileId = QStringLiteral("blur");
        blur.type = background.value(QStringLiteral("type")).toInt();
        selectItem(blur);
    }

    AIItem chosenBeauty;
    bool beautyChosen = false;
    for (const QVariant &text : parseJson(cache->getString(cacheKeyLastVideoBeauty())).toList()) {
        // Each element of the list is itself a JSON text, as beautyText makes it, so it is parsed
        // a second time.
        const QVariantMap record = parseJson(text.toString()).toMap();
        AIItem beauty;
        beauty.section = 1;
        beauty.fileId = record.value(QStringLiteral("fileId")).toString();
        beauty.type = record.value(QStringLiteral("type"), -1).toInt();
        beauty.level = record.value(QStringLiteral("level")).toInt();
        beauty.selected = record.value(QStringLiteral("selected")).toBool();
        if (beauty.level > 0)
            _applyEffect(1, beauty.type, beauty.level);
        if (beauty.selected) {
            chosenBeauty = beauty;
            beautyChosen = true;
        }
    }
    // Selected once after the loop, when every level has been sent, so the section is stored and
    // published one time rather than for each record.
    if (beautyChosen)
        selectItem(chosenBeauty);

    const QVariantMap filter = parseJson(cache->getString(cacheKeyLastVideoFilter())).toMap();
    if (filter.contains(QStringLiteral("fileId"))) {
        AIItem item;
        item.section = 2;
        item.fileId = filter.value(QStringLiteral("fileId")).toString();
        // A record without a type becomes -1, which selectItem refuses.
        item.type = filter.value(QStringLiteral("type"), -1).toInt();
        item.level = filter.value(QStringLiteral("level")).toInt();
        selectItem(item);
    }
}

// Records the choices of sections 0 to 2 for _restoreLastChoices. They are read back from the
// cache, so callers must store a new choice first.
void OvAIVideoManager::_saveLastChoices()
{
    if (!_selectionStored)
        return;
    OvCache *cache = OvCache::instance();
    const AIItem background = selectedItem(0);
    // A choice that is not listed at the moment leaves the earlier record in place.
    if (_isListed(background)) {
        cache->set(jsonText(QVariantMap{{QStringLiteral("fileId"), background.fileId},
                                        {QStringLiteral("type"), background.type}}),
                   cacheKeyLastVideoVirtualBg());
    }

    const auto beautyText = [](const AIItem &item) {
        return jsonText(QVariantMap{{QStringLiteral("fileId"), item.fileId},
                                    {QStringLiteral("level"), item.level},
                                    {QStringLiteral("selected"), item.selected},
                                    {QStringLiteral("type"), item.type}});
    };
    QList<AIItem> beauties = _entries(1);
    // The first entry is "clear", which has no place among the active effects.
    if (!beauties.isEmpty())
        beauties.removeFirst();
    const AIItem chosenBeauty = selectedItem(1);
    QVariantList records;
    // "clear" is recorded alone. Otherwise every beauty goes in with its level, as several can be
    // active together: with Smooth chosen, the records are Smooth, Whiten and Blush, and only
    // Smooth is marked selected.
    if (chosenBeauty.fileId == QLatin1String("clear")) {
        if (_isListed(chosenBeauty))
            records.append(beautyText(chosenBeauty));
    } else {
        for (const AIItem &beauty : qAsConst(beauties)) {
            if (_isListed(beauty))
                records.append(beautyText(beauty));
        }
    }
    cache->set(jsonText(records), cacheKeyLastVideoBeauty());

    const AIItem filter = selectedItem(2);
    if (_isListed(filter)) {
        cache->set(jsonText(QVariantMap{{QStringLiteral("fileId"), filter.fileId},
                                        {QStringLiteral("level"), filter.level},
                                        {QStringLiteral("type"), filter.type}}),
                   cacheKeyLastVideoFilter());
    }
}

// --- Permissions and tables ---

void OvAIVideoManager::_reloadTables()
{
    // A bundle that is missing or does not parse leaves empty tables and blur alone.
    bool opened = false;
    const QVariantMap effects = readJsonResource(QStringLiteral(":/raw/ai_video.json"), opened);
    _iconTable = effects.value(QStringLiteral("icons")).toMap();
    _titleTable = effects.value(QStringLiteral("names")).toMap();
    // Blur must come first: type 0 is taken as blur throughout.
    _fixedBackgrounds = QStringList(QStringLiteral("blur"));
    const QVariantMap backgrounds = readJsonResource(QStringLiteral(":/raw/vbs.json"), opened);
    // QVariantMap iterates in key order, so the positions after blur come out the same at every
    // reload.
    for (auto it = backgrounds.constBegin(); it != backgrounds.constEnd(); ++it) {
        if (isSafeEntryId(it.key()))
            _fixedBackgrounds.append(it.key());
    }
}

void OvAIVideoManager::onCanUseVideoVirtualBackground(bool canUse)
{
    mustBeOnGuiThread("OvAIVideoManager::onCanUseVideoVirtualBackground");
    // The first answer is handled even when it equals the initial value, since the tables have not
    // been loaded until then; later repeats are skipped. The flag and tables must be set before
    // the calls below, which read them.
    if (canUse != _canUseVirtualBg || !_permissionKnown) {
        _canUseVirtualBg = canUse;
        _permissionKnown = true;
        _reloadTables();
        loadSelectedData(0);
        loadSelectedData(1);
        loadSelectedData(2);
        loadSection(_currentSection);
    }
    // Sent explicitly, because loadSelectedData(0) returns without telling the engine anything
    // when the permission is missing.
    if (!canUse)
        m_adaptor->setVirtualBgMode(RookSDK::OvVirtualBgMode_Off);
}

void OvAIVideoManager::onMeetingDisableVirtualBackground(bool disable)
{
    mustBeOnGuiThread("OvAIVideoManager::onMeetingDisableVirtualBackground");
    // Kept apart from the account's permission: a meeting's ban turns the engine's background off
    // but leaves the stored choice, which is applied again once the ban is lifted.
    _meetingAllowsVirtualBg = !disable;
    if (disable) {
        m_adaptor->setVirtualBgMode(RookSDK::OvVirtualBgMode_Off);
        return;
    }
    if (!_canUseVirtualBg)
        return;
    _reloadTables();
    loadSelectedData(0);
    loadSelectedData(1);
    loadSelectedData(2);
    loadSection(_currentSection);
}

void OvAIVideoManager::_switchOffDigitalHuman()
{
    // Default options carry enable 0. The stored choice is untouched, unlike in
    // _switchDigitalHuman, so the digital human can return with the permission.
    m_adaptor->setDigitalHumanOptions(DigitalHumanOptions());
}

void OvAIVideoManager::onCanUseDigitalHuman(bool canUse)
{
    mustBeOnGuiThread("OvAIVideoManager::onCanUseDigitalHuman");
    // Set before loadSelectedData(3), which does nothing for section 3 without it.
    _canUseDigitalHuman = canUse;
    if (!canUse) {
        _switchOffDigitalHuman();
        return;
    }
    loadSelectedData(3);
    // Set after loadSelectedData, because switching on a digital human selects beauty and filter
    // entries and so changes the current section.
    _currentSection = 3;
    emit onItemsChanged(_entries(3), 3);
}

// Every login result resets, whatever its state or code: effects of the previous session are
// switched off and both permissions count as refused until the engine reports them again. The
// choices in the cache stay.
void OvAIVideoManager::onLoginResult(RookSDK::OvLoginState, int, const RookSDK::OvAccountInfo &)
{
    // With all three tables empty nothing has been loaded yet, so there is nothing to switch off.
    if (!_iconTable.isEmpty() || !_titleTable.isEmpty() || !_fixedBackgrounds.isEmpty()) {
        _iconTable.clear();
        _titleTable.clear();
        _fixedBackgrounds = QStringList(QStringLiteral("blur"));
        m_adaptor->setVirtualBgMode(RookSDK::OvVirtualBgMode_Off);
        m_adaptor->setVideoBeautyEffect(RookSDK::OvBeautyStyle_None, 0);
        m_adaptor->setVideoFilterEffect(RookSDK::OvFilterStyle_None, 0);
        _switchOffDigitalHuman();
    }
    _canUseDigitalHuman = false;
    _canUseVirtualBg = false;
}

// --- Background files ---

QStringList OvAIVideoManager::_serverFiles() const
{
    // The pattern also matches names such as "vbr_03_thumbnail.jpg", which would be listed as
    // backgrounds and upset the count in _isRemoteVirtualBgsExists.
    QStringList files = listFilesInDir(_folder(), QStringLiteral("vbr_*.jpg"));
    files.erase(
        std::remove_if(files.begin(), files.end(),
                       [](const QString &name) { return name.contains(QLatin1String("thumbnail.jpg")); }),
        files.end());
    return files;
}

// Compares only the number of pictures with the number of addresses; whether they belong together
// is for the caller to know. It serves both to skip a needless download and to notice that the
// last one has arrived.
bool OvAIVideoManager::_isRemoteVirtualBgsExists()
{
    const bool present = _serverFiles().size() == _serverUrls.size();
    logMessage("UI", 2, "[CustomVirtualBg] %s, %d", "OvAIVideoManager::_isRemoteVirtualBgsExists",
               int(present));
    return present;
}

void OvAIVideoManager::_deleteLocalVirtualBgs(int kind)
{
    const char *name = "OvAIVideoManager::_deleteLocalVirtualBgs";
    QString prefix;
    if (kind == KindServer)
        prefix = QStringLiteral("vbr_");
    else if (kind == KindBuiltIn)
        prefix = QStringLiteral("vb_");
    else if (kind == KindUpload)
        prefix = QStringLiteral("vbc_");
    else if (kind == KindNone || kind == KindBlur) {
        logMessage("UI", 2, "[CustomVirtualBg] %s, invalid type = %d", name, kind);
        return;
    } else {
        logMessage("UI", 2, "[CustomVirtualBg] %s, name filters is empty", name);
        return;
    }
    const QString folder = _folder();
    // The wildcard takes in the thumbnails too. The underscore in each prefix keeps the kinds
    // apart: "vb_*" does not match "vbr_01.jpg".
    for (const QString &file : listFilesInDir(folder, prefix + QStringLiteral("*.jpg")))
        QFile::remove(folder + QLatin1Char('/') + file);
    logMessage("UI", 2, "[CustomVirtualBg] %s, successfully deleted", name);
}

// Gives the path of a background's full picture, or an empty text when there is none. For a
// built-in background it also writes the file, so a call has an effect on the folder.
QString OvAIVideoManager::_backgroundPicturePath(const AIItem &item)
{
    if (item.section != 0 || !isSafeEntryId(item.fileId))
        return QString();
    const QString path = _folder() + QLatin1Char('/') + item.fileId + QStringLiteral(".jpg");
    // Server pictures and uploads are already in the folder; their path is returned without
    // checking that the file exists.
    if (path.contains(QLatin1String("vbc_")) || path.contains(QLatin1String("vbr_")))
        return path;
    // A built-in picture is copied afresh each time; the copy stays writable so that the next one replaces
    // it.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // QFile::copy does not overwrite, so the old copy has to go first. It is made writable before
    // that, because some systems refuse to remove a read-only file.
    if (QFile::exists(path)) {
        QFile::setPermissions(path, ownerOnly);
        QFile::remove(path);
    }
    // "vb_03" is copied from ":/res/aiicons/vb_03_hd.jpg".
    if (!QFile::copy(QLatin1String(kIconFolder) + item.fileId + QStringLiteral("_hd.jpg"), path)) {
        logMessage("UI", 3, "AIVideo => cannot copy the built-in picture %s", qUtf8Printable(item.fileId));
        return QString();
    }
    // A file copied out of Qt's resources starts out read-only.
    QFile::setPermissions(path, ownerOnly);
    return path;
}

QString OvAIVideoManager::_selectedServerUrl(const QString &id) const
{
    // The file's own number is the address's position: the fixed list skips pictures that failed to download.
    return backgroundKind(id) == KindServer ? _serverUrls.value(serverBackgroundIndex(id)) : QString();
}

// Only server and built-in backgrounds can be withdrawn by a new configuration; blur, clear and
// uploads do not depend on it.
bool OvAIVideoManager::_virtualBgNeedResetToBlurMode()
{
    const QString id = selectedItem(0).fileId;
    bool reset = false;
    switch (backgroundKind(id)) {
    case KindServer: {
        // The picture is gone when its address is no longer offered, or no longer at the file's position
        // (the files were downloaded again in the new order).
        const QString url = OvCache::instance()->getString(cacheKeySelectedRemoteVirtualBgUrl());
        // With "vbr_02" chosen and its address now first in the list, the index is 0 and not 2, so
        // the file of that name shows another picture and the choice is reset.
        reset = !_serverUrls.contains(url) || _serverUrls.indexOf(url) != serverBackgroundIndex(id);
        break;
    }
    case KindBuiltIn:
        reset = !_useBuiltInBackgrounds;
        break;
    default:
        break;
    }
    logMessage("UI", 2, "[CustomVirtualBg] %s, %d", "OvAIVideoManager::_virtualBgNeedResetToBlurMode",
               int(reset));
    return reset;
}

void OvAIVideoManager::_resetToBlurWhenGone()
{
    if (!_virtualBgNeedResetToBlurMode())
        return;
    const QList<AIItem> entries = _entries(0);
    // Entry 0 is clear and blur follows it. Without the permission the list holds clear alone, and
    // the stored choice is left as it is.
    if (entries.size() >= 2)
        selectItem(entries.at(1));
}

// Saves a chosen picture in the user's folder under a new number and adds its id to the stored
// list. Each failure reports one reason and leaves that list unchanged. The new upload is listed
// but not selected.
bool OvAIVideoManager::addCustomBackground(QWidget *parent)
{
    mustBeOnGuiThread("OvAIVideoManager::addCustomBackground");
    QStringList uploads = _uploads();
    if (uploads.size() > kUploadLimit - 1) {
        emit onAddItemFail(LimitReached);
        return false;
    }
    const QString source = IFileChooser::instance()->chooseFile(parent, QStringLiteral("Open Image"),
                                                                userFolder(QStandardPaths::PicturesLocation),
                                                                tr("Images (*.png *.jpg *.jpeg)"));
    if (source.isEmpty()) {
        emit onAddItemFail(Canceled);
        return false;
    }
    // Opened only to learn whether the file can be read and how large it is; loadImageFile reads
    // it by its path.
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        emit onAddItemFail(FileUnreadable);
        return false;
    }
    if (file.size() > kUploadByteLimit) {
        emit onAddItemFail(FileTooLarge);
        return false;
    }
    int width = 0;
    int height = 0;
    QByteArray pixels;
    // A file that cannot be decoded is reported as too small as well.
    if (!loadImageFile(source, width, height, pixels) || width < kUploadMinimumSide ||
        height < kUploadMinimumSide || pixels.isEmpty()) {
        emit onAddItemFail(ImageTooSmall);
        return false;
    }
    const QString folder = _folder();
    // Files and stored ids both count, so a leftover file missing from the list is not
    // overwritten: with "vbc_04.jpg" on disk and "vbc_02" in the list, the new id is "vbc_05".
    const QString id =
        customBackgroundId(nextCustomNumber(listFilesInDir(folder, QStringLiteral("vbc_*.jpg")) + uploads));
    // Written as JPEG whatever the source format, since paths elsewhere are built with ".jpg". The
    // file comes before the list entry, so a failed save leaves no id without a picture.
    if (!saveImageFile(folder + QLatin1Char('/') + id + QStringLiteral(".jpg"), "image/jpeg", width, height,
                       pixels)) {
        emit onAddItemFail(FileUnreadable);
        return false;
    }
    uploads.append(id);
    QVector<QByteArray> stored;
    for (const QString &upload : qAsConst(uploads))
        stored.append(upload.toUtf8());
    OvCache::instance()->set(stored, cacheKeyVideovirtualbglist());
    loadSection(0);
    return true;
}

void OvAIVideoManager::removeItem(const AIItem &item)
{
    mustBeOnGuiThread("OvAIVideoManager::removeItem");
    if (item.section != 0 || item.builtIn)
        return;
    QStringList uploads = _uploads();
    // Files are removed only for an id that is in the stored list.
    if (!uploads.contains(item.fileId))
        return;
    const QString picture = _backgroundPicturePath(item);
    QFile::remove(picture);
    // Asked for while the id is still stored, as getIconPath finds an upload's icon through that
    // list.
    QFile::remove(getIconPath(item));
    QFile::remove(picture + QStringLiteral("_tmp"));
    uploads.removeAll(item.fileId);
    QVector<QByteArray> stored;
    for (const QString &upload : qAsConst(uploads))
        stored.append(upload.toUtf8());
    OvCache::instance()->set(stored, cacheKeyVideovirtualbglist());
    const QList<AIItem> entries = _entries(0);
    // The choice is stored apart from the list, so it can still name the removed upload; clear
    // then takes its place. selectItem publishes the list itself, so the signal is needed only in
    // the other case.
    if (selectedItem(0).fileId == item.fileId)
        selectItem(entries.constFirst());
    else
        emit onItemsChanged(entries, 0);
}

void OvAIVideoManager::onClientConfigCallback(const RookSDK::OvClientConfigResult &result)
{
    const char *name = "OvAIVideoManager::onClientConfigCallback";
    const bool initValue = result.uiCustomization.initValue;
    logMessage("UI", 2, "[CustomVirtualBg] %s, error = %d,  displayName = %s, initValue = %d", name,
               result.code, qUtf8Printable(m_adaptor->displayName.get()), int(initValue));
    // A failed request keeps the earlier configuration and its pictures.
    if (result.code != 0)
        return;
    const QStringList urls = RookSdkConvert::toStringList(result.uiCustomization.virtualBackgroundUrls);
    // Both members are set before any branch, because loadSection and _isRemoteVirtualBgsExists
    // read them.
    _useBuiltInBackgrounds = initValue;
    _serverUrls = urls;
    if (initValue) {
        _reloadTables();
        loadSection(0);
        logMessage("UI", 2, "[CustomVirtualBg] %s, revert to default configuration", name);
        return;
    }
    QStringList stored;
    for (const QByteArray &url : OvCache::instance()->getVector(cacheKeyRemoteVirtualBgUrls()))
        stored.append(utf8(url));
    // The stored addresses are written only once a whole set has arrived. If they equal the new
    // ones, order included, and the file count fits, the pictures on disk can be used as they are.
    if (stored == urls && _isRemoteVirtualBgsExists()) {
        loadSection(0);
        logMessage("UI", 2, "[CustomVirtualBg] %s, the remote configuration has not changed", name);
        return;
    }
    // All server pictures go, even those still offered: a file's number is its address's position,
    // so a changed list would pair old files with the wrong addresses.
    _deleteLocalVirtualBgs(KindServer);
    // No download will follow to publish the list, so it is done here. Otherwise onDownloadResult
    // does it when the set is complete.
    if (urls.isEmpty()) {
        loadSection(0);
        return;
    }
    const QString folder = _folder();
    for (const QString &url : urls)
        m_adaptor->downloadFile(url, folder);
}

void OvAIVideoManager::onDownloadResult(const RookSDK::OvDownloadStatusInfo &result)
{
    const char *name = "OvAIVideoManager::onDownloadResult";
    const QString url = RookSdkConvert::fromUtf8(result.url);
    // The other downloads of the client arrive here too.
    const int index = _serverUrls.indexOf(url);
    if (index < 0)
        return;
    // Only status 2 is taken as finished. After any other the file count stays short, so the next
    // result with the same addresses starts the downloads again.
    if (result.status != 2) {
        logMessage("UI", 3, "[CustomVirtualBg] %s, download failed, status = %d, url = %s", name,
                   result.status, qUtf8Printable(RookSdkConvert::redactedUrl(url)));
        return;
    }
    const QString folder = _folder();
    const QString downloaded = RookSdkConvert::fromUtf8(result.filePath);
    // The address at position 2 becomes "vbr_02.jpg", whatever order the downloads finish in.
    const QString target = folder + QLatin1Char('/') + serverBackgroundId(index) + QStringLiteral(".jpg");
    // Only a file the engine wrote into the user's folder is taken: a path elsewhere is not ours to move.
    if (QFileInfo(downloaded).absoluteDir() != QDir(folder)) {
        logMessage("UI", 3, "[CustomVirtualBg] %s, not in the folder, oldName = %s", name,
                   qUtf8Printable(downloaded));
        return;
    }
    // One step from the download to the picture's name, replacing the older picture: a download written
    // at that name already is kept as it is.
    if (QFileInfo(downloaded).absoluteFilePath() != QFileInfo(target).absoluteFilePath() &&
        std::rename(QFile::encodeName(downloaded).constData(), QFile::encodeName(target).constData()) != 0) {
        logMessage("UI", 3, "[CustomVirtualBg] %s, rename failed, oldName = %s, newName = %s", name,
                   qUtf8Printable(downloaded), qUtf8Printable(target));
        return;
    }
    // Waits until there are as many pictures as addresses, so the list is published for the whole
    // set and not after each file.
    if (!_isRemoteVirtualBgsExists())
        return;
    QVector<QByteArray> stored;
    for (const QString &serverUrl : qAsConst(_serverUrls))
        stored.append(serverUrl.toUtf8());
    // Marks the set as complete for the comparison in onClientConfigCallback; written earlier, it
    // would vouch for pictures that had not arrived.
    OvCache::instance()->set(stored, cacheKeyRemoteVirtualBgUrls());
    loadSection(0);
}

// --- Icons ---

QString OvAIVideoManager::getIconPath(const AIItem &item)
{
    logMessage("UI", 2, "%s item.section %d id: %d fileId: %s", "OvAIVideoManager::getIconPath", item.section,
               item.type, qUtf8Printable(item.fileId));
    // Picks a base name by section first, then turns it into a path in the resources or the user's
    // folder.
    QString icon;
    if (item.section == 3)
        icon = digitalHumanIcons().value(item.type);
    else if (item.section == 1 || item.section == 2)
        icon = _iconTable.value(item.fileId).toMap().value(QStringLiteral("file")).toString();
    else if (item.section == 0) {
        // The type is a position in the fixed list, and uploads continue after its end, as
        // _entries numbers them.
        if (item.type >= 0 && item.type < _fixedBackgrounds.size())
            icon = _fixedBackgrounds.at(item.type);
        else if (item.fileId.contains(QLatin1String("vbc_")))
            icon = _uploads().value(item.type - _fixedBackgrounds.size());
    }
    const bool safe = isSafeEntryId(item.fileId);
    // Server pictures and uploads serve as their own icons from the user's folder, so the id
    // becomes part of the path and is checked first.
    if (icon.contains(QLatin1String("vbc_")) || icon.contains(QLatin1String("vbr_")))
        return safe ? _folder() + QLatin1Char('/') + item.fileId + QStringLiteral(".jpg") : QString();
    if (!icon.isEmpty() && isSafeEntryId(icon)) {
        QString name = icon;
        if (item.section == 1 && item.selected)
            name += QStringLiteral("_s");
        // Built from the plain icon name, so a disabled entry gets "_d" in place of "_s" and not
        // after it.
        if (!item.enabled)
            name = icon + QStringLiteral("_d");
        QStringList candidates{name + QStringLiteral(".png"), name + QStringLiteral(".jpg")};
        if (name.contains(QLatin1String("beauty_")))
            candidates.append(name + QStringLiteral(".svg"));
        // The first existing file wins, in the order png, jpg and, for beauty icons, svg.
        for (const QString &candidate : qAsConst(candidates)) {
            const QString path = QLatin1String(kIconFolder) + candidate;
            if (QFile::exists(path))
                return path;
        }
    }
    // The last resort for a background is a file in the user's folder named by the bare id,
    // without an extension.
    if (item.section == 0 && safe) {
        const QString path = _folder() + QLatin1Char('/') + item.fileId;
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

// Compiled here, where the engine's records are complete.
#include "moc_ovaivideomanager.cpp"
