/*
 * Shows the organisation's basic data in a form that stays locked until the confirm button is
 * right-clicked. Loading fills the boxes and locks them; saving writes all values together and
 * loads again, so the form shows what is stored and editing ends.
 */
#include "docreg/basic_data_page.h"

#include "docreg/register_settings.h"

#include <QRegularExpressionValidator>

namespace tolvenar::docreg {

using namespace ui;

BasicDataPage::BasicDataPage(const Context& context) : Panel(context)
{
    // Allows at most six digits, which keeps toInt() in save() within range. An empty box is
    // allowed too and is saved as 0.
    readerCount_->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,6}"_s), this));

    QPushButton* confirm = withToolTip(button(u"确定", "saveBasicData", &BasicDataPage::save),
                                       u"右击鼠标左键开启【修改】模式，单击【确定】保存上述资料！");
    // With this policy a right click emits the signal handled below instead of opening a menu.
    confirm->setContextMenuPolicy(Qt::CustomContextMenu);
    on(confirm, &QWidget::customContextMenuRequested, [this] {
        setEditable(true);
        organisation_->setFocus();
    });

    setBody(
        Column{
            Form{
                {u"单位名称：", organisation_},
                {u"单位地址：", address_},
                {u"联系电话：", telephone_},
                {u"文件签发人姓名：", signatory_},
                {u"文件签阅人：", Row{grow(readerCount_), u"人", grow({}, 4)}},
                {u"来文签收人姓名：", recipient_},
                {u"备注：", remark_},
            },
            stretch,
            Row{section(u"说明："), grow(note(u"  右击【确定】键开启修改模式！")),
                styled(confirm, Look::Primary)},
        },
        spacing);
}

void BasicDataPage::load()
{
    const BasicData data = basicData(store());
    organisation_->setValue(data.mrvs_dwmcqjbl1);
    address_->setValue(data.address);
    telephone_->setValue(data.telephone);
    signatory_->setValue(data.signatory);
    readerCount_->setValue(QString::number(data.mrvs_yfrsqjbl1));
    recipient_->setValue(data.recipient);
    remark_->setValue(data.remark);
    setEditable(false);
}

void BasicDataPage::save()
{
    // The values are matched by position, so their order must follow the fields of BasicData.
    saveBasicData(store(),
                  {organisation_->value(), address_->value(), telephone_->value(), signatory_->value(),
                   readerCount_->value().toInt(), recipient_->value(), remark_->value()});
    load();
}

void BasicDataPage::setEditable(bool editable)
{
    // The search is recursive, so it also finds boxes nested in rows, and one added later is
    // locked without further code.
    for (TextBox* box : findChildren<TextBox*>())
        box->setReadOnly(!editable);
}

} // namespace tolvenar::docreg
