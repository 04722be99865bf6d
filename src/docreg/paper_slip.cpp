/*
 * Copies a document together with its printed title and its reader rows, from which the workbook
 * and the print take their contents.
 */
#include "docreg/paper_slip.h"

namespace tolvenar::docreg {

PaperSlip::PaperSlip(Document document, const BasicData& settings)
    : document_(std::move(document)), title_(settings.mrvs_dwmcqjbl1 + describe(kind()).slipName),
      readers_(readersIn(document_.texts.value(column_names::signOff)))
{
    // The reader count can be 999999, and nobody wants a workbook of that many blank places.
    constexpr int mostPlacesOffered = 999;
    // The cap limits just the blank places: 3 readers with a setting of 8 give 8 rows, while 12
    // readers keep their 12.
    readers_.resize(std::max<size_t>(readers_.size(), std::min(settings.mrvs_yfrsqjbl1, mostPlacesOffered)));
}

QString PaperSlip::fileName() const
{
    return document_.key().replace(u'[', u'【').replace(u']', u'】') + describe(kind()).slipName;
}

QString PaperSlip::value(QStringView column) const
{
    // An invalid QDate formats to an empty string, which keeps a missing date blank.
    if (const auto date = document_.dates.find(column.toString()); date != document_.dates.end())
        return date->toString(u"yyyy年M月d日");
    const QString text = document_.texts.value(column.toString());
    return column == u"份数" ? text + u'份' : text;
}

} // namespace tolvenar::docreg
