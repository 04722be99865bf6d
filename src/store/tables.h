#pragma once

#include "core/text.h"

#include <array>

namespace tolvenar::store {

/// Names a table of the program folder.
struct TableId {
    enum Kind { Free, Member, Container };

    QString path; ///< relative to the program folder, without extension
    Kind kind = Free;

    QString name() const { return path.section(u'/', -1); }
    QString tableFile() const { return path + (kind == Container ? u".dbc"_s : u".dbf"_s); }
    QString memoFile() const { return path + (kind == Container ? u".dct"_s : u".fpt"_s); }
    QString indexFile() const { return path + (kind == Container ? u".dcx"_s : u".cdx"_s); }
};

inline const QString dataFolder = u"datas"_s;
inline const QString photoFolder = u"zhaopian"_s;

/// The tables of the data folder. A feature declares its own tables beside its rules.
namespace tables {
/// The container, which holds the long column names of its members.
inline const TableId qirnbase{u"datas/qirnbase"_s, TableId::Container};
/// The employees.
inline const TableId qirnxszk{u"datas/qirnxszk"_s, TableId::Member};
/// The working copy: the last selection of a browse screen.
inline const TableId qirn_llzk{u"datas/qirn_llzk"_s, TableId::Member};
/// The transfer register.
inline const TableId qirnrsdl{u"datas/qirnrsdl"_s, TableId::Member};
/// The archive of deleted employees.
inline const TableId qirnsqcd{u"datas/qirnsqcd"_s, TableId::Member};
/// The settings.
inline const TableId gxhshezhi{u"datas/gxhshezhi"_s};
/// The photo index.
inline const TableId zhaopian{u"datas/zhaopian"_s};
/// The per-record print table.
inline const TableId yg_dgdyzk{u"datas/yg_dgdyzk"_s};
/// The regions of ID numbers.
inline const TableId sfzhmgsd{u"datas/sfzhmgsd"_s};
/// What the clerk recorded beside the employees: the transfer register and the archive. Each has columns of
/// its own, then a copy of every user item.
inline const std::array<const TableId*, 2> companions{&qirnrsdl, &qirnsqcd};
/// Every table above that lies in the data folder.
inline const TableId* const inDataFolder[] = {&qirnbase,  &qirnxszk, &qirn_llzk, &qirnrsdl, &qirnsqcd,
                                              &gxhshezhi, &zhaopian, &yg_dgdyzk, &sfzhmgsd};
/// The second sheet of a per-record print. We print it from memory, and only clear a leftover away.
inline const TableId ygqt_dyzk{u"ygqt_dyzk"_s, TableId::Member};
} // namespace tables

} // namespace tolvenar::store
