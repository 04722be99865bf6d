#pragma once

#include "docreg/document.h"
#include "docreg/document_list.h"
#include "docreg/year_archive.h"

/// What the register's screen says.
namespace tolvenar::docreg::wording {

inline const QString tidying = u"正在整理数据库文件，请耐心等待一会儿.........."_s;

QString overwriteQuestion(const Document& document);
QString goOnQuestion(const Document& document);
QString modifiedNotice(const Entry& before);
QString deleteQuestion(const Document& document);
QString deletedNotice(const Document& document);

/// Asked before a number that an archive holds is given to another document; `step` is 批办 or 保存.
QString archivedNumberQuestion(const Document& document, const std::vector<ArchivedCopy>& copies,
                               QStringView step);
/// Asked before archiving puts live documents in the places of different archived ones.
QString replaceArchivedQuestion(const QString& year, const std::vector<NumberClash>& clashes);
/// Follows the notice that a year was brought back, when some of its documents stayed out.
QString keptOutNote(const std::vector<NumberClash>& keptOut);

} // namespace tolvenar::docreg::wording
