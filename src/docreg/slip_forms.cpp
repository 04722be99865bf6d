/*
 * Describes both slips as data. Each builder returns a list of cells, with a grid place, a caption
 * and a newly made field, followed by the stretch shares of rows and columns. The caption is only
 * what the clerk sees and may be padded with spaces. The field is tied to its column by the name
 * passed to its own constructor, and the two can differ. The fields start without a parent, so
 * whoever takes the form must place them in a widget.
 */
#include "docreg/slip_forms.h"

#include "docreg/assisted_fields.h"
#include "docreg/reader_field.h"
#include "ui/controls.h"

namespace tolvenar::docreg {
namespace {

using ui::TextBox;

/// Without a limit: a key that is too long is refused, where a pasted one would be cut unnoticed.
TextBox* keyBox(const char* name)
{
    return ui::withToolTip(new TextBox(name), u"该编号不能为空，也不能重复！");
}

// A caption takes one grid column and its field starts in the next, so a cell at column 0 with
// span 5 fills columns 0 to 5. Row 6, the readers, gets 7 shares of the spare height against 3 for
// each row of long text, and spare width goes to columns 3 and 5.
SlipForm incomingForm()
{
    constexpr QStringView remarks = u"1、请不要从夹内抽取文件  2、请不要横传  3、办理完毕请交回";
    return {
        "Cont_lw1",
        {
            {u"来文时间", 0, 0, 1, new DateField(u"来文时间", 1)},
            {u"来文编号", 0, 2, 1, new LineField(u"来文编号", keyBox("Text1"))},
            {u"归卷号", 0, 4, 1, new PickerField(u"归卷号", new TextBox("Text2", 20), "Cmd_gdbh1")},
            {u"发文时间", 1, 0, 1, new DateField(u"发文时间", 4, -5)},
            {u"文 件 号", 1, 2, 3, new LineField(u"文件号", new TextBox("Text3", 100))},
            {u"来文单位", 2, 0, 5, new ChoiceField(u"来文单位", "Combo1", 200)},
            {u"文件标题", 3, 0, 5, new MemoField(u"文件标题", "Edit1")},
            {u"拟办意见", 4, 0, 5,
             new OpinionField(u"拟办意见", "Edit2", PhraseList::Handling, u"拟办意见内容选择", "Combo3")},
            {u"领导批示", 5, 0, 5, new MemoField(u"领导批示", "Edit3")},
            {u"阅办签字", 6, 0, 5, new ReaderField, 1, SlipCell::Kept},
            {u"办理情况", 7, 0, 5, new MemoField(u"办理情况", "Edit4")},
            {u"备    注", 8, 0, 3, (new MemoField(u"备注", "Edit5"))->startingWith(remarks), 1,
             SlipCell::Kept},
            {u"收件人", 8, 4, 1, new ChoiceField(u"收件人", "Combo2", 40, &BasicData::recipient), 1,
             SlipCell::Kept},
        },
        {0, 0, 0, 3, 3, 3, 7, 3, 3},
        {0, 0, 0, 1, 0, 1},
    };
}

// The cell 签发 is two rows high and covers columns 0 to 2, which is why 会签 in row 1 starts at
// column 3. In the same way 拟稿部门 has no field and heads rows 6 and 7, so their captions start at
// column 1. The caption 部门意见 edits the column 拟稿意见.
SlipForm outgoingForm()
{
    return {
        "Cont_fw1",
        {
            {u"签    发", 0, 0, 2, new MemoField(u"签发", "Edit9", &BasicData::signatory), 2, SlipCell::Kept},
            {u"缓    急", 0, 3, 1, new ChoiceField(u"缓急", "Combo1", 20)},
            {u"密    级", 0, 5, 1, new ChoiceField(u"密级", "Combo2", 20)},
            {u"会    签", 1, 3, 3, new MemoField(u"会签", "Edit10")},
            {u"文件标题", 2, 0, 6, new MemoField(u"文件标题", "Edit1")},
            {u"主    送", 3, 0, 6, new MemoField(u"主送", "Edit2")},
            {u"抄    送", 4, 0, 6, new MemoField(u"抄送", "Edit3")},
            {u"主要内容", 5, 0, 6, new MemoField(u"主要内容", "Edit4")},
            {u"拟稿部门", 6, 0, 0, nullptr, 2},
            {u"部门意见", 6, 1, 5,
             new OpinionField(u"拟稿意见", "Edit5", PhraseList::Department, u"部门意见内容选择", "Combo3")},
            {u"拟 稿 人", 7, 1, 1, new LineField(u"拟稿人", new TextBox("Text1", 120))},
            {u"拟稿日期", 7, 3, 1, new DateField(u"拟稿日期", 1)},
            {u"份数", 7, 5, 1, new CountField(u"份数", "Text2")},
            {u"核稿意见", 8, 0, 6,
             new OpinionField(u"核稿意见", "Edit6", PhraseList::Review, u"核稿意见内容选择", "Combo4")},
            {u"文件编号", 9, 0, 6, new PickerField(u"文件编号", keyBox("Text3"), "Cmd_yybh1")},
            {u"主 题 词", 10, 0, 6, new MemoField(u"主题词", "Edit7")},
            {u"附件", 11, 0, 6, new MemoField(u"附件", "Edit8")},
        },
        {0, 2, 3, 2, 2, 4, 3, 0, 3, 0, 1, 2},
        {0, 0, 1, 0, 0, 0, 1},
    };
}

} // namespace

SlipForm makeSlipForm(Kind kind)
{
    return kind == Kind::Incoming ? incomingForm() : outgoingForm();
}

} // namespace tolvenar::docreg
