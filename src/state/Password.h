// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;
class PasswordGuard;

/// The stored form of the protection password and the check of an entry against it.
/// A password is stored as a salted PBKDF2-HMAC-SHA256 hash of its upper-cased text, written
/// in characters with codes of 49 or more (no comma, no quote), so it is one field on line 3
/// of the settings file. Older settings hold the shifted "scrambled" form, which anyone can
/// read back; it is still accepted so that its owner can get in and have it replaced.
namespace password {

/// How an entry compares with the stored password.
enum class Match { Wrong, Right, RightOldForm };

/// A new stored form of entry (upper-cased first) with a fresh random salt.
QString hash(const QString& entry);
/// The old scrambled form: each Windows-1252 code of the upper-cased text raised by its
/// 1-based place, characters that would pass 255 left out.
QString scramble(const QString& entry);
/// True when stored is a hash made by hash(); an old scrambled text never is.
bool isHash(const QString& stored);
/// Compares entry (any letter case, spaces around it ignored) with stored; an empty entry or
/// stored text is Wrong.
Match check(const QString& entry, const QString& stored);

/// Protection is on: switched on and a password stored.
bool protectionOn(const AppState& state);

/// What the guard of a protected menu decided.
enum class MenuGuard {
    Open,            ///< no question: the menu drops down as usual
    OpenAfterAsking, ///< the password was asked and accepted: drop the menu down again
    Closed,          ///< the password was refused or cancelled: the menu stays closed
};
/// The guard of the protected menus ("&Names", "&Spellings", "Word &Lists", "&Words"), run
/// when the menu's title is clicked: asks only while protection is on and the password has
/// not been accepted since the last reset.
MenuGuard guardMenu(AppState& state, PasswordGuard& guard);

} // namespace password
