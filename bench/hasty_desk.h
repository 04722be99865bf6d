#pragma once

#include "ui/dialog_desk.h"

#include <QAbstractEventDispatcher>

namespace tolvenar::bench {

/// Agrees to everything, and takes no time to read a notice. A refusal ends the run: it would be quick.
class HastyDesk : public ui::DialogDesk {
public:
    bool ask(Title, const QString&, Answer) override { return true; }
    void tell(const Notice& notice) override
    {
        if (notice.icon != Icon::Information)
            qFatal("%s", qUtf8Printable(notice.text));
    }
};

/// One round of events is not enough: a layout asks for the paint, which a later round does.
inline void finishPainting()
{
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

} // namespace tolvenar::bench
