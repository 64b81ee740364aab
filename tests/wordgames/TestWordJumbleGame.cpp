// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "WordJumbleGame.h"

#include <QTest>

#include <memory>

namespace {

// A game on virtual time: the list, the options, and the moves a child would make.
struct Play {
    // The order of these members matters: sound is built from env, and the game is given env's
    // clock and sound. Members are destroyed in reverse, so the game goes before the things it was
    // given.
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    std::unique_ptr<WordJumbleGame> game;
    QStringList endings;
    int bonuses = 0;

    // A test that needs a particular shuffle passes its own generator; the others share the one in
    // env.
    explicit Play(const QStringList& words, bool showFirstLetter = false,
                  Random* random = nullptr) {
        // As the word lists screen hands over.
        GameRequest request;
        WordList& list = request.list;
        // Hints are numbered from 1 and word indexes from 0, so the hint of the word in play is
        // "Hint" followed by wordIndex() + 1.
        for (int i = 0; i < words.size(); ++i) {
            list.append(words[i], QStringLiteral("Hint %1").arg(i + 1));
        }
        request.livesWordCount = std::min(10, list.count());
        request.options =
            GameOptions{.showFirstLetter = showFirstLetter, .showHints = true, .upperCase = true};
        game = std::make_unique<WordJumbleGame>(request, env.clock, random ? *random : env.random,
                                                sound);
        // Both signals are connected before begin() so that nothing sent from there on is missed.
        QObject::connect(game.get(), &WordJumbleGame::gameEnded,
                         [this](const QString& m) { endings << m; });
        QObject::connect(game.get(), &WordJumbleGame::bonusEarned, [this] { ++bonuses; });
        game->begin();
    }
    QString word() const { return game->word(); }
    // Joins the captions of all 12 tiles. For a shorter word the result equals its letters only if
    // the spare tiles have empty captions.
    QString tiles() const {
        QString out;
        for (int t = 1; t <= 12; ++t)
            out += game->tileCaption(t);
        return out;
    }
    // One key, then the 250 ms the guard holds.
    void type(const QString& keys) {
        // The wait after each key lets the next one through the guard, but it also moves the
        // game's own clock: a 12-letter word takes 3000 ms of virtual time.
        for (QChar c : keys) {
            game->typeKey(c);
            env.clock.advance(250);
        }
    }
    // Moves on in steps of 50 ms until the tick count is reached, and returns at once if it
    // already is. The test for ended() stops the loop when the game finishes before that tick.
    void runToTick(int ticks) {
        while (game->timeTicks() < ticks && !game->ended())
            env.clock.advance(50);
    }
};

} // namespace

