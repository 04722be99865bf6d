#pragma once

#include "core/text.h"

#include <optional>
#include <vector>

namespace tolvenar::contest {

/// A player or a judge. Only judges have a title and a speciality.
struct Person {
    QString number; ///< as text: 第3号, 第2位
    QString name;
    QString sex;
    QString age;
    QString education;
    QString title;
    QString speciality;
    QString unit;
    QString telephone;

    bool operator==(const Person&) const = default;
};

/// All that tells players from judges.
struct Role {
    struct Field {
        QString Person::*member;
        QStringView name;
        int width; ///< in bytes
    };

    QStringView noun;
    QChar counter;             ///< ends a number text
    std::vector<Field> fields; ///< in the order of a stored line

    QString numberText(int number) const { return u'第' + QString::number(number) + counter; }
    /// What stands between the two characters of a number text; empty for any other text.
    QString digitsOf(const QString& numberText) const;
};

extern const Role playerRole;
extern const Role judgeRole;

/// 第2位裁判, for the judges from 1.
QString judgeLabel(int judge);

} // namespace tolvenar::contest
