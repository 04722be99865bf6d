#pragma once

#include "core/notice.h"
#include "docreg/document_list.h"
#include "store/store.h"

namespace tolvenar::docreg {

/// Met by a document that has the text in any of the columns. Without a text, every document meets it.
struct TextCondition {
    QStringList columns;
    QString text;
    bool isExact = false;
    QString where = {}; ///< the row that asks for it, as a refusal names it
};

/// The three numbers need not make a date: what the precision leaves out is ignored. Where all three
/// count and make none, the documents without a date are found.
struct DateCondition {
    enum Precision { Day, Year, Month };

    QString column;
    Precision precision;
    int year;
    int month;
    int day;
};

struct Query {
    Kind kind;
    std::vector<TextCondition> texts = {};
    std::vector<DateCondition> dates = {};
    bool includesArchives = false;
};

struct SearchResult {
    DocumentList documents;
    std::vector<Notice> passedOver; ///< one for each archive table that could not be read
};

/// The columns in which a keyword is looked for: all that hold text.
QStringList keywordColumns(Kind kind);

/// The live documents that meet every condition, then the archived ones year by year. An archived
/// document is left out when its number is listed already. Refuses a text that GBK cannot hold, which
/// no document can hold either.
SearchResult search(store::Store& store, const Query& query);

/// Every value of a column that is not blank, in table order and with its repeats.
QStringList filledValues(const dbf::Table& table, int column);

} // namespace tolvenar::docreg
