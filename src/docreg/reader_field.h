#pragma once

#include "docreg/reader_rows.h"
#include "docreg/slip_field.h"

class QLabel;
class QTableView;

namespace tolvenar::docreg {

/// The grid in which the readers of an incoming document sign.
class ReaderField : public SlipField {
public:
    ReaderField();

    void display(const Document& document) override;
    void read(Document& document) const override;
    /// Leaves no row at all.
    void clear() override;
    void setEditable(bool editable) override;
    void takeDefaults(const SlipDefaults& defaults) override;
    void startRegistration(const dbf::Table& stored) override;

private:
    /// Puts readers into the grid, with blank rows up to the reader count.
    void ybz_zkxccx1(const Readers& readers) { rows_->reset(readers, readerCount_); }

    ReaderRows* rows_ = new ReaderRows(this);
    QTableView* grid_;
    QLabel* countLabel_;
    QStringList names_; ///< on offer in every row
    int readerCount_ = 0;
};

} // namespace tolvenar::docreg
