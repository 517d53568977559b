#pragma once

#include <memory>

class DocCal;
class DocList;
class FontHandler;
class ViewIfc;

// The objects that both view controllers share: the display font handler and the calendar and
// list documents. The main view owns the one instance and destroys it after both controllers,
// so each object is freed exactly once, whichever controller goes first. While it lives it is
// sharedViewObjects and publishes its objects as sharedFontHandler, calendarDoc and listDoc.
class SharedViewObjects {
public:
    // Creates the font handler; the documents come with createDocuments.
    SharedViewObjects();
    ~SharedViewObjects();
    SharedViewObjects(const SharedViewObjects&) = delete;
    SharedViewObjects& operator=(const SharedViewObjects&) = delete;

    // Creates the calendar document, then the list document, both working for i_controller. An
    // error of their construction passes on as UsrError; what was built stays.
    void createDocuments(ViewIfc& i_controller);

private:
    std::unique_ptr<FontHandler> fontHandler;
    std::unique_ptr<DocCal> calendar;
    std::unique_ptr<DocList> list;
};

// The instance in use; null while there is none.
extern SharedViewObjects* sharedViewObjects;
