// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "PickerFixtures.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "WordPickerDialog.h"

#include <QFontInfo>

namespace {
// Of the words used in these tests, "cat" alone has a recording, so "dog" stands for a word
// without one. The name, speech and recording settings are the usual case; tests change them
// before building the picker.
struct PickerEnv : TestEnv {
    SoundPlayer sound{state, services};
    PickerEnv() {
        state.currentName = "Ann";
        state.sayWords = true;
        state.canRecord = true;
        write("Ann/cat.wav", "RIFF");
    }
};
} // namespace

// Most tests show the picker directly and press its controls; the last goes through
// DialogWordPicker, which runs it modally. In both, the result counts from one, with 0 for no word
// taken: "cat" in dog, cat, sun gives 2.
class TestWordPickerDialog : public QObject {
    Q_OBJECT
  private slots:
    // The first three columns are set up, the last three expected. An empty title leaves the
    // picker's own, built from the current name.
    void titleAndHints_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("canRecord");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<bool>("speaker");
        QTest::newRow("view") << "" << 1 << false << "Current spellings :  Ann" << true << true;
        QTest::newRow("no recorder")
            << "" << 0 << false << "Current spellings :  Ann" << false << false;
        // Without a recorder the hint still shows, because deleting needs it, while the
        // loudspeaker stays hidden.
        QTest::newRow("delete") << "Choose the word to delete" << 0 << true
                                << "Choose the word to delete" << true << false;
        // Recording is possible here, yet hint and loudspeaker are both hidden: the title alone
        // makes the difference.
        QTest::newRow("misspellings") << "Commonly misspelled words." << 1 << false
                                      << "Commonly misspelled words." << false << false;
    }
    void titleAndHints() {
        QFETCH(QString, title);
        QFETCH(int, canRecord);
        QFETCH(bool, deleting);
        PickerEnv env;
        env.state.nameSelected = true;
        env.state.canRecord = canRecord;
        WordPickerDialog picker(env.state, env.services, env.sound);
        if (deleting)
            picker.setDeleting();
        if (!title.isEmpty())
            picker.setWindowTitle(title);
        // Has to come before the checks below, since isVisible is false for any child of a window
        // not yet shown.
        picker.show();
        QTEST(picker.windowTitle(), "shownTitle");
        QTEST(picker.findChild<Label*>("Label6")->isVisible(), "hint");
        QTEST(picker.findChild<Image*>("Image2")->isVisible(), "speaker");
    }

    // From the keyboard: the list has the focus, Down moves, Enter takes; the words are in
    // the children's font when that is on.
    void keyboardDeletesTheWordItMovesTo() {
        PickerEnv env;
        env.state.childLetters = true;
        WordPickerDialog picker(env.state, env.services, env.sound);
        picker.setDeleting();
        picker.setWords({"dog", "cat", "sun"});
        picker.show();
        auto* list = picker.findChild<QListWidget*>("List1");
        QCOMPARE(picker.focusWidget(), list);
        // QFontInfo gives the font really in use after matching, so asking for the family is not
        // enough to pass; it must be available.
        QCOMPARE(QFontInfo(list->font()).family(), QString("Andika"));
        // Starts from a known row: Down then goes from "dog" to "cat", which is the second word.
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(picker.taken(), 2);
        QVERIFY(!picker.isVisible());
    }

    void clickingAWordSaysIt() {
        PickerEnv env;
        WordPickerDialog picker(env.state, env.services, env.sound);
        picker.setWords({"dog", "cat"});
        picker.show();
        pickAndPress(&picker, "cat", "OK");
        QCOMPARE(env.audio.names(), QStringList{"cat"});
        // Viewing is not deleting, so OK closes the picker with nothing taken although a word was
        // clicked.
        QCOMPARE(picker.taken(), 0);
        QVERIFY(!picker.isVisible());
    }

    // A loudspeaker without a microphone: clicked words are heard only through the voice.
    void clickingAWordSpeaksItWithoutARecorder() {
        PickerEnv env;
        env.state.canRecord = false;
        env.state.canPlay = true;
        env.state.speakUnrecorded = true;
        WordPickerDialog picker(env.state, env.services, env.sound);
        picker.setWords({"dog", "cat"});
        picker.show();
        QVERIFY(picker.findChild<Image*>("Image2")->isVisible());
        pickAndPress(&picker, "dog", "OK");
        // "dog" has no recording, so it goes to the voice, and no sound is played.
        QCOMPARE(env.speech.texts(), QStringList{"dog"});
        QVERIFY(env.audio.plays.isEmpty());
    }

    void misspellingsClickDoesNothing() {
        PickerEnv env;
        WordPickerDialog picker(env.state, env.services, env.sound);
        // This title turns off saying the words. "cat" has a recording and would otherwise be
        // heard, so silence here is down to the title; no beep means the click is not treated as a
        // mistake either.
        picker.setWindowTitle(WordPickerDialog::kMisspellingsTitle);
        picker.setWords({"cat"});
        picker.show();
        pickAndPress(&picker, "cat", "OK");
        QVERIFY(env.audio.plays.isEmpty());
        QCOMPARE(env.desktop.beeps, 0);
    }

    void deleteTakesOnlyAClickedWord() {
        PickerEnv env;
        DialogWordPicker picker(env.state, env.services, env.sound);
        picker.prepare("Choose the word to delete", true);
        // Queued before showWords, which does not return until the dialog is closed. Pressing
        // Delete with no word clicked gives 0.
        whenModal([](QWidget* p) {
            QCOMPARE(p->findChild<QPushButton*>("OK")->text(), QString("Delete"));
            pickAndPress(p, {}, "OK");
        });
        QCOMPARE(picker.showWords({"dog", "cat"}, true), 0);
        // Showing to view afterwards is no deletion: OK reads OK and a clicked word is not taken.
        QString caption;
        whenModal([&](QWidget* p) {
            // Copied out while the dialog is open, to be compared once showWords has returned.
            caption = p->findChild<QPushButton*>("OK")->text();
            pickAndPress(p, "dog", "OK");
        });
        QCOMPARE(picker.showWords({"dog", "cat"}, false), 0);
        QCOMPARE(caption, QString("OK"));

        // Forgets the sounds of the earlier rounds, so the count below covers this click alone.
        env.audio.plays.clear();
        whenModal([](QWidget* p) { pickAndPress(p, "cat", "OK"); });
        QCOMPARE(picker.showWords({"dog", "cat"}, true), 2);
        QVERIFY(env.audio.plays.size() == 1); // the click sound only; nothing said
    }
};

QTEST_MAIN(TestWordPickerDialog)
#include "TestWordPickerDialog.moc"
