// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Password.h"
#include "PasswordGuard.h"

#include <QTest>

namespace {
// Tests how passwords are stored, compared and asked for. A stored password is either a salted
// hash or the older scrambled form, and check tells which of the two matched. guardMenu decides
// from the state whether a menu may open and turns to a PasswordGuard only when it has to ask. The
// scripted guard here replaces the dialog: it counts the questions, gives a preset answer and
// writes that answer into the state, so its state pointer must be set before it is first asked.
class ScriptedGuard : public PasswordGuard {
  public:
    bool answer = true;
    int asked = 0;
    AppState* state = nullptr;
    bool askPassword() override {
        ++asked;
        state->passwordAccepted = answer;
        return answer;
    }
};
} // namespace

class TestPassword : public QObject {
    Q_OBJECT
  private slots:
    void oldScrambledForm_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("scrambled");
        // Each character is upper-cased and moved up by its place, counting from 1: A + 1 = B, B +
        // 2 = D, C + 3 = F.
        QTest::newRow("abc upper-cased first") << "abc"
                                               << "BDF";
        QTest::newRow("digits") << "0123"
                                << "1357";
        // The division sign (247) in ninth place would pass 255: it is left out.
        QTest::newRow("past 255") << QString("AAAAAAAA") + QChar(0xF7) + "B"
                                  << "BCDEFGHIL";
    }
    void oldScrambledForm() {
        QFETCH(QString, entry);
        QFETCH(QString, scrambled);
        QCOMPARE(password::scramble(entry), scrambled);
        // Lower-case input matches because scrambling upper-cases it first. The separate result
        // lets a caller notice the old form and replace it.
        QCOMPARE(password::check(entry.toLower(), scrambled), password::Match::RightOldForm);
        QCOMPARE(password::check(entry + "x", scrambled), password::Match::Wrong);
        QVERIFY(!password::isHash(scrambled));
    }

    void hashIsSaltedSlowAndOneField() {
        const QString a = password::hash("Secret7"), b = password::hash("Secret7");
        // Two hashes of one password differ, so stored values can't be compared directly; check
        // has to be used.
        QVERIFY(a != b); // a fresh salt each time
        for (const QString& h : {a, b}) {
            QVERIFY(password::isHash(h));
            QVERIFY(!h.contains("SECRET7", Qt::CaseInsensitive));
            // Codes 49 to 126 leave out spaces, quotes, commas and line ends, so the hash fits in
            // one field of a text file.
            for (QChar c : h)
                QVERIFY2(c.unicode() >= 49 && c.unicode() < 127, qPrintable(h));
        }
        QCOMPARE(password::check("secret7", a), password::Match::Right);
        QCOMPARE(password::check("SECRET7", b), password::Match::Right);
        QCOMPARE(password::check("Secret8", a), password::Match::Wrong);
        QCOMPARE(password::check("", a), password::Match::Wrong);
        QCOMPARE(password::check("  ", a), password::Match::Wrong);
        // Stray spaces around what was typed are not part of it.
        QCOMPARE(password::check(" secret7\t", a), password::Match::Right);
        QCOMPARE(password::check(" abc ", "BDF"), password::Match::RightOldForm);
        // Only spaces at the ends are ignored; one in the middle counts as part of the password.
        QCOMPARE(password::check("sec ret7", a), password::Match::Wrong);
        // An empty stored value matches nothing.
        QCOMPARE(password::check("Secret7", ""), password::Match::Wrong);
        // A damaged hash is no hash, and matches nothing.
        QCOMPARE(password::check("Secret7", a.chopped(1)), password::Match::Wrong);
    }

    // A password stored by an earlier build (Qt's PBKDF2, salt 00f1e2...eeff) still opens.
    void aStoredHashStillMatches() {
        const QString stored =
            "~1APHi@8S1ppeImaq7zN3u_wbBEfy2SLAbec97zv7IvInzmNnGHpQ5dCsuuSLIKIBmQ";
        // The literal is fixed, so a change to the hash format or its calculation fails here even
        // if newly made hashes still match themselves.
        QVERIFY(password::isHash(stored));
        QCOMPARE(password::check("secret7", stored), password::Match::Right);
        QCOMPARE(password::check("Secret8", stored), password::Match::Wrong);
    }

    void menuGuard() {
        AppState state;
        ScriptedGuard guard;
        guard.state = &state;
        QCOMPARE(password::guardMenu(state, guard), password::MenuGuard::Open); // protection off
        state.passwordProtected = true;
        // Protection without a stored password cannot be satisfied by any entry, so the menu opens
        // without a question.
        QCOMPARE(password::guardMenu(state, guard), password::MenuGuard::Open); // no password
        state.storedPassword = password::hash("cat");
        guard.answer = false;
        QCOMPARE(password::guardMenu(state, guard), password::MenuGuard::Closed);
        guard.answer = true;
        // The result differs from plain Open, so a caller can tell that the user has just been
        // asked.
        QCOMPARE(password::guardMenu(state, guard), password::MenuGuard::OpenAfterAsking);
        // Accepted once: the other guarded menus open without asking.
        QCOMPARE(password::guardMenu(state, guard), password::MenuGuard::Open);
        // Of the five calls only the refused and the accepted one asked.
        QCOMPARE(guard.asked, 2);
    }
};

// The guard is scripted and shows no dialog, so the tests run without a graphical application.
QTEST_GUILESS_MAIN(TestPassword)
#include "TestPassword.moc"
