#pragma once

#include "docreg/document.h"
#include "docreg/document_list.h"

/// What the register's screen says.
namespace tolvenar::docreg::wording {

inline const QString tidying = u"正在整理数据库文件，请耐心等待一会儿.........."_s;

QString overwriteQuestion(const Document& document);
QString goOnQuestion(const Document& document);
QString modifiedNotice(const Entry& before);
QString deleteQuestion(const Document& document);
QString deletedNotice(const Document& document);

} // namespace tolvenar::docreg::wording
