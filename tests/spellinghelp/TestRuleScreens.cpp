// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageCard.h"
#include "RuleScreens.h"
#include "ScriptedServices.h"
#include "WhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Opens the spelling-rule windows by their menu text and checks what they show and how they close.
// A test first hands answerNextWindow() a callback, then calls openRuleScreen(), which returns
// once the modal window has gone. In between, the callback copies names, texts and positions into
// the test's local variables, and Enter is pressed on OK. The two flags carry what happened to the
// focus and to the window back to the test. Longer rules have a window of their own, while short
// ones share the message card.
bool okHadFocus = false;
bool enterClosed = false;

/// Presses Enter on the OK button of the modal window that opens next, reporting what it saw.
void answerNextWindow(std::function<void(QWidget*)> look) {
    // Cleared first, so that a window that never opens cannot pass on the focus found in an
    // earlier one.
    okHadFocus = false;
    // The callback is copied because it runs after this function has returned. What it captures by
    // reference must live until the window has closed, as the locals of the calling test do.
    whenModalShown([look](QWidget* window) {
        // Runs before Enter is pressed, while the window is still open and its widgets can be
        // measured.
        look(window);
        auto* ok = window->findChild<QPushButton*>("Command1");
        // Asks the window for its own focus widget, which is set even when the desktop has not
        // made the window active.
        okHadFocus = ok && window->focusWidget() == ok;
        if (ok)
            QTest::keyClick(ok, Qt::Key_Return);
        // Read before the fallback below, so it tells whether Enter alone closed the window.
        enterClosed = !window->isVisible();
        // A modal window left open would keep openRuleScreen() from returning and hang the test.
        if (window->isVisible())
            window->close();
    });
}
} // namespace

