// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QTest>

namespace {

// The order matters: soundOffSilencesEveryEffect walks the values from Click to Bang, so a new
// operation belongs between those two or that loop will skip it. The enum is unscoped but still
// converts to int only one way; the data table stores ints and the tests cast them back with
// Op(op).
enum Op { Click, Wrong, Right, RightAsync, Alarm, GameLost, Fanfare, Beat, WordEnd, Bang };

// Runs one effect operation with its argument.
void run(SoundPlayer& player, Op op, int arg = 0) {
    switch (op) {
    case Click: // arg: 0 a screen's click, 1 a game's click that goes on, 2 one that waits
        // With 0 no wait is named and the player decides from the activity: the table expects
        // "2:go" in activity 1 and "2:wait" in activity 3. Other values name the wait themselves,
        // and only 2 means Wait, so 4 from the sound-off loop becomes Go.
        if (arg == 0)
            player.playClick();
        else
            player.playClick(arg == 2 ? ClickWait::Wait : ClickWait::Go);
        break;
    case Wrong:
        player.playWrong();
        break;
    case Right: // arg: the word is done
        // Anything but 0 counts as a finished word. That branch draws its cheer at random, which
        // is why the effects table only holds the row with 0 and cheerIsDrawnAtRandom covers the
        // rest.
        player.playRight(arg != 0);
        break;
    case RightAsync:
        player.playRightAsync();
        break;
    case Alarm:
        player.playAlarm();
        break;
    case GameLost:
        player.playGameLost();
        break;
    case Fanfare:
        player.playFanfare();
        break;
    case Beat:
        player.playBeat(arg);
        break;
    case WordEnd: // arg: wrong answers to the word
        player.playWordEnd(arg);
        break;
    case Bang:
        player.playBang();
        break;
    }
}

// "name:wait" or "name:go" for each play.
QStringList heard(const ScriptedAudio& audio) {
    QStringList out;
    // The names and the plays are read with the same index, so this relies on names() giving one
    // entry per play in the order of the plays.
    const QStringList names = audio.names();
    for (qsizetype i = 0; i < names.size(); ++i)
        out << names.at(i) + (audio.plays.at(i).wait ? ":wait" : ":go");
    return out;
}

// The files played, then "said <text> <voice>:wait" or ":go" for each word spoken.
QStringList heard(const TestEnv& env) {
    // The two logs are joined one after the other, not merged by time. An expected list therefore
    // shows the order within the recordings and within the speech, but not which of the two was
    // heard first.
    QStringList out = heard(env.audio);
    for (const ScriptedSpeech::Said& s : env.speech.said)
        out << QStringLiteral("said %1 %2%3").arg(s.text, s.voice, s.wait ? ":wait" : ":go");
    return out;
}

} // namespace

