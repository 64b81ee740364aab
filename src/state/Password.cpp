// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Password.h"

#include "AppState.h"
#include "DataFile.h"
#include "PasswordGuard.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace password {
namespace {
// "~1" can never begin an old scrambled text: its second character is at least '0' + 2.
const QString kPrefix = QStringLiteral("~1");
constexpr int kIterations = 25000; // about 100 ms: cheap once, slow for a guesser
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kSaltChars = 22; // base64 without padding
constexpr int kKeyChars = 43;

// Base64url with '0' and '-' swapped for '@' and '~': every character's code is 49 or more.
QString encode(const QByteArray& bytes) {
    QByteArray text =
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    text.replace('0', '@').replace('-', '~');
    return QString::fromLatin1(text);
}

QByteArray decode(const QString& text) {
    QByteArray b = text.toLatin1();
    b.replace('@', '0').replace('~', '-');
    return QByteArray::fromBase64(b, QByteArray::Base64UrlEncoding);
}

bool isEncoded(QStringView text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') ||
                        (u >= '1' && u <= '9') || u == '@' || u == '~' || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

// PBKDF2-HMAC-SHA256 (RFC 8018). Qt's own is in Qt Network, a library too large to load for it.
QByteArray derive(const QString& entry, const QByteArray& salt) {
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, entry.toUpper().toUtf8());
    QByteArray key;
    for (quint32 block = 1; key.size() < kKeyBytes; ++block) {
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        hmac.reset();
        hmac.addData(salt);
        hmac.addData(index, sizeof index);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int i = 1; i < kIterations; ++i) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype j = 0; j < t.size(); ++j)
                t[j] = char(t[j] ^ u[j]);
        }
        key += t;
    }
    return key.left(kKeyBytes);
}

// Compares without stopping at the first difference, so timing tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString hash(const QString& entry) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / sizeof(quint32));
    return kPrefix + encode(salt) + encode(derive(entry, salt));
}

QString scramble(const QString& entry) {
    const QByteArray codes = datafile::encode1252(entry.toUpper());
    QByteArray out;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int shifted = static_cast<unsigned char>(codes[i]) + int(i) + 1;
        if (shifted <= 255)
            out.append(char(shifted));
    }
    return datafile::decode1252(out);
}

bool isHash(const QString& stored) {
    return stored.size() == kPrefix.size() + kSaltChars + kKeyChars && stored.startsWith(kPrefix) &&
           isEncoded(QStringView(stored).mid(kPrefix.size()));
}

Match check(const QString& typed, const QString& stored) {
    // A chosen password is trimmed before it is stored, so a stray space typed with it is no
    // part of it either.
    const QString entry = typed.trimmed();
    if (entry.isEmpty() || stored.isEmpty())
        return Match::Wrong;
    if (isHash(stored)) {
        const QByteArray salt = decode(stored.mid(kPrefix.size(), kSaltChars));
        const QByteArray key = decode(stored.mid(kPrefix.size() + kSaltChars));
        return sameBytes(derive(entry, salt), key) ? Match::Right : Match::Wrong;
    }
    // The settings reader trims the field, so trim the scrambled entry the same way.
    return scramble(entry).trimmed() == stored ? Match::RightOldForm : Match::Wrong;
}

bool protectionOn(const AppState& state) {
    return state.passwordProtected && !state.storedPassword.isEmpty();
}

MenuGuard guardMenu(AppState& state, PasswordGuard& guard) {
    if (state.passwordAccepted || !protectionOn(state))
        return MenuGuard::Open;
    return guard.askPassword() ? MenuGuard::OpenAfterAsking : MenuGuard::Closed;
}

} // namespace password
