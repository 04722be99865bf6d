#pragma once

#include "store/employee_key.h"

#include <QHash>

namespace tolvenar::store {

class Store;

/// The photo index: which file of the photo folder shows which employee, as of the last rebuild.
class Photos {
public:
    explicit Photos(Store& store) : store_(store) {}

    /// The extensions that count as photos. Of an employee's several files the earliest here wins.
    static constexpr QStringView extensions[] = {u".JPG", u".JPEG", u".GIF", u".BMP"};

    /// Rebuilds the index from the photo folder, which it creates when it is missing.
    void zhpshouji();

    /// The absolute path of the employee's photo; empty when there is none.
    QString find(const EmployeeKey& key) const;
    /// What a screen shows in place of a missing photo.
    QString placeholder() const;

    /// The files that bear one of these employees' photo keys right now, as typed or as a file name, of
    /// any extension, relative to the program folder.
    QStringList filesOf(const std::vector<EmployeeKey>& keys) const;

    static dbf::Table emptyIndexTable();

private:
    Store& store_;
    QString folder_;
    QStringList listing_;
    QHash<QString, QString> fileByKey_; ///< by base name in upper case
};

/// The pictures and the sound that come with an installation, relative to the program folder.
namespace media {
inline const QString folder = u"IMAGES"_s;
inline const QString photoPlaceholder = u"IMAGES\\WUZHAOPIAN.JPG"_s;
inline const QString defaultBackground = u"Images\\qirnbjtu1.jpg"_s;
inline const QString shutterSound = u"Images\\paizhao1.wav"_s;
inline const QString excelQuestion = u"IMAGES\\excel提示图.jpg"_s;
} // namespace media

} // namespace tolvenar::store