// Checks which sounds the player starts, in what order and whether it waits for them. The tests
// share one pattern: fill the state of a fresh TestEnv, build a SoundPlayer on that state and its
// services, call it, then read the plays, spoken words, beeps and paint waits that the scripted
// services counted. A slot ending in _data feeds its rows to the slot of the same name. Nothing is
// carried from one row to the next, because each run builds its own environment.
class TestSoundPlayer : public QObject {
    Q_OBJECT
  private slots:
    void effectsAndTheirWaiting_data() {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("arg");
        // Activities travel as numbers and are cast back in the test. The row names tie 1 to
        // Spelling and 3 to Word Jumble, the one whose plain click is waited for.
        QTest::addColumn<int>("activity");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("click in Spelling") << int(Click) << 0 << 1 << QStringList{"2:go"};
        QTest::newRow("click in Word Jumble waits")
            << int(Click) << 0 << 3 << QStringList{"2:wait"};
        QTest::newRow("click in the Word Jumble game waits")
            << int(Click) << 2 << 3 << QStringList{"2:wait"};
        // An explicit Go overrules the activity: the same activity 3 that waits with argument 0
        // does not wait here.
        QTest::newRow("click leaving Word Jumble") << int(Click) << 1 << 3 << QStringList{"2:go"};
        QTest::newRow("wrong") << int(Wrong) << 0 << 1 << QStringList{"w:wait"};
        QTest::newRow("right") << int(Right) << 0 << 1 << QStringList{"r:wait"};
        QTest::newRow("right async") << int(RightAsync) << 0 << 1 << QStringList{"r:go"};
        QTest::newRow("alarm") << int(Alarm) << 0 << 2 << QStringList{"4b:go"};
        QTest::newRow("game lost") << int(GameLost) << 0 << 2 << QStringList{"3:wait"};
        // Two files from one call, both waited for, so the second starts only after the first has
        // ended.
        QTest::newRow("fanfare") << int(Fanfare) << 0 << 1 << QStringList{"v:wait", "7:wait"};
        QTest::newRow("beat 3") << int(Beat) << 3 << 1 << QStringList{"beat3:wait"};
        QTest::newRow("beat 9") << int(Beat) << 9 << 2 << QStringList{"beat9:wait"};
        // Numbers above 9 fall back to the last beat: 12 gives beat9, the same file as 9 itself in
        // the row before.
        QTest::newRow("beat 12 is capped") << int(Beat) << 12 << 2 << QStringList{"beat9:wait"};
        // The count of wrong answers picks the sound: 3 gives the pair 4a and 4b, while 1 in the
        // next row gives the single file 8.
        QTest::newRow("word end after three wrong answers")
            << int(WordEnd) << 3 << 3 << QStringList{"4a:wait", "4b:wait"};
        QTest::newRow("word end, time ran out") << int(WordEnd) << 1 << 3 << QStringList{"8:wait"};
        QTest::newRow("bang") << int(Bang) << 0 << 3 << QStringList{"b1:wait"};
    }
    void effectsAndTheirWaiting() {
        QFETCH(int, op);
        QFETCH(int, arg);
        QFETCH(int, activity);
        QFETCH(QStringList, expected);
        TestEnv env;
        env.state.activity = Activity(activity);
        env.state.currentName = "Anna";
        // The recording has to exist before findWordSound is called, or there would be no found
        // sound for the effect to clear and the check after run() would prove nothing.
        env.write("Anna/x.wav", "RIFF");
        SoundPlayer player(env.state, env.services);
        player.findWordSound("x");
        QCOMPARE(player.foundSound(), QString("x"));
        run(player, Op(op), arg);
        QCOMPARE(heard(env.audio), expected);
        // Playing an effect forgets the word sound found before it, whichever row ran. With the
        // sound off the found sound stays, as soundOffSilencesEveryEffect shows.
        QVERIFY(player.foundSound().isEmpty());
        // The effects come from the program folder.
        env.audio.plays.clear();
        player.playEffect("w");
        // value(0) yields a default play when nothing was logged, so a silent player fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(env.audio.plays.value(0).file, QString("w.wav"));
    }

