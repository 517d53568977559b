/*
 * Provides the common ground of the view controllers: dates, line metrics, access to the
 * documents, scroll sizes, and key events passed on to the key handler. The constructor registers
 * the controller with the shared font handler and the destructor withdraws it. The calendar and
 * list documents belong to SharedViewObjects, which must exist before createDocuments can build
 * them.
 */
#include "views/ViewBase.h"

#include "foundation/MessageBoxes.h"
#include "foundation/UsrError.h"
#include "foundation/textstore/StringMgr.h"
#include "navigation/QorQuickInfo.h"
#include "navigation/SearchPresets.h"
#include "render/DocCal.h"
#include "render/DocList.h"
#include "render/PrintDC.h"
#include "settings/CfgVars.h"
#include "settings/DisplayFont.h"
#include "settings/ProgNameTexts.h"
#include "views/FontHandler.h"
#include "views/SharedViewObjects.h"
#include "views/UsrErrorReport.h"
#include "views/ViewGlobals.h"

#include <string>

ViewBase::ViewBase(FwViewIfc& i_viewIfc)
    : viewPrint(*this),
      keyHdlr(*this, i_viewIfc),
      navigation(*this, i_viewIfc),
      currentDate(todayDate),
      markedDate(todayDate),
      lastShownDate(todayDate),
      paintToday(todayDate)
{
    viewIfcForControllers = &i_viewIfc;
    currentDoc = nullptr;
    currentCalViewController = nullptr;

    // These three take the date returned here, while lastShownDate keeps the todayDate read in the
    // initialiser list.
    paintToday = currentDate = markedDate = refreshTodayDate();
    printScaleFactor = 1.0f;
    printScaleFactorY = 1.0f;

    // The handler has one owner at a time, and the controller built last takes it over.
    if (sharedFontHandler != nullptr) {
        sharedFontHandler->setOwner(this);
        viewPrint.setFontHandler(sharedFontHandler);
    }
    firstRowIndex = CfgVars::rowTodayListView;
    scratchEvent = emptyEvent;
    ownedQuickInfo = std::make_unique<QorQuickInfo>(*this);
    quickInfo = ownedQuickInfo.get();
    initSearchPresets();
}

ViewBase::~ViewBase()
{
    // Another controller may have become the owner since; its registration must stay.
    if (sharedFontHandler != nullptr && sharedFontHandler->getOwner() == this)
        sharedFontHandler->setOwner(nullptr);
    forgetViewController(this);
}

FwViewIfc* ViewBase::getFwViewIfc() const
{
    return viewIfcForControllers;
}

int ViewBase::getLineHeight() const
{
    // 0 without a font handler, so a caller that divides by the height has to check it first.
    return sharedFontHandler != nullptr ? sharedFontHandler->getLineHeight() : 0;
}

bool ViewBase::isPrinting() const
{
    return isPrintingNow;
}

Event& ViewBase::getClearedScratchEvent()
{
    // There is a single scratch event: each call wipes what an earlier caller wrote into it.
    scratchEvent.copyDataFrom(emptyEvent);
    scratchEvent.copyTextsFrom(emptyEvent);
    return scratchEvent;
}

int ViewBase::getScaledLineHeight() const
{
    // The spacing comes off before scaling and the cast drops the fraction: (20 - 2) * 1.3 = 23.4
    // gives 23.
    return static_cast<int>(static_cast<float>(getLineHeight() - halfLineSpacing) * lineHeightScale);
}

DocBase* ViewBase::getCurrentDoc() const
{
    return currentDoc;
}

DocBase* ViewBase::getDocCal() const
{
    return calendarDoc;
}

DocBase* ViewBase::getDocList() const
{
    return listDoc;
}

void ViewBase::setCurrentDoc(DocBase* i_doc)
{
    currentDoc = i_doc;
}

void ViewBase::onKeyDown(int i_keyCode, int i_repeatCount, unsigned i_flags)
{
    keyHdlr.onKeyDown(i_keyCode, i_repeatCount, i_flags);
}

void ViewBase::onKeyUp(int i_keyCode, int i_repeatCount, unsigned i_flags)
{
    keyHdlr.onKeyUp(i_keyCode, i_repeatCount, i_flags);
}

DocBase* ViewBase::createDocuments()
{
    if (sharedViewObjects == nullptr)
        return currentDoc;
    try {
        sharedViewObjects->createDocuments(*this);
        // Reached only when both documents were built; after an error currentDoc keeps its former
        // value.
        currentDoc = calendarDoc;
    } catch (const UsrError& error) {
        reportUsrError(error);
    }
    return currentDoc;
}

void ViewBase::setRowOffset(int i_firstRowIndex)
{
    firstRowIndex = i_firstRowIndex;
    // Only the list view's row is remembered in the settings, where the constructor picks it up.
    if (CfgVars::actViewCateg == CfgVars::listViewCateg)
        CfgVars::rowTodayListView = i_firstRowIndex;
}

void ViewBase::applyScrollSizes()
{
    // The second pair is an eighth of the full size and the third a thirty-second, in whole
    // numbers: a height of 1000 gives 125 and 31.
    viewIfcForControllers->setScrollSizes({baseScrollWidth, baseScrollHeight},
                                          {baseScrollWidth / 8, baseScrollHeight / 8},
                                          {baseScrollWidth / 32, baseScrollHeight / 32});
}

void ViewBase::updateVisibleRows()
{
    const FwViewIfc* view = getFwViewIfc();
    if (view == nullptr)
        return;
    const int lineHeight = getLineHeight();
    // One line is held back from the client height. With 500 and a line height of 20, 480 remain,
    // which makes 24 rows; a line height of 0 gives 0 rows instead of a division by zero.
    const int usableHeight = view->getClientHeight() - lineHeight;
    navigation.setVisibleRows(usableHeight, lineHeight > 0 ? usableHeight / lineHeight : 0);
}