class TestRuleScreens : public QObject {
    Q_OBJECT
  private slots:
    void menuEntriesOpenTheirWindows_data() {
        // The entry is the menu text with its ampersand, by which openRuleScreen() picks the
        // window; the form is the object name that window must have.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("odd"); // a line kept exactly as written
        QTest::addColumn<bool>("maximised");
        QTest::newRow("plurals")
            << "&Plurals"
            << "plural"
            << "Making Plurals"
            << "4. For words ending  in a consonent followed by y , the y changes to i, " << false;
        QTest::newRow("prefixes") << "Pre&fixes"
                                  << "Prefix"
                                  << "Adding Prefixes to Words"
                                  << "Examples: miscount, misspell, disappear, dissimilar" << false;
        QTest::newRow("suffixes") << "&Suffixes"
                                  << "suffix"
                                  << "Adding the suffix 'full' to a word."
                                  << "When suffixes such as '-er', '-ed', '-ing' are added to a "
                                     "word with a final, silent 'e', the e  is lost., "
                                  << true;
        QTest::newRow("endings 1")
            << "Word endings &1"
            << "wordenda"
            << "Words ending  in -sion"
            << "Examples are: tree, free, see (but not 'me'), tea, pea" << true;
        QTest::newRow("endings 2") << "Word endings &2"
                                   << "wordendb"
                                   << "Adding 'full' to the end of a word"
                                   << "Words with which end in the '-cul' sound." << false;
    }
    void menuEntriesOpenTheirWindows() {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, first);
        QFETCH(QString, odd);
        QFETCH(bool, maximised);
        TestEnv env;
        // Fixes the display size, from which the expected size of a maximised window follows: 1018
        // by 743.
        env.desktop.display = QSize(1024, 768);
        QString name;
        QStringList texts;
        bool wasMaximised = false;
        QSize size;
        QRect okRect;
        QList<QRect> labels;
        answerNextWindow([&](QWidget* window) {
            name = window->objectName();
            texts = qobject_cast<RuleScreen*>(window)->texts();
            wasMaximised = window->windowState() & Qt::WindowMaximized;
            size = window->size();
            auto* ok = window->findChild<QPushButton*>("Command1");
            // Positions are mapped to the window because a widget's own geometry is relative to
            // its parent, and the button and the labels may have different parents.
            okRect = QRect(ok->mapTo(window, QPoint(0, 0)), ok->size());
            for (QLabel* label : window->findChildren<QLabel*>())
                labels << QRect(label->mapTo(window, QPoint(0, 0)), label->size());
        });
        QVERIFY(openRuleScreen(env.state, env.services, entry));
        QVERIFY(okHadFocus);
        QVERIFY(enterClosed);
        QCOMPARE(name, form);
        // With no texts at all, value(0) gives an empty string and the comparison fails cleanly.
        QCOMPARE(texts.value(0), first);
        QVERIFY(texts.contains(odd));
        QCOMPARE(wasMaximised, maximised);
        // Maximised, the window covers the display less its frame, with or without a window
        // manager.
        if (maximised)
            QCOMPARE(size, QSize(1024 - 6, 768 - 25));
        // OK is centred at the bottom, inside the window and clear of every text.
        QVERIFY(qAbs(okRect.center().x() - size.width() / 2) <= 2);
        QVERIFY(QRect(QPoint(0, 0), size).contains(okRect));
        for (const QRect& label : labels)
            QVERIFY2(!label.intersects(okRect), qPrintable(form));
        // No second window may be left waiting behind the one that was answered.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void columnsAndHeadings() {
        TestEnv env;
        RuleScreen plural(env.state, env.services, QStringLiteral("plural"));
        // texts() gives a column as one line with two spaces between its entries, while the label
        // on screen puts each entry on a line of its own. Both forms are checked, here for the
        // singulars and below for the plurals.
        QVERIFY(plural.texts().contains(QStringLiteral("Child  Mouse  Goose  Tooth")));
        QStringList shown;
        for (QLabel* label : plural.findChildren<QLabel*>())
            shown << label->text();
        QVERIFY(shown.contains(QStringLiteral("Children\nMice\nGeese\nTeeth")));
        RuleScreen suffix(env.state, env.services, QStringLiteral("suffix"));
        // The headings are a subset of the texts in window order, and the first is also the
        // window's first text.
        QCOMPARE(suffix.headings(),
                 (QStringList{"Adding the suffix 'full' to a word.",
                              "Suffixes beginning with a vowel.", "Words ending in -y"}));
    }

    void shortRulesUseTheMessageCard_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("text");
        // The letter after the ampersand in the menu text appears underlined in the card's
        // heading. The label returns its text with the tags still in it, so the expected heading
        // has them too.
        QTest::newRow("vowels") << "&Vowel and Consonant"
                                << "<u>V</u>owel and Consonant"
                                << "A vowel is any one of the 5 letters: a, e, i, o, u.  All the "
                                   "other letters in the alphabet are consonants.";
        QTest::newRow("i before e")
            << "i before &e"
            << "i before <u>e</u>"
            << "Most people have heard the rule 'i before e, except after c'. It works for many "
               "words with a long 'ee' sound (eg. receive, believe, ceiling, movies) but not for "
               "'i', 'ay' or short 'e'sounds as in freight, their and reign.";
    }
    void shortRulesUseTheMessageCard() {
        QFETCH(QString, entry);
        QFETCH(QString, heading);
        QFETCH(QString, text);
        TestEnv env;
        QString shownHeading, shownText, name;
        answerNextWindow([&](QWidget* window) {
            name = window->objectName();
            shownHeading = window->findChild<QLabel*>("Label2")->text();
            shownText = window->findChild<QLabel*>("Label1")->text();
        });
        QVERIFY(openRuleScreen(env.state, env.services, entry));
        // Both entries open the same kind of window, so its name does not tell them apart; the
        // heading and the text do.
        QCOMPARE(name, QStringLiteral("element"));
        QCOMPARE(shownHeading, heading);
        QCOMPARE(shownText, text);
    }

    void unknownEntry() {
        TestEnv env;
        // An entry that is not a rule must be turned down without a window, so no callback is set
        // up to close one.
        QVERIFY(!openRuleScreen(env.state, env.services, QStringLiteral("&Quiz")));
    }
};

QTEST_MAIN(TestRuleScreens)
#include "TestRuleScreens.moc"