    void handOverClick_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("soundOff");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("held");
        QTest::newRow("Word Jumble: built while the click plays")
            << 3 << 0 << QStringList{"2:go"} << true;
        QTest::newRow("Spelling") << 1 << 0 << QStringList{"2:go"} << false;
        // Without a click there is nothing to wait for, but the hand-over must still run its
        // callback: the test checks built in this row too.
        QTest::newRow("sound off") << 3 << 1 << QStringList{} << false;
    }
    void handOverClick() {
        QFETCH(int, activity);
        QFETCH(int, soundOff);
        QFETCH(QStringList, expected);
        QFETCH(bool, held);
        TestEnv env;
        env.state.activity = Activity(activity);
        env.state.soundOff = soundOff;
        // Stands for a click that is still being heard. A held hand-over brings it down to 0
        // within a single paint wait; one that is not held leaves the 3 untouched.
        env.audio.stillPlaying = 3;
        SoundPlayer player(env.state, env.services);
        // A failed QCOMPARE inside the lambda returns from the lambda only. The flag then stays
        // false, so the QVERIFY after the call stops the test as well.
        bool built = false;
        player.playClickThen([&](Dialogs&) {
            // The click has started and nothing has held the thread yet.
            QCOMPARE(heard(env.audio), expected);
            QCOMPARE(env.desktop.paintWaits, 0);
            built = true;
        });
        // Checked straight after the call, so the callback must have run before playClickThen
        // returned, not from a later event.
        QVERIFY(built);
        QCOMPARE(heard(env.audio), expected);
        // Held until the click was no longer heard, and only where the click waits.
        QCOMPARE(env.desktop.paintWaits, held ? 1 : 0);
        QCOMPARE(env.audio.stillPlaying, held ? 0 : 3);
    }

    // Covers the case where the callback itself wants to show or play something. The click has to
    // be over first, so the wait that normally follows the callback moves forward into the first
    // message or sound.
    void handOverWaitsForTheClickBeforeMessagesAndSounds() {
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        SoundPlayer player(env.state, env.services);
        env.dialogs.expect("There are only 3 words in this file!");
        // The callback must use the Dialogs it is handed, since that is the one whose message
        // waits for the click.
        player.playClickThen([&](Dialogs& dialogs) {
            // Set inside the callback because the click has been started by then. The message has
            // to bring this 2 down to 0 before it returns.
            env.audio.stillPlaying = 2;
            dialogs.message("There are only 3 words in this file!", msg::Icon::Exclamation);
            QCOMPARE(env.desktop.paintWaits, 1);
            QCOMPARE(env.audio.stillPlaying, 0);
            player.playEffect("8");
        });
        QCOMPARE(env.desktop.paintWaits, 1); // once ended, the click holds nothing more
        QCOMPARE(heard(env.audio), (QStringList{"2:go", "8:wait"}));

        // Only the plays are cleared. The paint waits go on counting from 1, which is why the
        // second hand-over expects 2 and not 1.
        env.audio.plays.clear();
        player.playClickThen([&](Dialogs&) {
            env.audio.stillPlaying = 1;
            // Even a sound that is not waited for itself must let the click end first, so the wait
            // happens before this call returns.
            player.playRightAsync(); // a sound in the new window starts after the click
            QCOMPARE(env.desktop.paintWaits, 2);
        });
        QCOMPARE(heard(env.audio), (QStringList{"2:go", "r:go"}));
    }

    void soundOffSilencesEveryEffect() {
        for (int activity : {1, 2, 3}) {
            // A new environment for each activity keeps the plays and event runs of one pass out
            // of the next.
            TestEnv env;
            env.state.soundOff = true;
            env.state.activity = Activity(activity);
            env.state.currentName = "Anna";
            env.write("Anna/kept.wav", "RIFF");
            SoundPlayer player(env.state, env.services);
            player.findWordSound("kept");
            // The argument 4 leads through the branches that depend on it: a click with Go, the
            // cheer for a finished word, beat 4 and a word end after four wrong answers.
            for (int op = Click; op <= Bang; ++op)
                run(player, Op(op), 4);
            player.playEffect("6");
            player.playEffectAsync("6");
            QVERIFY(env.audio.plays.isEmpty());
            // A silenced effect returns without clearing the found word sound, unlike the same
            // effects when they are heard.
            QCOMPARE(player.foundSound(), QString("kept"));
            QCOMPARE(env.desktop.eventRuns, 0); // nor does it repaint a game screen
        }
    }

    void cheerIsDrawnAtRandom() {
        // Many cheers: only "5" and "9", "9" about one time in three, and a seeded run
        // repeats itself.
        const auto cheers = [](quint32 seed) {
            TestEnv env;
            env.random = Random(seed);
            SoundPlayer player(env.state, env.services);
            for (int i = 0; i < 3000; ++i)
                player.playRight(true);
            // A cheer that was not waited for replaces the result with a one-item list. Neither
            // "5" nor "9" is in it, so the counts below come to 0 instead of 3000 and the test
            // fails.
            for (const auto& play : env.audio.plays)
                if (!play.wait)
                    return QStringList{"not waited"};
            return env.audio.names();
        };
        const QStringList heard = cheers(12345);
        QCOMPARE(heard.count("5") + heard.count("9"), 3000);
        const double nines = heard.count("9") / 3000.0;
        // A third of 3000 is 1000. The limits admit more than 870 and fewer than 1140, which is
        // wide enough for chance but rules out an even split of 1500. The seed is fixed, so the
        // result does not vary between runs.
        QVERIFY2(nines > 0.29 && nines < 0.38, qPrintable(QString::number(nines)));
        QCOMPARE(cheers(12345), heard);
        // Guards against a cheer that ignores the generator: a fixed pattern would pass the repeat
        // check above but would come out the same for both seeds.
        QVERIFY(cheers(54321) != heard);
    }

    // Caps Lock is switched off only when two conditions meet: the work is case-sensitive and the
    // effect is waited for. The test adds them one at a time, then repeats the full case with the
    // sound off.
    void capsLockGoesOffAfterWaitedEffectsInCaseSensitiveWork() {
        TestEnv env;
        SoundPlayer player(env.state, env.services);
        env.keyboard.capsLock = true;
        player.playWrong();
        QVERIFY(env.keyboard.capsLock); // not case-sensitive: left alone

        env.state.caseSensitive = true;
        player.playEffectAsync("r");
        QVERIFY(env.keyboard.capsLock); // no Caps Lock step without waiting
        player.playBeat(8);
        QVERIFY(!env.keyboard.capsLock);

        // Even when the sound is off.
        env.state.soundOff = true;
        // Pressed again because the beat above has just released it; otherwise the last check
        // would pass without the player doing anything.
        env.keyboard.capsLock = true;
        player.playEffect("w");
        QVERIFY(!env.keyboard.capsLock);
    }

    void findWordSoundLooksInTheNamesFolder_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("present") << "Anna/cat.wav"
                                 << "cat" << 3 << "cat";
        // Folder and file differ in case from the name and the word, yet they match. The found
        // sound keeps the spelling of the word asked for, "Cat", not that of the file.
        QTest::newRow("other letter case") << "anna/CAT.WAV"
                                           << "Cat" << 3 << "Cat";
        QTest::newRow("phrase with accents") << "Anna/le café.wav"
                                             << "le café" << 2 << "le café";
        QTest::newRow("single-word slot") << "Anna/dog.wav"
                                          << "dog" << 401 << "dog";
        QTest::newRow("missing") << "Anna/cat.wav"
                                 << "cow" << 3 << "";
        // Only a .wav counts. A .tmp is a sound still waiting for its word list to be saved, as
        // the recorder's tests show.
        QTest::newRow("pending sound only") << "Anna/cat.tmp"
                                            << "cat" << 3 << "";
        // Taken as a path this would lead back to the existing Anna/cat.wav, so the empty result
        // shows that the word is refused and not merely missing.
        QTest::newRow("word naming a path") << "Anna/cat.wav"
                                            << "../Anna/cat" << 3 << "";
        // Effects are never taken for a word, nor moved into the name's folder.
        QTest::newRow("effect named like a word") << "beat3.wav"
                                                  << "beat3" << 1 << "";
    }
    void findWordSoundLooksInTheNamesFolder() {
        QFETCH(QString, file);
        QFETCH(QString, word);
        QFETCH(int, index);
        QFETCH(QString, expected);
        TestEnv env;
        env.write(file, "RIFF");
        env.state.currentName = "Anna";
        Q_UNUSED(index);
        SoundPlayer player(env.state, env.services);
        player.findWordSound(word);
        QCOMPARE(player.foundSound(), expected);
        // A later word without a sound leaves nothing of this one behind.
        player.findWordSound(QStringLiteral("nothing"));
        QVERIFY(player.foundSound().isEmpty());
        // Looking a word up must leave its file where it was, whether or not it was found.
        QVERIFY(QFileInfo::exists(env.path(file)));
    }

    void sayWordPlaysWithoutWaitingOrAlerts() {
        TestEnv env;
        env.write("Anna/cat.wav", "RIFF");
        env.state.currentName = "Anna";
        env.state.soundOff = true; // does not silence word sounds
        SoundPlayer player(env.state, env.services);
        player.sayWord("cat", true);
        QCOMPARE(heard(env.audio), QStringList{"cat:go"});
        QCOMPARE(env.audio.plays.value(0).file, QString("cat.wav"));
        QCOMPARE(env.desktop.beeps, 0);

        // A word asked for by a click but without a recording gives one beep and no play, so the
        // user notices that nothing can be heard.
        player.sayWord("cow", true);
        QCOMPARE(env.desktop.beeps, 1);
        QCOMPARE(env.audio.plays.size(), 1);

        // With the second argument false the call does nothing at all: both counts stay at 1
        // although cat has a recording.
        player.sayWord("cat", false);
        QCOMPARE(env.desktop.beeps, 1);
        QCOMPARE(env.audio.plays.size(), 1);
    }

    void sayWordInExercise_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sayWords");
        QTest::addColumn<int>("leaving");
        QTest::addColumn<int>("speak");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lead-in and word")
            << "cat" << 1 << 1 << 0 << 0 << QStringList{"s:wait", "cat:wait"};
        // The lead-in does not depend on the recording, so it is heard even when no word follows
        // it.
        QTest::newRow("no recording: lead-in only")
            << "cow" << 1 << 1 << 0 << 0 << QStringList{"s:wait"};
        QTest::newRow("single-word slot: no lead-in")
            << "cat" << 401 << 1 << 0 << 0 << QStringList{"cat:wait"};
        QTest::newRow("slot without recording") << "cow" << 401 << 1 << 0 << 0 << QStringList{};
        QTest::newRow("say words off") << "cat" << 1 << 0 << 0 << 0 << QStringList{};
        QTest::newRow("leaving the screen") << "cat" << 1 << 1 << 1 << 0 << QStringList{};
        // Speech takes only the place of the recording. The lead-in stays, and the spoken word is
        // waited for just as the recording would be.
        QTest::newRow("spoken: no recording")
            << "cow" << 1 << 1 << 0 << 1 << QStringList{"s:wait", "said cow en-us:wait"};
        QTest::newRow("spoken: a recording wins")
            << "cat" << 1 << 1 << 0 << 1 << QStringList{"s:wait", "cat:wait"};
        QTest::newRow("spoken: phrase with accents")
            << "café au lait" << 1 << 1 << 0 << 1
            << QStringList{"s:wait", "said café au lait en-us:wait"};
        QTest::newRow("spoken: say words off") << "cow" << 1 << 0 << 0 << 1 << QStringList{};
        QTest::newRow("spoken: leaving") << "cow" << 1 << 1 << 1 << 1 << QStringList{};
    }
    void sayWordInExercise() {
        QFETCH(QString, word);
        QFETCH(int, index);
        QFETCH(int, sayWords);
        QFETCH(int, leaving);
        QFETCH(int, speak);
        QFETCH(QStringList, expected);
        TestEnv env;
        env.write("Anna/cat.wav", "RIFF");
        env.state.currentName = "Anna";
        // Switched off in all rows to show that the lead-in and the word in an exercise do not
        // obey the setting for effects.
        env.state.soundOff = true;
        env.state.speakUnrecorded = speak;
        SoundPlayer player(env.state, env.services);
        // The single-word slot (401) was a word said on its own, without the lead-in.
        player.sayWordInExercise({.word = word,
                                  .leadIn = index != 401,
                                  .sayWords = sayWords == 1,
                                  .leaving = leaving == 1});
        QCOMPARE(heard(env), expected);
        // A missing recording is passed over silently here, unlike a clicked word, which beeps.
        QCOMPARE(env.desktop.beeps, 0);
    }

    // A clicked word and a word game's finished word, with "Speak unrecorded words".
    void speechStandsInForMissingRecordings_data() {
        QTest::addColumn<bool>("announce"); // the word game's end of a word, else a click
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("speak");
        QTest::addColumn<bool>("voiceInstalled");
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("soundOff");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("beeps");
        QTest::newRow("click: spoken in the US voice")
            << false << "cow" << 1 << true << 0 << 0 << QStringList{"said cow en-us:go"} << 0;
        // The spelling preference picks the voice: 0 gives en-us and 1 gives en-gb.
        QTest::newRow("click: UK spelling, UK voice")
            << false << "colour" << 1 << true << 1 << 0 << QStringList{"said colour en-gb:go"} << 0;
        QTest::newRow("click: 24 letters")
            << false << "abcdefghijklmnopqrstuvwx" << 1 << true << 0 << 0
            << QStringList{"said abcdefghijklmnopqrstuvwx en-us:go"} << 0;
        QTest::newRow("click: recording wins")
            << false << "cat" << 1 << true << 0 << 0 << QStringList{"cat:go"} << 0;
        QTest::newRow("click: option off alerts")
            << false << "cow" << 0 << true << 0 << 0 << QStringList{} << 1;
        QTest::newRow("click: no voice alerts")
            << false << "cow" << 1 << false << 0 << 0 << QStringList{} << 1;
        // The game hands its word over in capitals. It is lowered before speaking, so "COW" is
        // said as "cow".
        QTest::newRow("game: spoken in lower case")
            << true << "COW" << 1 << true << 1 << 0 << QStringList{"said cow en-gb:go"} << 0;
        QTest::newRow("game: recording wins")
            << true << "CAT" << 1 << true << 0 << 0 << QStringList{"cat:go"} << 0;
        // With the option off the game's word end says nothing, even though a recording of cat
        // exists. The option governs the whole announcement here, not just the speech.
        QTest::newRow("game: option off, as ever")
            << true << "CAT" << 0 << true << 0 << 0 << QStringList{} << 0;
        // The announcement at a word's end obeys the sound setting, whereas sayWord plays its
        // recording regardless of it.
        QTest::newRow("game: sound off")
            << true << "COW" << 1 << true << 0 << 1 << QStringList{} << 0;
        QTest::newRow("game: no voice")
            << true << "COW" << 1 << false << 0 << 0 << QStringList{} << 0;
    }
    void speechStandsInForMissingRecordings() {
        QFETCH(bool, announce);
        QFETCH(QString, word);
        QFETCH(int, speak);
        QFETCH(bool, voiceInstalled);
        QFETCH(int, preference);
        QFETCH(int, soundOff);
        QFETCH(QStringList, expected);
        QFETCH(int, beeps);
        TestEnv env;
        env.write("Anna/cat.wav", "RIFF");
        env.state.currentName = "Anna";
        env.state.sayWords = true;
        env.state.speakUnrecorded = speak;
        env.speech.voiceInstalled = voiceInstalled;
        env.state.spellingPreference = preference;
        env.state.soundOff = soundOff;
        SoundPlayer player(env.state, env.services);
        // The option alone is not enough: a voice must be installed too, so the two "no voice"
        // rows expect false although speak is 1.
        QCOMPARE(player.speaksUnrecordedWords(), speak == 1 && voiceInstalled);
        if (announce) {
            player.announceWord(word);
        } else {
            player.sayWord(word, env.state.sayWords);
        }
        QCOMPARE(heard(env), expected);
        QCOMPARE(env.desktop.beeps, beeps);
    }

    // The rows spell out the rule: a loudspeaker is always needed, and beside it either a recorder
    // or the voice. Voice without loudspeaker, 0-0-1, therefore gives false.
    void clickedWordsAreHeardWithARecorderOrTheVoice_data() {
        QTest::addColumn<int>("canRecord");
        QTest::addColumn<int>("canPlay");
        QTest::addColumn<int>("speak");
        QTest::addColumn<bool>("heard");
        QTest::newRow("recorder") << 1 << 1 << 0 << true;
        QTest::newRow("loudspeaker only") << 0 << 1 << 0 << false;
        QTest::newRow("loudspeaker and voice") << 0 << 1 << 1 << true;
        QTest::newRow("voice, no loudspeaker") << 0 << 0 << 1 << false;
    }
    void clickedWordsAreHeardWithARecorderOrTheVoice() {
        QFETCH(int, canRecord);
        QFETCH(int, canPlay);
        QFETCH(int, speak);
        TestEnv env;
        env.state.canRecord = canRecord;
        env.state.canPlay = canPlay;
        env.state.speakUnrecorded = speak;
        // QTEST compares with the "heard" column of the current row directly, which is why that
        // column is not fetched above.
        QTEST(SoundPlayer(env.state, env.services).canSayWords(), "heard");
    }
};

// The player is tested through scripted services and no widgets, so an application object without
// a GUI is enough. The moc include after it is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "TestSoundPlayer.moc"
