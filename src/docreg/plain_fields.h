#pragma once

#include "docreg/slip_field.h"
#include "ui/boxes.h"
#include "ui/date_boxes.h"

/// The fields that are a single box.
namespace tolvenar::docreg {

/// The setting that a field takes at a reset, unless that setting is blank.
using DefaultText = QString BasicData::*;

/// The three spinners are named "Spinner<firstNumber>" and on.
ui::DateSpinners* numberedSpinners(int firstNumber, QDate date = {});

class DateField : public SlipField {
public:
    DateField(QStringView column, int firstSpinner, int daysFromToday = 0);

    void display(const Document& document) override;
    void read(Document& document) const override;
    /// A date stays from one document to the next.
    void clear() override {}
    void setEditable(bool editable) override;
    void takeDefaults(const SlipDefaults& defaults) override;

private:
    ui::DateSpinners* spinners_;
    int daysFromToday_;
    QDate stored_; ///< of the document last shown
};

class LineField : public SlipField {
public:
    LineField(QStringView column, ui::TextBox* box);

    void display(const Document& document) override;
    void read(Document& document) const override;
    void clear() override;
    void setEditable(bool editable) override;

protected:
    ui::TextBox* box() const { return box_; }

private:
    ui::TextBox* box_;
};

/// A whole number that is never blank.
class CountField : public LineField {
public:
    CountField(QStringView column, const char* name);

    void clear() override;
};

class MemoField : public SlipField {
public:
    MemoField(QStringView column, const char* name, DefaultText defaultText = nullptr);

    MemoField* startingWith(QStringView text);

    void display(const Document& document) override;
    void read(Document& document) const override;
    void clear() override;
    void setEditable(bool editable) override;
    void takeDefaults(const SlipDefaults& defaults) override;

protected:
    ui::MemoBox* box() const { return box_; }

private:
    ui::MemoBox* box_;
    DefaultText defaultText_;
};

/// A learning drop-down. Without a default, it offers the values that its column has had.
class ChoiceField : public SlipField {
public:
    ChoiceField(QStringView column, const char* name, int byteLimit, DefaultText defaultText = nullptr);

    void display(const Document& document) override;
    void read(Document& document) const override;
    void clear() override;
    void setEditable(bool editable) override;
    void takeDefaults(const SlipDefaults& defaults) override;
    void startRegistration(const dbf::Table& stored) override;

private:
    ui::ComboBox* box_;
    DefaultText defaultText_;
};

} // namespace tolvenar::docreg
