#include "app/instance_lock.h"

#include "core/errors.h"

namespace tolvenar::app {

InstanceLock::InstanceLock(const QString& folder) : file_(folder + u"/Tolvenaris"_s)
{
    // Age says nothing about a program that stays open all day.
    file_.setStaleLockTime(0);
    // Qt does not take a file for stale that bears another host's name, or a process number that is in use
    // again. Removing it is safe all the same: that fails while its owner lives.
    if (file_.tryLock() || (file_.removeStaleLockFile() && file_.tryLock()))
        return;
    if (file_.error() == QLockFile::LockFailedError)
        throw Refusal(u"《Tolvenar》V3.1已经运行了！"_s, Title::Program, Icon::Information);
    throw WriteError(folder, u"文件夹不可写入，或磁盘空间不足"_s);
}

} // namespace tolvenar::app
