#include "store/password.h"

#include <QMessageAuthenticationCode>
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

/// The same key as hashOf() gives, one block of PBKDF2 with HMAC-SHA256, worked out round by round so that
/// it can be given up: a check of a password still being typed is of no use once the next key comes.
std::optional<QByteArray> stoppableKey(const QByteArray& password, const QByteArray& salt, int rounds,
                                       const std::stop_token& stop)
{
    constexpr int roundsBetweenLooks = 4096;
    constexpr char firstBlock[] = {0, 0, 0, 1};

    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(firstBlock, sizeof firstBlock);
    QByteArray round = mac.result();
    QByteArray key = round;
    for (int done = 1; done < rounds; ++done) {
        if (done % roundsBetweenLooks == 0 && stop.stop_requested())
            return std::nullopt;
        mac.reset();
        mac.addData(round);
        round = mac.result();
        for (qsizetype byte = 0; byte < key.size(); ++byte)
            key[byte] = char(key[byte] ^ round[byte]);
    }
    return key;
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

bool passwordMatches(const QString& typed, const QString& stored, const std::stop_token& stop)
{
    static const QRegularExpression shape(
        uR"(^pbkdf2-sha256\$([1-9]\d{0,6})\$([0-9a-f]{16,})\$([0-9a-f]{64})$)"_s);
    const QRegularExpressionMatch form = shape.match(stored);
    if (!form.hasMatch())
        return trimmed(typed) == trimmed(stored);
    const std::optional<QByteArray> key =
        stoppableKey(trimmed(typed).toUtf8(), QByteArray::fromHex(form.captured(2).toLatin1()),
                     form.captured(1).toInt(), stop);
    return key && QString::fromLatin1(key->toHex()) == form.captured(3);
}

} // namespace tolvenar::store