class TestWordJumbleGame : public QObject {
    Q_OBJECT
  private slots:
    void livesAndPlayableWords_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("lives");
        QTest::addColumn<int>("playable");
        QTest::newRow("4 words") << QStringList(4, QStringLiteral("CAT")) << 1 << 4;
        QTest::newRow("10 words") << QStringList(10, QStringLiteral("CAT")) << 3 << 10;
        // Words the 12 tiles cannot deal with the first letter off tile 1 count as played.
        QTest::newRow("1 and 13 letters")
            << QStringList{QStringLiteral("A"), QStringLiteral("ABCDEFGHIJKLM"),
                           QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("EMU")}
            << 1 << 3;
    }
    void livesAndPlayableWords() {
        QFETCH(QStringList, words);
        QFETCH(int, lives);
        QFETCH(int, playable);
        Play p(words);
        QCOMPARE(p.game->lives(), lives);
        QCOMPARE(p.game->playableWords(), playable);
        // Pictures fill from index 0, so with one life only the first of the three places has one.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.game->lifeHasPicture(i), i < lives);
        p.game->startJumble();
        QVERIFY(p.word().size() >= 2 && p.word().size() <= 12);
    }

    // Plays the list to its end without a mistake. Typing a word takes 3000 ms, less than either
    // pace checked below, so no tick falls inside a word and each one scores its full 12 points.
    void aWholeGameWonQuickensTheClockAndEarnsTheBonus() {
        // Five 12-letter words: 60 points, the bonus is earned on the fifth.
        Play p(QStringList(5, QStringLiteral("ABCDEFGHIJKL")));
        QCOMPARE(p.game->pace(), 6000);
        p.game->startJumble();
        QVERIFY(!p.game->beginShown());
        QVERIFY(!p.game->highScoresMenuEnabled());
        QCOMPARE(p.env.audio.names().value(0), QStringLiteral("b"));
        QList<int> paces;
        for (int w = 0; w < 5; ++w) {
            QVERIFY(p.game->clockRunning());
            paces << p.game->pace();
            // The answer text starts with a blank, so a single blank means that no letter has been
            // chosen. Finding it at the top of each round shows that the next word was dealt
            // without another call.
            QCOMPARE(p.game->answer(), QStringLiteral(" "));
            p.type(p.word());
        }
        // A word found before the clock's first tick: the next ticks every 4500 ms.
        QCOMPARE(paces.mid(0, 2), (QList<int>{6000, 4500}));
        QCOMPARE(p.game->wordPoints(), 60);
        QCOMPARE(p.bonuses, 1);
        // Every word found cheers; the last one announces the bonus instead.
        const QStringList heard = p.env.audio.names();
        QVERIFY(!heard.contains(QStringLiteral("r")));
        // A found word cheers with either of two sounds, so the test adds up both. Five words give
        // four cheers, because the fifth makes way for the bonus sound.
        QCOMPARE(heard.count(QStringLiteral("5")) + heard.count(QStringLiteral("9")), 4);
        QCOMPARE(p.endings, QStringList{QStringLiteral(
                                "Well done. You have got all the words in the list and "
                                "scored 60 points. There are no more points available.")});
        QVERIFY(p.env.audio.names().contains(QStringLiteral("7")));
        QVERIFY(p.game->highScoresMenuEnabled());
        QVERIFY(!p.game->clearShown());
    }

    // Four words give one life, so the third wrong answer costs that life and ends the game.
    void aWholeGameLostByThreeWrongAnswers() {
        Play p({QStringLiteral("CAT"), QStringLiteral("CAT"), QStringLiteral("CAT"),
                QStringLiteral("CAT")});
        p.game->startJumble();
        bool bang = false;
        // The bang may be over by the time type() returns, so it is sampled at every changed
        // signal and remembered.
        connect(p.game.get(), &WordJumbleGame::changed,
                [&] { bang = bang || p.game->bangShown(); });
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // TAC uses the same three letters as CAT. The answer is therefore full after the third
            // key and is judged then, without any further call.
            p.type(QStringLiteral("TAC"));
            if (attempt < 3) {
                QCOMPARE(p.game->wrongLetters(), attempt);
                QCOMPARE(p.game->answer(), QStringLiteral(" ")); // the tiles are back
                QVERIFY(p.game->returnMenuEnabled());
                QVERIFY(!p.game->happy());
            }
        }
        QCOMPARE(p.game->livesLost(), 1);
        QVERIFY(bang);
        QVERIFY(!p.game->lifeHasPicture(0));
        const QStringList played = p.env.audio.names();
        // Joining the names checks that the three sounds follow each other directly and in this
        // order, which separate searches would not show.
        QVERIFY(played.join(',').contains(QStringLiteral("w,4a,4b")));
        QVERIFY(played.contains(QStringLiteral("b1")));
        QCOMPARE(played.last(), QStringLiteral("3"));
        QCOMPARE(p.endings, QStringList{QStringLiteral("Why not have another game?")});
        QCOMPARE(p.game->wordPoints(), 0);
    }

    void unrecordedWordsAreSpokenAtTheirEndWhenAsked() {
        for (int on : {0, 1}) {
            Play p(QStringList(4, QStringLiteral("CAT")));
            // With four words there is one life: the first word is found, and the second is lost
            // after three wrong answers and ends the game. With the option on, both outcomes speak
            // the word, in small letters.
            p.env.state.speakUnrecorded = on;
            p.game->startJumble();
            p.type(QStringLiteral("CAT")); // found
            for (int attempt = 0; attempt < 3; ++attempt)
                p.type(QStringLiteral("TAC")); // lost
            QStringList said;
            for (const auto& s : p.env.speech.said) {
                QVERIFY(!s.wait); // the game's clocks go on
                said << s.text;
            }
            const QStringList expected =
                on ? QStringList{QStringLiteral("cat"), QStringLiteral("cat")} : QStringList();
            QCOMPARE(said, expected);
        }
    }

    void theClockGivesTheHintTheFirstLetterAndTheWord() {
        // The second life matters, because the test goes on after the first is lost to see the
        // next word start afresh.
        Play p(QStringList(5, QStringLiteral("LION"))); // two lives
        p.game->startJumble();
        // The word starts with L, so " IO" is a wrong beginning. At tick 6 it is swept away and
        // replaced by the given L.
        p.type(QStringLiteral("IO")); // not started right
        p.runToTick(2);
        QCOMPARE(p.game->instruction(),
                 QStringLiteral("Click on the letters in the correct order."));
        p.runToTick(3);
        QVERIFY(p.game->hintShown());
        QCOMPARE(p.game->instruction(), QStringLiteral("Hint %1").arg(p.game->wordIndex() + 1));
        // Each tick takes ten percent off, so three ticks leave 100 - 30 = 70.
        QCOMPARE(p.game->percentText(), QStringLiteral("70 %"));
        p.runToTick(6);
        QCOMPARE(p.game->answer(), QStringLiteral(" L"));
        QVERIFY(p.game->tileUsed(p.game->givenFirstTile()));
        // Clear gives the used tiles back but keeps the given letter.
        p.type(QStringLiteral("N"));
        p.game->clearAnswer();
        QCOMPARE(p.game->answer(), QStringLiteral(" L"));
        // Adding up the flags counts the used tiles. After Clear only the tile of the given L may
        // still be taken, so N must have been released.
        int used = 0;
        for (int t = 1; t <= 4; ++t)
            used += p.game->tileUsed(t);
        QCOMPARE(used, 1);
        // While the word is revealed nothing more is taken.
        QString revealed;
        // The clock calls this handler during a pause. The pause of 3 seconds is the one in which
        // the word is shown, so others are passed over; the handler then tries both the mouse and
        // the keyboard.
        p.env.clock.onPause = [&](int seconds) {
            if (seconds != 3)
                return;
            for (int t = 1; t <= 4; ++t)
                if (!p.game->tileUsed(t))
                    p.game->clickTile(t);
            p.game->typeKey(u'I');
            revealed = p.game->instruction() + QLatin1Char('|') + p.game->answer();
        };
        while (p.game->livesLost() == 0)
            p.env.clock.advance(50);
        QCOMPARE(revealed, QStringLiteral("The word is: LION| L"));
        QVERIFY(p.env.audio.names().contains(QStringLiteral("8")));
        QCOMPARE(p.game->livesLost(), 1);
        // The next word starts from the beginning: tick count back at 0, clock running, and still
        // the slow pace of 6000 ms because the lost word was not found early.
        QCOMPARE(p.game->pace(), 6000);
        QCOMPARE(p.game->timeTicks(), 0);
        QVERIFY(p.game->clockRunning());
    }

    // The word begins with the same letter twice. The option gives the first E at the start and
    // tick 6 gives the second, which must come from the other E tile.
    void eelWithTheFirstLetterShown() {
        Play p({QStringLiteral("EEL")}, true);
        p.game->startJumble();
        QCOMPARE(p.game->answer(), QStringLiteral(" E"));
        p.runToTick(6);
        QCOMPARE(p.game->answer(), QStringLiteral(" EE"));
        const int first = p.game->givenFirstTile(), second = p.game->givenSecondTile();
        QVERIFY(first != 0 && second != 0 && first != second);
        QVERIFY(p.game->tileUsed(first) && p.game->tileUsed(second));
        p.type(QStringLiteral("L"));
        // Two letters were given, yet only one is taken off: 3 - 1 = 2.
        QCOMPARE(p.game->wordPoints(), 2); // its length less the letter given
        QCOMPARE(p.endings.size(), 1);
    }

    void typingGuardAndTheLowerTileFirst() {
        Play p({QStringLiteral("BOOK"), QStringLiteral("BOOK")});
        // This early key must not start the 250 ms guard either, since the b below is typed at the
        // same virtual moment and is accepted.
        p.game->typeKey(u'B'); // no tiles yet
        p.game->startJumble();
        QCOMPARE(p.game->answer(), QStringLiteral(" "));
        p.game->typeKey(u'b');
        // 249 ms is still too soon and one more makes the full 250, so the two advances pin the
        // edge of the guard.
        p.env.clock.advance(249);
        p.game->typeKey(u'O'); // within 250 ms of the last key
        QCOMPARE(p.game->answer(), QStringLiteral(" B"));
        p.env.clock.advance(1);
        p.game->typeKey(u'o');
        QCOMPARE(p.game->answer(), QStringLiteral(" BO"));
        int lowestO = 0;
        // Counting down leaves the lowest of the two O tiles in lowestO, whichever way the word
        // was shuffled.
        for (int t = 4; t >= 1; --t)
            if (p.game->tileCaption(t) == QLatin1String("O"))
                lowestO = t;
        QVERIFY(p.game->tileUsed(lowestO));
        // Backspace on a tile goes through the same guard; elsewhere it is Clear at once.
        p.game->backspace(true);
        QCOMPARE(p.game->answer(), QStringLiteral(" BO"));
        p.game->backspace(false);
        QCOMPARE(p.game->answer(), QStringLiteral(" "));
        for (int t = 1; t <= 4; ++t)
            QVERIFY(!p.game->tileUsed(t));
    }

    void theFirstLetterNeverLiesOnTile1() {
        // Fixed seeds make each shuffle repeatable, so a failing seed can be run again. The lists
        // hold the shortest and the longest word the tiles can deal.
        for (quint32 seed = 1; seed <= 300; ++seed) {
            Random random(seed);
            Play p({QStringLiteral("OX"), QStringLiteral("WORDGAMEPLUS")}, false, &random);
            p.game->startJumble();
            const QString w = p.word();
            QVERIFY(p.game->tileCaption(1) != w.left(1));
            // Comparing sorted letters shows that the tiles are a rearrangement of the word, with
            // no letter lost or doubled. For OX, the rule about tile 1 leaves XO as the only deal.
            QString sorted = p.tiles(), letters = w;
            std::sort(sorted.begin(), sorted.end());
            std::sort(letters.begin(), letters.end());
            QCOMPARE(sorted, letters);
            if (w == QLatin1String("OX"))
                QCOMPARE(p.tiles(), QStringLiteral("XO"));
        }
    }

    void endMessages_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("message");
        // The rows sit on both sides of the two thresholds: praise starts at 12 points and the
        // bonus game at 50.
        QTest::newRow("11") << 11 << QStringLiteral("Why not have another game?");
        QTest::newRow("12") << 12
                            << QStringLiteral("Well done. You have scored 12 points. Why not have "
                                              "another game?");
        QTest::newRow("49") << 49
                            << QStringLiteral("Well done. You have scored 49 points. Why not have "
                                              "another game?");
        QTest::newRow("50") << 50
                            << QStringLiteral(
                                   "Well done. You have scored 50 points.\n\nYou qualify "
                                   "for a bonus game!");
    }
    void endMessages() {
        QFETCH(int, points);
        QFETCH(QString, message);
        QCOMPARE(WordJumbleGame::progressMessage(points), message);
    }
};

QTEST_GUILESS_MAIN(TestWordJumbleGame)
#include "TestWordJumbleGame.moc"
