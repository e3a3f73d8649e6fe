/*
 * Picks the one word of a link that can trigger a native action, its scheme or a tamaro link's
 * host, and looks it up among the registered words.
 */
#include "ovweblinkfilter.h"

#include <QUrl>

OvLinkFilterDecision decideLinkFilter(const QUrl &url, const QStringList &words, bool registerTamaro)
{
    OvLinkFilterDecision decision;
    if (words.isEmpty())
        return decision;
    decision.result = OvLinkFilterDecision::LetThrough;
    const QString scheme = url.scheme();
    const bool tamaroAsWeb = registerTamaro && scheme == QLatin1String("tamaro");
    QString word;
    if (tamaroAsWeb)
        word = url.host(QUrl::FullyDecoded);
    else if (!scheme.isEmpty() && scheme != QLatin1String("https") && scheme != QLatin1String("http") &&
             scheme != QLatin1String("file"))
        word = scheme;
    // QUrl lower-cases schemes and hosts; the registered words are compared as they were given.
    if (!word.isEmpty() && words.contains(word)) {
        decision.result = OvLinkFilterDecision::Intercepted;
        decision.word = word;
    }
    return decision;
}
