#pragma once

#include <QString>
#include <QStringList>

class QUrl;

// How a view treats one navigation, decided from the link's scheme alone: a word that only appears in a
// web address (its path or query) never triggers a native action.
struct OvLinkFilterDecision
{
    enum Result {
        NoWordsRegistered = -1, // the engine decides (accept)
        Intercepted = 0,        // reported as callScheme(url, word), not loaded
        LetThrough = 1,
    };
    Result result = NoWordsRegistered;
    QString word; // the matched word when intercepted
};

// Web, file and scheme-less addresses pass; a link of another scheme is intercepted when that scheme is
// a registered word. With registerTamaro a "tamaro" link is intercepted when its host is a registered
// word ("tamaro://ameral-open?..."). Matching is exact and case-sensitive.
OvLinkFilterDecision decideLinkFilter(const QUrl &url, const QStringList &words, bool registerTamaro);
