#pragma once

#include <QString>

// The sections and entries of the content tool menu, answered by the window that shows it. GUI thread
// only.
class ContentToolMenuDelegate
{
public:
    virtual ~ContentToolMenuDelegate() = default;

    virtual int contentToolMenuSectionNumber() = 0;
    virtual QString contentToolMenuSectionTitle(int section) = 0;
    virtual int contentToolMenuIndexNumberOfSection(int section) = 0;
    virtual QString contentToolMenuIndexTitleOfSection(int section, int index) = 0;
    virtual int contentToolMenuLineOfSection(int section) = 0;
    virtual void contentToolMenuIndexPathClicked(int section, int index) = 0;
    virtual bool contentToolMenuAnnotationState() = 0;
};
