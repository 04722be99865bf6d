#include "exchange/mode_panel.h"

namespace tolvenar::exchange {

using namespace ui;

namespace {

struct ModeBox {
    ImportMode mode;
    const char* name;
    QStringView caption;
    QStringView explanation;
};
constexpr ModeBox modeBoxes[] = {
    {ImportMode::Overwrite, "overwrite", u"覆盖一",
     u"执行后目标字库本列内容被Excel表格相同列内容覆盖，目标数据库原该列内容将消失且不能恢复。"},
    {ImportMode::Replace, "replace", u"覆盖二",
     u"  执行后目标字库数据所有内容被Excel表格内容覆盖，目标数据库所有内容将消失且不能恢复。"},
    {ImportMode::Append, "append", u"追加",
     u"  执行后将Excel表格内容追加到目标字库数据后面，目标数据库原来内容仍保留。"},
};

} // namespace

ModePanel::ModePanel(const Context& context) : Panel(context, "modes")
{
    std::vector<Item> choices{u"请选择导入方式："};
    for (const ModeBox& entry : modeBoxes) {
        QCheckBox* box = withToolTip(checkBox(entry.caption, entry.name), entry.explanation.trimmed());
        on(box, &QCheckBox::clicked, [this, &entry](bool ticked) { choose(entry.mode, ticked); });
        boxes_.push_back(box);
        choices.emplace_back(box);
    }
    choices.insert(choices.end(), {gap(screenMargin), note(u"说明："), grow(explanation_)});
    setBody(Row(choices));
    showMode();
}

void ModePanel::clear(Lock lock)
{
    mode_.reset();
    locked_ = lock == Locked;
    showMode();
}

QString ModePanel::explanation() const
{
    const auto entry = std::ranges::find(modeBoxes, mode_, &ModeBox::mode);
    return entry == std::end(modeBoxes) ? QString() : entry->explanation.trimmed().toString();
}

void ModePanel::choose(ImportMode mode, bool ticked)
{
    mode_ = ticked && !locked_ ? std::optional(mode) : std::nullopt;
    showMode();
    if (locked_)
        desk().inform(Title::Sincere, u"请选择导入的字段！"_s);
    else
        emit chosen();
}

void ModePanel::showMode()
{
    QStringView text =
        u"  【执行导入】后，系统将按照[目标库导入序号]和相同的[Excel表格导入序号]各自对应的字段进行导入。";
    for (size_t index = 0; const ModeBox& entry : modeBoxes) {
        boxes_[index++]->setChecked(entry.mode == mode_);
        if (entry.mode == mode_)
            text = entry.explanation;
    }
    explanation_->setText(text.toString());
    setLook(explanation_, mode_ ? Look::Section : Look::Note);
}

} // namespace tolvenar::exchange
