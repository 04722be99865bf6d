#pragma once

#include "docreg/plain_fields.h"

class QPushButton;

namespace tolvenar::ui {
class ListView;
}

/// The fields with a second control that helps to fill them.
namespace tolvenar::docreg {

/// An opinion, with a drop-down of stock phrases. Whatever is picked or typed there becomes the whole
/// opinion.
class OpinionField : public MemoField {
public:
    OpinionField(QStringView column, const char* name, PhraseList list, QStringView phrasesCaption,
                 const char* phrasesName);

    void display(const Document& document) override;
    void clear() override;
    void setEditable(bool editable) override;
    void takeDefaults(const SlipDefaults& defaults) override;

private:
    PhraseList list_;
    ui::ComboBox* phrases_;
    bool isTyping_ = false; ///< into the drop-down
};

/// A number, with a button that lists the numbers in use.
class PickerField : public LineField {
public:
    PickerField(QStringView column, ui::TextBox* box, const char* buttonName);

    void setEditable(bool editable) override;
    void startRegistration(const dbf::Table& stored) override;
    void goOnAfter(const Document& document) override;

protected:
    void moveEvent(QMoveEvent*) override { closeList(); }

private:
    void toggleList();
    void closeList();
    void take(const QModelIndex& entry);

    QPushButton* button_;
    ui::ListView* list_;
    QStringList numbers_;
};

} // namespace tolvenar::docreg
