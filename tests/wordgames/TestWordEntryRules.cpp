// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "WordEntryRules.h"

#include <QTest>

// QTest keeps table cells in QVariant, so EntryBox needs a metatype before it can be the type of
// the focus column.
Q_DECLARE_METATYPE(EntryBox)

namespace {
// The single-entry and the batch tables both use these four texts, so the wording has to match on
// both paths. Messages that differ between the two are spelled out in their own rows.
const QString kSpaces = QStringLiteral("The word should not contain any spaces.");
const QString kBadWord = QStringLiteral("Invalid character in word! Please use letters only (this "
                                        "limitation applies to the words, not the hints).");
const QString kBadHint = QStringLiteral(
    "Invalid character in hint! Please stick to letters, numbers and other standard characters.");
const QString kNoHint = QStringLiteral("Please enter a hint.");
} // namespace

// Each table lists a word, a hint and the one reaction expected. The two test slots differ only in
// the flag they hand to check, which picks the function under test.
class TestWordEntryRules : public QObject {
    Q_OBJECT
  private:
    // Both _data slots call this first, so their rows have the same columns in the same order and
    // check can fetch them by name.
    void columns() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<EntryBox>("focus");
        QTest::addColumn<QString>("storedWord");
        QTest::addColumn<QString>("storedHint");
    }
    void check(bool batch) {
        QFETCH(QString, word);
        QFETCH(QString, hint);
        QFETCH(QString, message);
        QFETCH(EntryBox, focus);
        TestEnv env;
        // The message has to be scripted before the rule runs, because the rule shows it during
        // the call.
        if (!message.isEmpty())
            env.dialogs.expect(message);
        const EntryCheck c = batch ? checkBatchEntry(word, hint, env.dialogs)
                                   : checkWordAndHint(word, hint, env.dialogs);
        QVERIFY2(env.dialogs.allShown(), qPrintable(env.dialogs.pending().join('|')));
        // An entry may break several rules but gets one message. "R2D2" with an empty hint, for
        // example, is told about the word and not about the hint.
        QCOMPARE(env.dialogs.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
        QCOMPARE(c.accepted, message.isEmpty());
        QCOMPARE(c.focus, focus);
        // The stored texts count only for accepted entries. Rejected rows fill those two columns
        // with empty strings that are not compared.
        if (c.accepted) {
            QTEST(c.word, "storedWord");
            QTEST(c.hint, "storedHint");
        }
    }

  private slots:
    // The single-entry dialog: spaces, length, characters, then the hint.
    void wordAndHint_data() {
        columns();
        const auto ok = EntryBox::None, w = EntryBox::Word, h = EntryBox::Hint;
        // Outer blanks go from both fields. The word becomes all capitals, while the hint has just
        // its first letter raised: "  small cat " gives "Small cat".
        QTest::newRow("accepted, trimmed, capitals")
            << "  banana "
            << "  small cat " << QString() << ok << "BANANA"
            << "Small cat";
        QTest::newRow("accented word") << QStringLiteral("café") << "Drink" << QString() << ok
                                       << QStringLiteral("CAFÉ") << "Drink";
        // QString::toUpper would turn ß into SS and make 7 letters out of 6, so the expected word
        // keeps the small ß among capitals.
        QTest::newRow("sharp s keeps its length") << QStringLiteral("straße") << "Road" << QString()
                                                  << ok << QStringLiteral("STRAßE") << "Road";
        // With its blanks this word has 15 characters and so breaks the length rule too; the
        // message about spaces must win.
        QTest::newRow("space before length") << "a b c d e f g h"
                                             << "x" << kSpaces << w << ""
                                             << "";
        QTest::newRow("13 letters")
            << "ABCDEFGHIJKLM"
            << "x" << QStringLiteral("Words should be between 2 and 12 characters long.") << w << ""
            << "";
        QTest::newRow("one letter")
            << "A"
            << "x" << QStringLiteral("Words should be between 2 and 12 characters long.") << w << ""
            << "";
        // "1" is both too short and not a letter. The length message shows which test comes first
        // here.
        QTest::newRow("length before characters")
            << "1"
            << "x" << QStringLiteral("Words should be between 2 and 12 characters long.") << w << ""
            << "";
        QTest::newRow("digit") << "R2D2"
                               << "" << kBadWord << w << ""
                               << "";
        // Three blanks trim to nothing, which asks for a hint instead of quoting the 1 to 40
        // limits.
        QTest::newRow("empty hint") << "CAT"
                                    << "   " << kNoHint << h << ""
                                    << "";
        QTest::newRow("41-character hint")
            << "CAT" << QString(41, u'x')
            << QStringLiteral("Hints should be between 1 and 40 characters long.") << h << ""
            << "";
        // Exactly 40 is still allowed; together with the 41-character row this pins the limit from
        // both sides.
        QTest::newRow("40-character hint") << "CAT" << QString(40, u'x') << QString() << ok << "CAT"
                                           << "X" + QString(39, u'x');
        QTest::newRow("hash in hint") << "CAT"
                                      << "No #1" << kBadHint << h << ""
                                      << "";
    }
    void wordAndHint() { check(false); }

    // The batch editor: its own order and its own texts.
    void batchEntry_data() {
        columns();
        const auto ok = EntryBox::None, w = EntryBox::Word, h = EntryBox::Hint;
        // A hyphen is allowed in a word and a comma in a hint.
        QTest::newRow("accepted") << " well-known "
                                  << " famous, said it " << QString() << ok << "WELL-KNOWN"
                                  << "Famous, said it";
        QTest::newRow("space") << "ICE CREAM"
                               << "Cold" << kSpaces << w << ""
                               << "";
        QTest::newRow("characters before emptiness") << "ST.IVES"
                                                     << "" << kBadWord << w << ""
                                                     << "";
        // Two blanks count as an empty word and not as a word with spaces, so trimming has to come
        // before the search for spaces.
        QTest::newRow("empty word") << "  "
                                    << "Hint" << QStringLiteral("Please enter a word.") << w << ""
                                    << "";
        QTest::newRow("13 letters")
            << "ABCDEFGHIJKLM"
            << "x"
            << QStringLiteral("The maximum word length is 12 letters. Please enter another word.")
            << w << ""
            << "";
        QTest::newRow("one letter")
            << "A"
            << "x"
            << QStringLiteral("Invalid word or hint. Words should not be a number (in digits) and "
                              "should be at least 2 characters long.")
            << w << ""
            << "";
        // The hint has 42 characters and starts with an asterisk, so it breaks two rules. The bad
        // character is reported, not the length.
        QTest::newRow("hint characters before its length")
            << "CAT"
            << "*" + QString(41, u'x') << kBadHint << h << ""
            << "";
        QTest::newRow("41-character hint")
            << "CAT" << QString(41, u'x')
            << QStringLiteral(
                   "The maximum length of hints is 40 characters. Please enter another hint.")
            << h << ""
            << "";
        QTest::newRow("empty hint") << "CAT"
                                    << "" << kNoHint << h << ""
                                    << "";
    }
    void batchEntry() { check(true); }
};

QTEST_GUILESS_MAIN(TestWordEntryRules)
#include "TestWordEntryRules.moc"
