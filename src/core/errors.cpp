/*
 * Puts a refusal's text into both what(), as UTF-8, and its notice, and words file errors around a
 * path written with the system's own separators.
 */
#include "core/errors.h"

#include <QDir>

namespace tolvenar {

Refusal::Refusal(const QString& text, Title title, Icon icon)
    : runtime_error(text.toStdString()), notice_{title, text, icon}
{
}

DamagedFile::DamagedFile(const QString& path, const QString& reason)
    : Refusal(u"对不起，文件【%1】无法使用！\n原因：%2。"_s.arg(QDir::toNativeSeparators(path), reason))
{
}

WriteError::WriteError(const QString& path, const QString& reason)
    : Refusal(u"对不起，无法写入【%1】！\n原因：%2。"_s.arg(QDir::toNativeSeparators(path), reason)),
      reason_(reason)
{
}

} // namespace tolvenar
