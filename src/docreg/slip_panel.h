#pragma once

#include "docreg/slip_forms.h"

#include <QFrame>

class QLabel;

namespace tolvenar::docreg {

/// The ruled form of one kind. It holds the slip's working state and touches no table.
class SlipPanel : public QFrame {
public:
    explicit SlipPanel(Kind kind);

    void display(const Document& document);
    /// Throws a FieldRefusal for a date or a reader that cannot be stored.
    Document read() const;

    void setEditable(bool editable);
    /// The title, today's dates, blank reader rows, and what the settings propose. The rest stays.
    /// While the slip holds a document they wait for the next one, or they would pass for its own.
    void takeDefaults(const SlipDefaults& defaults);
    void clear();

    /// Empties what is not carried from document to document, and offers what `stored` holds.
    void startRegistration(const dbf::Table& stored);
    void goOnAfter(const Document& document);
    /// What the clerk typed is not stored after all: the slip keeps only what goes from document to
    /// document, and takes the defaults at once, so that nothing on it passes for a stored document.
    void abandonDocument();
    void setKey(const QString& key);

    void focusField(const QString& column);

private:
    void applyWaitingDefaults();
    void clearForNextDocument();

    Kind kind_;
    QLabel* title_;
    std::map<QString, SlipField*> fields_; ///< by column
    std::vector<SlipField*> notCarried_;
    bool holdsDocument_ = false;
    std::optional<SlipDefaults> waitingDefaults_;
};

} // namespace tolvenar::docreg
