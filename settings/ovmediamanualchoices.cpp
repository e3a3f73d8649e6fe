/*
 * Holds the table behind the seven lists of the advanced media page and reads the stored choices
 * back as pairs of option number and value. storedManualMediaChoices walks the table in order, and
 * signInManualMediaChoices builds on its result. The page uses a row's position as the number of
 * its box, so the order of the rows matters as much as their content.
 */
#include "ovmediamanualchoices.h"

#include <cachekeys.h>
#include <ovcache.h>

#include <QCoreApplication>

namespace {
const char *const autoText = QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "自动");
const char *const closeText = QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "关闭");

} // namespace

const QVector<OvManualChoiceList> &manualChoiceLists()
{
    // The first entry of each row is its default: a missing index reads as 0, a missing value as
    // the first entry's type, and restoring picks entry 0. For comboBox_AudioManual_useOsHandle
    // that is value 2, not 0. Moving an entry also changes what an already stored index shows.
    static const QVector<OvManualChoiceList> lists{
        {"comboBox_AudioManual_useOsHandle",
         0,
         cacheKeyUseOsHandle,
         cacheKeyUseOsHandleData,
         true,
         true,
         OvManualNoHint,
         {{closeText, 2, true}, {autoText, 1, true}}},
        {"comboBox_AudioManual_cleanReplyVoice",
         1,
         cacheKeyCleanReplyVoice,
         cacheKeyCleanReplyVoiceData,
         true,
         true,
         OvManualNoHint,
         {{autoText, 0, true},
          {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "增强"), 6, true},
          {closeText, 2, true}}},
        {"comboBox_AudioManual_backgroundNoise",
         2,
         cacheKeyBackNoise,
         cacheKeyBackNoiseData,
         true,
         true,
         OvManualNoHint,
         {{autoText, 0, true},
          {closeText, 2, true},
          {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "低"), 3, true},
          {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "中(有键盘声，旁边说话声干扰时使用)"), 4, true},
          {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "高(适合更嘈杂环境)"), 5, true}}},
        {"comboBox_VideoManual_encodeSpeed",
         5,
         cacheKeyEncodeSpeed,
         cacheKeyEncodeSpeedData,
         false,
         true,
         OvManualNoHint,
         {{autoText, 0, true}, {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "禁用（软编码）"), 7, true}}},
        {"comboBox_VideoManual_decodeSpeed",
         6,
         cacheKeyDecodeSpeed,
         cacheKeyDecodeSpeedData,
         false,
         true,
         OvManualNoHint,
         {{autoText, 0, true}, {QT_TRANSLATE_NOOP("OvMediaManualSettingPage", "禁用（软解码）"), 7, true}}},
        {"comboBox_VideoManual_capture",
         7,
         cacheKeyCpature,
         cacheKeyCpatureData,
         false,
         false,
         OvManualCaptureHint,
         {{autoText, 0, true}, {"DirectShow", 11, false}, {"MediaFundation", 12, false}}},
        {"comboBox_VideoManual_render",
         8,
         cacheKeyRender,
         cacheKeyRenderData,
         false,
         false,
         OvManualRenderHint,
         {{autoText, 0, true},
          {"Direct3D11", 9, false},
          {"Direct3D9", 13, false},
          {"Windows GDI", 14, false},
          {"OpenGL", 15, false}}},
    };
    return lists;
}

QVector<OvManualMediaChoice> storedManualMediaChoices()
{
    OvCache *cache = OvCache::instance();
    QVector<OvManualMediaChoice> choices;
    for (const OvManualChoiceList &list : manualChoiceLists()) {
        // Leaves out capture and render, whose stored values are not sent from here.
        if (!list.toEngine)
            continue;
        choices.append({list.item, cache->getInt32(list.dataKey(), list.choices.first().type)});
        // Voice enhancement has a check box and no row, so its pair is slipped in after item 2.
        // With an empty cache the result is (0,2), (1,0), (2,0), (4,0), (5,0), (6,0).
        if (list.item == 2)
            choices.append({voiceEnhancementItem, cache->getBool(cacheKeyEnhanceVoice(), false) ? 1 : 0});
    }
    return choices;
}

QVector<OvManualMediaChoice> signInManualMediaChoices()
{
    QVector<OvManualMediaChoice> choices = storedManualMediaChoices();
    // Off is 2 here, not 0 as for voice enhancement; unset counts as off, giving (3,2).
    choices.append(
        {autoMicVolumeItem, OvCache::instance()->getBool(cacheKeyAutoAdjustMicEnergy(), false) ? 1 : 2});
    return choices;
}
