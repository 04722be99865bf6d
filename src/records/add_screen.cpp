/*
 * Runs the form for new employees. The constructor builds it and proposes a number and a category;
 * add checks the record, asks before overwriting, stores it and proposes afresh for the next
 * employee.
 */
#include "records/add_screen.h"

#include "records/record_form.h"

namespace tolvenar::records {

using namespace ui;

AddScreen::AddScreen(const Context& context, CameraOpener openCamera)
    : Screen(context, "zhuijiaxs", u"编辑资料")
{
    desk().flash(loadingText);
    const dbf::Table employees = store().employees();
    form_ = new RecordForm(context, employees, FormUse::Add, std::move(openCamera));
    form_->photo()->collectButton()->setToolTip(u"查找并收集照片"_s);
    on(form_->nameBox(), &TextBox::left,
       [this] { form_->photo()->lookUp(PhotoPanel::IfFound::HideButtons); });

    setBody(Column{
        heading(u"员工档案基本资料登记"),
        grow(form_),
        Row{stretch,
            styled(withToolTip(button(u"增加", "Command1", &AddScreen::add), u"保存本内容"), Look::Primary)},
    });
    setPreferredSize(1180, 580);
    setMaximisable();
    expireWithLayout();

    ComboBox* category = form_->categoryBox();
    category->setChoices(category->choices() << defaultCategory(employees));
    propose(employees);
}

// The checks throw before anything is stored, so a refused record stays in the form to be
// corrected.
void AddScreen::add()
{
    const EmployeeRecord record = form_->record();
    if (!record.hasKey())
        throw Refusal(u"【员工编号】和【员工姓名】不能为空！"_s, Title::Sincere, Icon::Information);
    // Before the question, which a refusal would make pointless.
    gbk::requireEncodable(storedTexts(record));
    // Built from the record, since the closing message needs it after the form is reset.
    const QString whose = u"姓名为【%1】，员工编号为【%2】的员工资料"_s.arg(record.name, record.number);
    if (record.key().firstRowIn(store().employees()) &&
        !desk().confirmLoss(Title::Gentle, whose + u"本系统已经存在，覆盖吗？"_s))
        return;

    addOrOverwrite(store(), record);
    form_->reset();
    // The table is fetched again so that the proposal takes the stored record into account.
    propose(store().employees());
    desk().inform(Title::Sincere, whose + u"本系统已经添加到本系统中！"_s);
    store().photos().zhpshouji();
}

void AddScreen::propose(const dbf::Table& employees)
{
    form_->categoryBox()->setValue(defaultCategory(employees));

    ComboBox* number = form_->numberBox();
    const QString next = nextNumber(employees);
    number->learn(next);
    number->setValue(next);
    number->setFocus();
    // With the proposal selected, typing replaces it.
    number->lineEdit()->selectAll();
}

} // namespace tolvenar::records
