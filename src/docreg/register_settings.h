#pragma once

#include "store/store.h"

namespace tolvenar::docreg {

/// The first row of the settings table.
struct BasicData {
    QString mrvs_dwmcqjbl1; ///< the organisation's name, which heads both slips
    QString address;
    QString telephone;
    QString signatory;      ///< the default 签发 of an outgoing slip
    int mrvs_yfrsqjbl1 = 0; ///< how many reader rows an incoming slip offers
    QString recipient;      ///< the default 收件人 of an incoming slip
    QString remark;
};

BasicData basicData(store::Store& store);
void saveBasicData(store::Store& store, const BasicData& data);

/// The lists of stock phrases, by the opinion that each is offered for.
enum class PhraseList { Handling, Department, Review };

QStringList phrases(store::Store& store, PhraseList list);
/// Fills the list's first gap. A phrase that the list has is not stored again.
void addPhrase(store::Store& store, PhraseList list, const QString& phrase);
void deletePhrase(store::Store& store, PhraseList list, const QString& phrase);

} // namespace tolvenar::docreg
