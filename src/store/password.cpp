/*
 * Turns a password into a salted PBKDF2 form and tests a typed password against a stored value.
 * The check hashes the typed text again with the salt and rounds read from the form, so forms with
 * different rounds work side by side.
 */
#include "store/password.h"

#include "core/errors.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <openssl/evp.h>

namespace tolvenar::store {
namespace {

QString hashOf(const QString& password, const QByteArray& salt, int rounds)
{
    // Making and checking a form both pass here, so blanks around the password make no difference
    // to either.
    const QByteArray text = trimmed(password).toUtf8();
    QByteArray key(32, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), rounds,
                          EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw Failure(u"libcrypto could not derive the key of a password"_s);
    return QString::fromLatin1(key.toHex());
}

} // namespace

QString passwordForm(const QString& password, int rounds)
{
    quint32 random[4];
    QRandomGenerator::system()->fillRange(random);
    // Four 32-bit numbers give a salt of 16 bytes, written as 32 hex digits.
    const QByteArray salt(reinterpret_cast<const char*>(random), sizeof random);
    return u"pbkdf2-sha256$%1$%2$%3"_s.arg(QString::number(rounds), QString::fromLatin1(salt.toHex()),
                                           hashOf(password, salt, rounds));
}

bool passwordMatches(const QString& typed, const QString& stored)
{
    // At most seven digits keep the rounds within an int. The hash must be 64 lower-case digits,
    // as toHex() writes 32 bytes, because the results are compared as text.
    static const QRegularExpression shape(
        uR"(^pbkdf2-sha256\$([1-9]\d{0,6})\$([0-9a-f]{16,})\$([0-9a-f]{64})$)"_s);
    const QRegularExpressionMatch form = shape.match(stored);
    if (!form.hasMatch())
        return trimmed(typed) == trimmed(stored);
    return hashOf(typed, QByteArray::fromHex(form.captured(2).toLatin1()), form.captured(1).toInt()) ==
           form.captured(3);
}

} // namespace tolvenar::store
