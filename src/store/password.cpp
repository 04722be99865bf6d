#include "store/password.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace tolvenar::store {
namespace {

constexpr int currentRounds = 600'000;

QString hashOf(const QString& password, const QByteArray& salt, int rounds)
{
    return QString::fromLatin1(QPasswordDigestor::deriveKeyPbkdf2(
                                   QCryptographicHash::Sha256, trimmed(password).toUtf8(), salt, rounds, 32)
                                   .toHex());
}

} // namespace

QString passwordForm(const QString& password)
{
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray salt(reinterpret_cast<const char*>(random), sizeof random);
    return u"pbkdf2-sha256$%1$%2$%3"_s.arg(QString::number(currentRounds), QString::fromLatin1(salt.toHex()),
                                           hashOf(password, salt, currentRounds));
}

bool passwordMatches(const QString& typed, const QString& stored)
{
    static const QRegularExpression shape(
        uR"(^pbkdf2-sha256\$([1-9]\d{0,6})\$([0-9a-f]{16,})\$([0-9a-f]{64})$)"_s);
    const QRegularExpressionMatch form = shape.match(stored);
    if (!form.hasMatch())
        return trimmed(typed) == trimmed(stored);
    return hashOf(typed, QByteArray::fromHex(form.captured(2).toLatin1()), form.captured(1).toInt()) ==
           form.captured(3);
}

} // namespace tolvenar::store
