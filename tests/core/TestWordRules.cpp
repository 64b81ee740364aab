// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "WordRules.h"

#include <QTest>

namespace {
// Expected text for a word that validateWord refuses; a change of wording in the program has to be
// repeated here.
const QString kInvalid = QStringLiteral(
    "Invalid character in word or phrase! You can use letters (and spaces between words), but "
    "do not include any punctuation, except for full stops and exclamation marks.");
const QString kLength = QStringLiteral("Words or phrases should contain between 2 and 24 "
                                       "characters and must not begin with a number.");
} // namespace

// Runs tables of texts through the two word checks, validateWord for the characters and
// checkWordLength for the length and a leading number. Each text is checked twice, first with a
// null dialogs pointer for the bare verdict and then with scripted dialogs, where a refusal must
// also show its message. The two checks are separate, so a text can pass one and fail the other.
class TestWordRules : public QObject {
    Q_OBJECT
  private slots:
    void characters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("word") << "because" << true;
        QTest::newRow("phrase with full stop and !") << "Mr. Fox ran!" << true;
        QTest::newRow("accented") << QStringLiteral("garçon über") << true;
        QTest::newRow("apostrophe and hyphen") << "don't stop-go" << true;
        // An empty text passes here because only characters are judged; the length check is the
        // one that refuses blank input.
        QTest::newRow("empty (the caller's test)") << "" << true;
        for (const char* c : {"\"", "\\", ",", "*", ":", "/", "|", ">", "<", "?"})
            QTest::addRow("holds %s", c) << QStringLiteral("ab%1cd").arg(QLatin1String(c)) << false;
        QTest::newRow("tab") << "ab\tcd" << false;
        QTest::newRow("line feed") << "ab\ncd" << false;
        // Joined from pieces because a zero byte inside a plain literal would cut the text short
        // at "ab".
        QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd") << false;
        QTest::newRow("outside Windows-1252") << QStringLiteral("caf\u0107") << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        // One or two dots are refused even with spaces around them, while three dots pass.
        QTest::newRow("dot dot with spaces") << " .. " << false;
        QTest::newRow("three dots") << "..." << true;
    }
    void characters() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        TestEnv env;
        QCOMPARE(validateWord(text, nullptr), valid);
        if (!valid)
            env.dialogs.expect(kInvalid);
        QCOMPARE(validateWord(text, &env.dialogs), valid);
        QVERIFY(env.dialogs.allShown());
        // A valid text shows no message, so there is a first one to look at only after a refusal.
        if (!valid)
            QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
    }

    void length_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two") << "ab" << true;
        QTest::newRow("one") << "a" << false;
        // Inner spaces count: five groups of four letters and four spaces make 24, and one more
        // letter makes 25. Outer spaces are trimmed before counting.
        QTest::newRow("24 with spaces") << "abcd efgh ijkl mnop qrst" << true;
        QTest::newRow("25") << "abcd efgh ijkl mnop qrstu" << false;
        QTest::newRow("24 once trimmed") << "  abcd efgh ijkl mnop qrst  " << true;
        QTest::newRow("begins with 3") << "3 bears" << false;
        // The leading number is judged by its value: 3 and .5 are above zero and refused, while 0
        // and -3 are accepted.
        QTest::newRow("begins with 0") << "0 bears" << true;
        QTest::newRow("begins with -3") << "-3 bears" << true;
        QTest::newRow("begins with .5") << ".5 bears" << false;
        QTest::newRow("number inside") << "bears 3" << true;
        QTest::newRow("spaces only") << "    " << false;
    }
    void length() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        TestEnv env;
        QCOMPARE(checkWordLength(text, nullptr), valid);
        if (!valid)
            env.dialogs.expect(kLength);
        QCOMPARE(checkWordLength(text, &env.dialogs), valid);
        QVERIFY(env.dialogs.allShown());
    }
};

// The checks need no widgets, so the test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestWordRules)
#include "TestWordRules.moc"
