/*
 * Runs a step and turns what it throws into a message: a Refusal is only shown, while any other
 * exception is also logged and ends the program.
 */
#include "ui/guard.h"

#include "core/errors.h"

#include <QDebug>

namespace tolvenar::ui {

bool attempt(Desk& desk, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const Refusal& refusal) {
        desk.tell(refusal.notice());
    } catch (const std::exception& failure) {
        yxcuowutishi(desk, failure.what());
    } catch (...) {
        yxcuowutishi(desk, "unknown exception");
    }
    return false;
}

void yxcuowutishi(Desk& desk, const char* cause)
{
    qCritical("Tolvenar: %s", cause);
    desk.tell(
        {Title::Error,
         u"《Tolvenar》V3.1运行出现错误！\n"
         "主要原因可能是系统中有【员工编号】和【姓名】都一样的记录，或者项目名称在命名时使用了系统不能识别的符号！"_s,
         Icon::Stop});
    // DialogDesk only queues this, so attempt() still returns false to its caller.
    desk.quit(EXIT_FAILURE);
}

} // namespace tolvenar::ui
