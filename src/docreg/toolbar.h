/*
 * Declares a toolbar that owns no behaviour of its own: the screen reaches the public buttons
 * directly and tells the bar through present() and setCount() what to show.
 */
#pragma once

#include "docreg/kinds.h"
#include "docreg/stage.h"
#include "ui/controls.h"

namespace tolvenar::docreg {

/// The caption, the kind boxes and the buttons. The screen connects them to its steps.
class Toolbar : public QWidget {
public:
    Toolbar();

    // Tests for Incoming alone, so a further kind would get the outgoing box.
    QCheckBox* kindBox(Kind kind) const { return kind == Kind::Incoming ? incoming_ : outgoing_; }
    void present(Kind kind, Stage stage, bool isSearchOpen);
    void setCount(int count, std::optional<int> position);

    // The pointers are const but the buttons are not: present() still changes their state. These
    // initialisers run before the constructor's body, which lays the buttons out.
    QPushButton* const search = ui::pushButton(u"浏览", "Cmd_ll1");
    QPushButton* const start = ui::pushButton(u"开始", "Cmd_pb1");
    QPushButton* const sort = ui::pushButton(u"整理", "Cmd_zl1");
    QPushButton* const modify = ui::pushButton(u"修改", "Cmd_xg1");
    QPushButton* const remove = ui::pushButton(u"删除", "Cmd_xc1");
    QPushButton* const workbook = ui::pushButton(u"输出", "Cmd_xq1");
    QPushButton* const print = ui::pushButton(u"打印", "Cmd_dy1");

private:
    QLabel* caption_ = ui::heading(u"Morvessa");
    QCheckBox* incoming_ = ui::checkBox(u"来文", "Check_lw1");
    QCheckBox* outgoing_ = ui::checkBox(u"发文", "Check_fw1");
    QLabel* count_ = ui::label({}, "Label_sl1");
};

} // namespace tolvenar::docreg
