/*
 * Edits the unit's data, three switches and the item used for transfers. The unit's data waits for
 * the save button, while a switch is written at the click and the post item after a question. The
 * constructor reads the table of employees once, to see whether the birthday switch can be offered
 * and which items may serve as post item.
 */
#include "app/use_settings_page.h"

#include "core/gbk.h"

namespace tolvenar::app {

using namespace ui;
using store::Settings;

UseSettingsPage::UseSettingsPage(const Context& context) : Panel(context)
{
    const dbf::Table employees = store().employees();
    const bool hasBirthDate = employees.findColumn(store::item_names::birthDate).has_value();
    // Without a column for the birth date, the reminder is turned off in the settings too, before
    // switchBox() is given the state to show.
    if (!hasBirthDate)
        settings_.setBirthdayReminder(false);

    constexpr Captions wanted{u"需要", u"不需要"};
    QCheckBox* birthdays =
        switchBox("birthdays", wanted, settings_.birthdayReminder(), &Settings::setBirthdayReminder);
    birthdays->setEnabled(hasBirthDate);

    setBody(Column{
        Form{
            {u"使用单位：", name_},
            {u"单位地址：", address_},
            {u"联系电话：", telephone_},
            {u"操作者姓名：", operator_},
            {u"一句话介绍：", introduction_},
        },
        Row{stretch, styled(button(u"确定", "saveUnit", &UseSettingsPage::saveUnit), Look::Primary)},
        separator(),
        Form{
            {u"是否显示生日提示？", birthdays},
            {u"是否人力资源概述提示？",
             switchBox("overview", wanted, settings_.gs_sfxs1(), &Settings::setOverviewPanel)},
            {u"登录窗口是否最大化？",
             switchBox("maximised", {u"最大化", u"常规"}, settings_.maximised(), &Settings::setMaximised)},
            {u"请设定员工调岗使用的项目：", postItem_},
        },
        stretch,
    });
    setFocusProxy(name_);
    on(postItem_, &QComboBox::activated, &UseSettingsPage::choosePostItem);
    showUnit();
    offerPostItems(employees);
}

QCheckBox* UseSettingsPage::switchBox(const char* name, Captions captions, bool isOn,
                                      void (Settings::*write)(bool))
{
    QCheckBox* box = checkBox({}, name);
    const auto show = [box, captions](bool state) {
        box->setChecked(state);
        box->setText((state ? captions.on : captions.off).toString());
    };
    show(isOn);
    // Qt has already flipped the box when clicked arrives, so show(!state) puts it back.
    // setChecked() does not emit clicked, so the handler does not set itself off again.
    on(box, &QCheckBox::clicked, [this, show, write](bool state) {
        // The box moves only once the disk has taken the change.
        show(!state);
        (settings_.*write)(state);
        show(state);
    });
    return box;
}

void UseSettingsPage::showUnit()
{
    const store::UnitData unit = settings_.unit();
    name_->setValue(unit.name);
    address_->setValue(unit.address);
    telephone_->setValue(unit.telephone);
    operator_->setValue(unit.operatorName);
    introduction_->setValue(unit.introduction);
}

void UseSettingsPage::saveUnit()
{
    const store::UnitData unit{name_->value(), address_->value(), telephone_->value(), operator_->value(),
                               introduction_->value()};
    // Comes before the question, so that text which GBK cannot hold is turned down without asking
    // the clerk first.
    gbk::requireEncodable(storedTexts(unit));
    // A stored unit equal to a default one counts as none yet, so the first save asks nothing.
    const bool isFirst = settings_.unit() == store::UnitData{};
    if (!isFirst && !desk().confirm(Title::GentleBare,
                                    u"您已经进行过本系统的使用者信息资料设置！\n您想修改原来的设置吗？"_s))
        return;
    settings_.setUnit(unit);
    desk().inform(Title::Gentle, (isFirst ? u"系统使用者信息资料设置完成！"_s : u"个性化设置修改完成！"_s) +
                                     u"\n关闭本窗口，将显示本设置内容！"_s);
}

void UseSettingsPage::offerPostItems(const dbf::Table& employees)
{
    QStringList names;
    for (const dbf::Column& item : store::userItems(employees)) {
        if (store::kindOf(item) == store::ItemKind::Text)
            names.append(item.name);
    }
    // While sfylg_jlbl1 is not set, the post item goes back to the standard one, provided that the
    // table has it as a text item.
    if (!settings_.sfylg_jlbl1() && names.contains(store::item_names::post))
        settings_.setPostItem(store::item_names::post.toString());
    postItem_->setChoices(names);
    postItem_->setValue(settings_.postItem());
}

void UseSettingsPage::choosePostItem()
{
    const QString item = postItem_->value();
    // Shows the stored item again until the clerk agrees, so that a refusal needs no undoing. The
    // choice has to be read before this line overwrites it.
    postItem_->setValue(settings_.postItem());
    if (!desk().confirm(Title::Gentle, u"您确定要设定【%1】项目为员工调岗记录使用的项目吗？"_s.arg(item)))
        return;
    settings_.setPostItem(item);
    postItem_->setValue(item);
    desk().inform(Title::Gentle, u"员工调岗记录使用的项目设定完毕！\n设定的项目是【%1】。"_s.arg(item));
}

} // namespace tolvenar::app
