// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordGame.h"
#include "GameWords.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A whole game on virtual time: the list, the options, and the moves a child would make.
struct Play {
    // Declared first, and so destroyed last: the player and the game are both built on its
    // services.
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    std::unique_ptr<FindTheWordGame> game;
    QStringList endings;
    int bonuses = 0;

    explicit Play(const QStringList& words, bool showHints = true, bool showFirstLetter = false,
                  bool upperCase = true, const QStringList& hints = {}) {
        // As the word lists screen hands over.
        GameRequest request;
        WordList& list = request.list;
        // Hints given by a test are matched to the words by position, so there must be at least
        // one for each word; without them the words get "Hint 1", "Hint 2" and so on.
        for (int i = 0; i < words.size(); ++i) {
            list.append(words[i],
                        hints.isEmpty() ? QStringLiteral("Hint %1").arg(i + 1) : hints[i]);
        }
        // The count that lives are reckoned from is capped: a list of 40 words hands over 10, one
        // of 4 hands over 4.
        request.livesWordCount = std::min(10, list.count());
        request.options = GameOptions{
            .showFirstLetter = showFirstLetter, .showHints = showHints, .upperCase = upperCase};
        game = std::make_unique<FindTheWordGame>(request, env.clock, env.random, sound);
        QObject::connect(game.get(), &FindTheWordGame::gameEnded,
                         [this](const QString& m) { endings << m; });
        QObject::connect(game.get(), &FindTheWordGame::bonusEarned, [this] { ++bonuses; });
    }
    QString word() const { return game->word(); }

    void start() {
        game->begin();
        env.clock.advance(960); // the fourth tick of the word timer lays out the first word
    }
    // n letters that are not in the word in play.
    QString absent(int n) const {
        // Goes backwards from Z, so for CAT absent(3) is "ZYX" and absent(11) skips the T. The
        // result is shorter than n when the alphabet runs out.
        QString out;
        for (char c = 'Z'; c >= 'A' && out.size() < n; --c)
            if (!word().contains(QLatin1Char(c)))
                out += QLatin1Char(c);
        return out;
    }
    // Finds the word after `wrong` misses, then waits for the next word.
    void solve(int wrong) {
        // guessLetter() is not bound by the same-second rule that box and palette presses follow,
        // so several misses can land without moving the clock.
        for (QChar c : absent(wrong))
            game->guessLetter(c);
        const QString w = word();
        // One guess fills each place that has its letter, so places already filled are skipped:
        // APPLE takes four guesses, not five. Guessing P again, or a first letter already shown,
        // could count as a miss and spoil the points.
        for (int i = 1; i <= w.size(); ++i)
            if (game->place(i) == QLatin1String("__"))
                game->guessLetter(w[i - 1]);
        // A failed check in a helper marks the test as failed but returns from the helper alone;
        // the calling test goes on.
        QVERIFY(game->wordDone());
        env.clock.advance(960);
    }
    // Misses until the balloon bursts, then waits (the burst pauses four seconds itself).
    void burst() {
        const int lost = game->livesLost();
        // Eleven misses burst a fresh balloon. The loop stops at the lost life, so that no guess
        // is left over for what follows.
        for (QChar c : absent(11)) {
            game->guessLetter(c);
            if (game->livesLost() > lost)
                break;
        }
        QCOMPARE(game->livesLost(), lost + 1);
        env.clock.advance(960);
    }
};

// Equal words make the score independent of the draw. Each is worth 2 * 12 + 4 = 28 points less
// one a miss, and leaves 14 letters to miss with, enough for the eleven that burst() needs.
QStringList twelveLetterWords(int n) {
    return QStringList(n, QStringLiteral("ABCDEFGHIJKL"));
}

} // namespace

// Plays the game through its public calls on virtual time. The draw is random, so expected values
// are chosen to hold for whichever word comes up: lists of equal words, totals over a whole list,
// or figures worked out from the word in play.
class TestFindTheWordGame : public QObject {
    Q_OBJECT
  private slots:
    // Each word found cuts the pace to seven tenths: 10000, 7000, 4900, 3430. Hints off makes the
    // start half as long again and first letter off adds three tenths, so both off start at 19500.
    // Its last step, 6688.5, is cut to 6688.
    void paceFollowsTheOptionsAndQuickens_data() {
        QTest::addColumn<bool>("showHints");
        QTest::addColumn<bool>("showFirstLetter");
        QTest::addColumn<QList<int>>("paces");
        QTest::newRow("both on") << true << true << QList<int>{10000, 7000, 4900, 3430};
        QTest::newRow("hints off") << false << true << QList<int>{15000, 10500, 7350, 5145};
        QTest::newRow("first letter off") << true << false << QList<int>{13000, 9100, 6370, 4459};
        QTest::newRow("both off") << false << false << QList<int>{19500, 13650, 9555, 6688};
    }
    void paceFollowsTheOptionsAndQuickens() {
        QFETCH(bool, showHints);
        QFETCH(bool, showFirstLetter);
        QFETCH(QList<int>, paces);
        // Nine words give three lives and outlast the test, which uses up four found words and one
        // burst and then needs a sixth in play.
        Play p(QStringList(9, QStringLiteral("CAT")), showHints, showFirstLetter);
        p.start();
        for (int i = 0; i < paces.size(); ++i) {
            QCOMPARE(p.game->pace(), paces[i]);
            p.solve(0);
        }
        // A burst brings the start pace back for the next word.
        p.burst();
        QCOMPARE(p.game->pace(), paces[0]);
        QVERIFY(p.game->wordInPlay());
    }

    // Either word may be drawn, so the figures come from its length. APPLE starts at 14 and is at
    // 4 after ten misses; OX starts at 8, reaches 1 at the seventh miss and stays there.
    void wordPointsFallToOne() {
        Play p({QStringLiteral("APPLE"), QStringLiteral("OX")});
        p.start();
        const int length = int(p.word().size());
        QCOMPARE(p.game->wordPoints(), 2 * length + 4);
        // Ten is the most that can be missed without a burst, which would take the word out of
        // play.
        const QString misses = p.absent(10);
        for (int i = 0; i < 10; ++i) {
            p.game->guessLetter(misses[i]);
            QCOMPARE(p.game->wordPoints(), std::max(1, 2 * length + 4 - (i + 1)));
        }
        QCOMPARE(p.game->wordPoints(), length == 2 ? 1 : 4);
    }

    // A single space, not an empty string, stands for no hint, both before the fifth miss and when
    // there is nothing to show.
    void hintAtTheFifthMiss_data() {
        QTest::addColumn<bool>("showHints");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("shown");
        QTest::newRow("hints on") << true << "A fruit"
                                  << "A fruit";
        QTest::newRow("hints off") << false << "A fruit"
                                   << " ";
        QTest::newRow("empty hint") << true << ""
                                    << " ";
    }
    void hintAtTheFifthMiss() {
        QFETCH(bool, showHints);
        QFETCH(QString, hint);
        QFETCH(QString, shown);
        Play p({QStringLiteral("APPLE")}, showHints, false, true, {hint});
        p.start();
        const QString misses = p.absent(6);
        for (int i = 0; i < 4; ++i)
            p.game->guessLetter(misses[i]);
        QCOMPARE(p.game->hintText(), QStringLiteral(" "));
        QVERIFY(!p.game->hintShown());
        p.game->guessLetter(misses[4]);
        // This follows the option and not the text: with an empty hint it is still true while the
        // text stays a space.
        QCOMPARE(p.game->hintShown(), showHints);
        QCOMPARE(p.game->hintText(), shown);
        // Letters are still taken after the hint, whatever it was.
        QVERIFY(p.game->wordInPlay());
        // Box 0 is the A, which opens APPLE and is not among the misses, so a refusal here could
        // not be blamed on a used box.
        QVERIFY(p.game->pressBox());
        QVERIFY(p.game->releaseBox(0));
        QCOMPARE(p.game->place(1), QStringLiteral("A"));
    }

    void firstLetterShownAndLettersFilled_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("upperCase");
        QTest::addColumn<QStringList>("afterA");
        QTest::addColumn<int>("wrong");
        // The first letter is given, so guessing A again finds nothing new in APPLE and counts as
        // a miss. In ALPACA it fills places 4 and 6.
        QTest::newRow("APPLE") << "APPLE" << true << QStringList{"A", "__", "__", "__", "__"} << 1;
        QTest::newRow("ALPACA") << "ALPACA" << true << QStringList{"A", "__", "__", "A", "__", "A"}
                                << 0;
        QTest::newRow("alpaca") << "ALPACA" << false << QStringList{"a", "__", "__", "a", "__", "a"}
                                << 0;
    }
    void firstLetterShownAndLettersFilled() {
        QFETCH(QString, word);
        QFETCH(bool, upperCase);
        QFETCH(QStringList, afterA);
        QFETCH(int, wrong);
        Play p({word}, true, true, upperCase);
        p.start();
        QCOMPARE(p.game->place(1), upperCase ? QStringLiteral("A") : QStringLiteral("a"));
        QCOMPARE(p.game->place(2), QStringLiteral("__"));
        // Places are 480 apart, so starting 240 a letter to the left of 6300 centres the row
        // there: APPLE starts at 5100, ALPACA at 4860.
        QCOMPARE(p.game->placeLeft(1), 6300 - 240 * int(word.size()));
        QCOMPARE(p.game->placeLeft(2) - p.game->placeLeft(1), 480);
        // Asking one place past the end of the word gives an empty string, unlike the "__" of a
        // place not yet found.
        QCOMPARE(p.game->place(int(word.size()) + 1), QString());
        p.game->guessLetter(upperCase ? QChar(u'A') : QChar(u'a'));
        QStringList places;
        for (int i = 1; i <= word.size(); ++i)
            places << p.game->place(i);
        QCOMPARE(places, afterA);
        QCOMPARE(p.game->wrongLetters(), wrong);
        // A found letter moves the face once per place filled.
        QCOMPARE(p.env.audio.names().count("r"), 2 - 2 * wrong);
    }

    // After a miss, box presses are ignored until the clock shows another second. What counts is
    // the second and not the time gone by, so 50 ms are enough when they cross the boundary.
    void sameSecondRule() {
        Play p({QStringLiteral("CAT")});
        p.start(); // 09:00:00.960
        p.game->clickBox('X' - 'A');
        QVERIFY(p.game->boxUsed('X' - 'A'));
        p.game->clickBox('Y' - 'A'); // a second miss in the same second is lost
        QVERIFY(!p.game->boxUsed('Y' - 'A'));
        QCOMPARE(p.game->wrongLetters(), 1);
        p.env.clock.advance(50); // 09:00:01.010
        p.game->clickBox('Y' - 'A');
        QVERIFY(p.game->boxUsed('Y' - 'A'));
        // A right letter frees the next press at once.
        p.env.clock.advance(1000);
        // Three right letters within one second, which would stop at the first if right letters
        // held up the next press as misses do.
        p.game->clickBox('C' - 'A');
        p.game->clickBox('A' - 'A');
        p.game->clickBox('T' - 'A');
        QVERIFY(p.game->wordDone());
        // CAT starts at 2 * 3 + 4 = 10 and the misses X and Y took two; the lost press on Y cost
        // nothing.
        QCOMPARE(p.game->totalPoints(), 8);
        // Used boxes stay used until the next word; then all are free again.
        p.game->clickBox('C' - 'A');
        QCOMPARE(p.game->totalPoints(), 8);
    }

    // Presses stamped when they were made, ms after the start of a clock second, each judged
    // in turn: which boxes end up used.
    void pressesJudgedByTheSecondTheyWereMadeIn_data() {
        QTest::addColumn<QList<int>>("atMs");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QString>("taken");
        QTest::newRow("two misses in one second") << QList<int>{100, 900} << "XY"
                                                  << "X";
        // The presses are 200 ms apart but on either side of a second boundary, so both are taken.
        QTest::newRow("a second apart by the clock") << QList<int>{900, 1100} << "XY"
                                                     << "XY";
        QTest::newRow("a right letter frees the next") << QList<int>{100, 200, 300} << "CXY"
                                                       << "CX";
        // C is in the word, yet it is lost: the miss before it blocks the rest of that second for
        // right letters too.
        QTest::newRow("a right letter after a miss") << QList<int>{100, 500} << "XC"
                                                     << "X";
        QTest::newRow("right letters back to back") << QList<int>{10, 20, 30} << "CAT"
                                                    << "CAT";
        // The second X falls in the same second as Y. Had it counted as a press, Y would have been
        // lost.
        QTest::newRow("a used box neither counts nor blocks")
            << QList<int>{100, 1100, 1200} << "XXY"
            << "XY";
    }
    void pressesJudgedByTheSecondTheyWereMadeIn() {
        QFETCH(QList<int>, atMs);
        QFETCH(QString, letters);
        QFETCH(QString, taken);
        Play p({QStringLiteral("CAT")});
        p.start();
        // The next whole second, so that the offsets count from a boundary. The clock stays still
        // while the presses are made, so the verdicts can come from their stamps alone.
        const QDateTime second =
            QDateTime::fromSecsSinceEpoch(p.env.clock.now().toSecsSinceEpoch() + 1);
        for (int i = 0; i < letters.size(); ++i)
            p.game->press(FindTheWordGame::Press::typed(letters[i].unicode() - u'A',
                                                        second.addMSecs(atMs[i])));
        QString used;
        for (int box = 0; box < 26; ++box)
            if (p.game->boxUsed(box))
                used += QChar(u'A' + box);
        // The boxes are read from A to Z, so the expected letters must be sorted to match: "CAT"
        // becomes "ACT".
        std::sort(taken.begin(), taken.end());
        QCOMPARE(used, taken);
    }

    void pressesArrivingDuringAVerdictWaitTheirTurn() {
        // Keys typed while the first letter's sound plays: each is judged after the one
        // before has its verdict, by the second it was typed in, however late that is.
        Play p({QStringLiteral("FROG")});
        p.start();
        const QDateTime second =
            QDateTime::fromSecsSinceEpoch(p.env.clock.now().toSecsSinceEpoch() + 1);
        const auto typed = [&](char letter, int ms) {
            return FindTheWordGame::Press::typed(letter - 'A', second.addMSecs(ms));
        };
        int verdicts = 0;
        // The repaint signal comes while F is being judged, which lets the test press further keys
        // from inside that verdict. Later repaints return at once, or the same keys would be
        // pressed again.
        QObject::connect(p.game.get(), &FindTheWordGame::repaintWanted, [&] {
            if (verdicts++ > 0)
                return;
            p.game->press(typed('R', 300)); // right: F has found its letter by then
            p.game->press(typed('Z', 500)); // a miss after a right letter is taken
            p.game->press(typed('Y', 900)); // lost: the same second as Z
            p.game->press(typed('O', 1200));
            // Moves the clock past the stamps of the waiting keys, so judging them by the current
            // time would give other results. It is well short of the 13000 ms drift, so the
            // balloon stays put.
            p.env.clock.advance(1500); // the sounds took their time
            p.game->press(typed('G', 1400));
            QCOMPARE(p.game->place(2), QStringLiteral("__")); // none judged yet
        });
        p.game->press(typed('F', 100));
        QStringList places;
        for (int i = 1; i <= 4; ++i)
            places << p.game->place(i);
        // By the time the outer press returns, the waiting keys have been judged as well, without
        // a further advance.
        QCOMPARE(places, (QStringList{"F", "R", "O", "G"}));
        QCOMPARE(p.game->wrongLetters(), 1);
        QVERIFY(!p.game->boxUsed('Y' - 'A'));
        // Verdicts in the order typed (after the new word's sound): F, R, the miss Z and its
        // beat, O, G.
        QCOMPARE(p.env.audio.names().mid(1, 6), (QStringList{"r", "r", "w", "beat1", "r", "r"}));
        QVERIFY(p.game->wordDone());
    }

    // Down tests the second and holds the box; up gives the verdict. The release carries no time
    // of its own, so the time of the press is what counts.
    void aMousePressIsHeldUntilItsRelease() {
        Play p({QStringLiteral("CAT")});
        p.start();
        const QDateTime at = p.env.clock.now();
        using Press = FindTheWordGame::Press;
        p.game->press(Press::down('X' - 'A', at));
        QVERIFY(p.game->boxHeld('X' - 'A'));
        QVERIFY(!p.game->boxUsed('X' - 'A'));
        p.game->press(Press::up('X' - 'A'));
        QVERIFY(!p.game->boxHeld('X' - 'A'));
        QVERIFY(p.game->boxUsed('X' - 'A'));
        // A press lost to the same second is never drawn down, and its release does nothing.
        p.game->press(Press::down('Y' - 'A', at));
        QVERIFY(!p.game->boxHeld('Y' - 'A'));
        p.game->press(Press::up('Y' - 'A'));
        QVERIFY(!p.game->boxUsed('Y' - 'A'));
        QCOMPARE(p.game->wrongLetters(), 1);
    }

    void lettersRefusedOutsideAWord() {
        Play p({QStringLiteral("CAT"), QStringLiteral("DOG")});
        p.game->begin();
        // The box may be pressed at any of these moments; it is the release that says whether the
        // letter was taken.
        QVERIFY(p.game->pressBox());
        QVERIFY(!p.game->releaseBox(2)); // no word yet
        p.env.clock.advance(960);
        p.solve(0);
        QVERIFY(p.game->wordInPlay());
        for (QChar c : p.absent(11))
            p.game->guessLetter(c);
        QCOMPARE(p.game->livesLost(), 1);
        QVERIFY(p.game->pressBox());
        // Box 4 is E, which has not been guessed in either word, so the refusal comes from the
        // burst and not from a used box.
        QVERIFY(!p.game->releaseBox(4)); // bursting
    }

    // Accented letters differ from plain ones: E is a miss in CAFÉ. The palette letter is given in
    // lower case and shown in the case of the game.
    void paletteFindsWhatTheBoxesCannot() {
        Play p({QString::fromUtf8("CAFÉ")});
        p.start();
        for (QChar c : QStringLiteral("CAFE"))
            p.game->guessLetter(c);
        QCOMPARE(p.game->wrongLetters(), 1);
        p.game->palettePress(QChar(0xE9)); // é
        QCOMPARE(p.game->place(4), QString::fromUtf8("É"));
        QVERIFY(p.game->wordDone());
        // Same second as the last accepted press: ignored.
        Play q({QString::fromUtf8("ÉTÉ")});
        q.start();
        // A miss from the palette blocks its second just as a box does, so the é after it is lost
        // until the clock moves on.
        q.game->palettePress(QChar(u'x'));
        q.game->palettePress(QChar(0xE9));
        QCOMPARE(q.game->place(1), QStringLiteral("__"));
        q.env.clock.advance(1000);
        q.game->palettePress(QChar(0xE9));
        QCOMPARE(q.game->place(1), QString::fromUtf8("É"));
        QCOMPARE(q.game->place(3), QString::fromUtf8("É"));
    }

    // A lower-case game: the guess is a capital L, while the place and the revealed letters come
    // out small.
    void burstShowsTheLettersNotFound() {
        Play p(QStringList(9, QStringLiteral("APPLE")), true, false, false);
        p.start();
        p.game->guessLetter(u'L');
        const auto revealed = [&] {
            QString out;
            // Reads twelve positions whatever the word's length, so letters left behind beyond a
            // short word would show up too.
            for (int i = 1; i <= 12; ++i)
                out += p.game->revealedLetter(i).isEmpty() ? QStringLiteral(".")
                                                           : p.game->revealedLetter(i);
            return out;
        };
        QCOMPARE(revealed(), QStringLiteral("............"));
        // Hints on and first letter off give a pace of 13000 ms, and the twenty-first drift tick
        // is the one that bursts.
        p.env.clock.advance(21 * 13000); // the drift bursts it
        QCOMPARE(p.game->livesLost(), 1);
        // In the word's own case, only where a letter is missing; the places stay unfound.
        QCOMPARE(revealed(), QStringLiteral("app.e......."));
        QCOMPARE(p.game->place(1), QStringLiteral("__"));
        QCOMPARE(p.game->place(4), QStringLiteral("l"));
        // Laying out the next word clears the revealed letters.
        p.env.clock.advance(960);
        QVERIFY(p.game->wordInPlay());
        QCOMPARE(revealed(), QStringLiteral("............"));
    }

    void driftBurstsOnTheTwentyFirstTick() {
        Play p(QStringList(9, QStringLiteral("CAT")), true, true);
        p.start();
        QCOMPARE(p.game->balloonPos(), QPointF(2365, 500));
        // Both options on give a pace of 10000 ms. Twenty ticks of 120 take the balloon from 500
        // to 2900 with no life lost; one more bursts it.
        p.env.clock.advance(20 * 10000);
        QCOMPARE(p.game->balloonPos().y(), 500.0 + 20 * 120);
        QCOMPARE(p.game->livesLost(), 0);
        p.env.clock.advance(10000);
        QCOMPARE(p.game->livesLost(), 1);
        QVERIFY(p.game->bangShown() == false); // hidden again on the fifth burst tick
        QVERIFY(!p.game->wordInPlay());
        QVERIFY(!p.game->fileMenuEnabled());
        // The clock records the argument plus one, so 4 stands for a single pause(3).
        QCOMPARE(p.env.clock.pauses, QList<int>{4});
        QVERIFY(p.env.audio.names().contains("b1"));
        QVERIFY(p.env.audio.names().contains("4b"));
        // The spare life blinked and ends without its picture; the balloon in play is back.
        p.env.clock.advance(960);
        // Nine words give three balloons, with number 2 in play. The life is taken from the spare
        // next to it, number 1, and the one in play goes back to the top.
        QVERIFY(!p.game->balloonHasPicture(1));
        QVERIFY(p.game->balloonHasPicture(0));
        QVERIFY(p.game->balloonHasPicture(2));
        QVERIFY(p.game->balloonVisible(2));
        QCOMPARE(p.game->balloonPos().y(), 500.0);
        QVERIFY(p.game->wordInPlay());
    }

    void missesDropTheBalloonToTheArrow() {
        Play p({QStringLiteral("CAT")});
        p.start();
        const QString misses = p.absent(11);
        // Each miss drops the balloon by an eleventh of 2620, about 238, so ten leave it near 2882
        // and the eleventh costs the life.
        for (int i = 0; i < 10; ++i) {
            p.game->guessLetter(misses[i]);
            QCOMPARE(p.game->balloonPos().y(), 500 + (i + 1) * 2620.0 / 11);
        }
        QCOMPARE(p.game->livesLost(), 0);
        p.game->guessLetter(misses[10]);
        QCOMPARE(p.game->livesLost(), 1);
    }

    // The rows at 4 and 5 words stand on either side of a step from one life to two; 40 words give
    // no more lives than 9.
    void livesFromTheList_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("lives");
        QTest::newRow("4 words") << 4 << 1;
        QTest::newRow("5 words") << 5 << 2;
        QTest::newRow("9 words") << 9 << 3;
        QTest::newRow("40 words") << 40 << 3;
    }
    void livesFromTheList() {
        QFETCH(int, words);
        QFETCH(int, lives);
        Play p(QStringList(words, QStringLiteral("CAT")));
        p.start();
        QCOMPARE(p.game->lives(), lives);
        // Pictures fill from balloon 0 upwards, and the last one with a picture is the one in
        // play: with two lives that is balloon 1.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.game->balloonHasPicture(i), i < lives);
        QCOMPARE(p.game->activeBalloon(), lives - 1);
    }

    // Each word found gives 28 points less its misses, and bursts give none. The rows at 99 and
    // 100 differ by one miss and so mark where the bonus begins.
    void wholeGamesEndWithTheirMessage_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<QList<int>>("misses"); // per word found
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("bonuses");
        // 28 - 3 = 25. Four words give one life, so the first burst ends the game.
        QTest::newRow("25") << 4 << QList<int>{3} << 25 << "Why not have another game?" << 0;
        QTest::newRow("54") << 4 << QList<int>{0, 2} << 54
                            << "Well done. You have scored 54 points. Why not have another game?"
                            << 0;
        // 28 + 28 + 25 + 18 = 99, one point short of the bonus.
        QTest::newRow("99") << 9 << QList<int>{0, 0, 3, 10} << 99
                            << "Well done. You have scored 99 points. Why not have another game?"
                            << 0;
        QTest::newRow("100") << 9 << QList<int>{0, 0, 2, 10} << 100
                             << "Well done. You have scored 100 points.\n\nYou qualify for a bonus "
                                "game!"
                             << 1;
        // Five words at 28 - 4 = 24 each. With the three bursts that uses eight of the nine words,
        // so the lives run out before the list does.
        QTest::newRow("120") << 9 << QList<int>{4, 4, 4, 4, 4} << 120
                             << "Well done. You have scored 120 points.\n\nYou qualify for a bonus "
                                "game!"
                             << 1;
    }
    void wholeGamesEndWithTheirMessage() {
        QFETCH(int, words);
        QFETCH(QList<int>, misses);
        QFETCH(int, points);
        QFETCH(QString, message);
        QFETCH(int, bonuses);
        Play p(twelveLetterWords(words));
        p.start();
        for (int m : misses)
            p.solve(m);
        // Burns the lives that are left: one burst with four words, three with nine.
        while (p.endings.isEmpty())
            p.burst();
        QCOMPARE(p.game->totalPoints(), points);
        QCOMPARE(p.endings, QStringList{message});
        QCOMPARE(p.bonuses, bonuses);
        QCOMPARE(p.env.audio.names().last(), QStringLiteral("3"));
        // Recorded as the argument plus one, so this was a pause(0), which still takes a second.
        QCOMPARE(p.env.clock.pauses.last(), 1);
        QVERIFY(p.game->ended());
        QVERIFY(!p.game->wordInPlay());
        // Nothing runs after the end.
        const int plays = int(p.env.audio.plays.size());
        // A minute covers several drift ticks even at the slowest pace, so a timer left running
        // would show up as another sound or ending.
        p.env.clock.advance(60000);
        QCOMPARE(p.env.audio.plays.size(), plays);
        QCOMPARE(p.endings.size(), 1);
    }

    void listRunsOut() {
        // Every word found: the fanfare and the all-words message.
        Play all({QStringLiteral("CAT"), QStringLiteral("DOG"), QStringLiteral("PIG")});
        all.start();
        for (int i = 0; i < 3; ++i)
            all.solve(0);
        // Three words without a miss at 10 points each.
        QCOMPARE(all.endings,
                 QStringList{"Well done. You have got all the words in the list and scored 30 "
                             "points. There are no more points available."});
        QCOMPARE(all.env.audio.names().last(), QStringLiteral("7"));

        // A burst among them with a life to spare: no more words.
        Play some(QStringList(5, QStringLiteral("CAT")));
        some.start();
        some.burst();
        for (int i = 0; i < 4; ++i)
            some.solve(0);
        QCOMPARE(some.endings,
                 QStringList{"You have scored 40 points and there are no more words in the list."});
    }

    void handEditedListPlaysToItsEnd() {
        // Thirteen letters, a single letter, an empty entry and one with a space are passed over.
        // The two that remain are played in capitals, whatever their case in the list.
        Play p({QStringLiteral("ABCDEFGHIJKLM"), QStringLiteral("A"), QString(),
                QStringLiteral("TWO WORDS"), QStringLiteral("apple"), QStringLiteral("Ox")});
        p.start();
        QCOMPARE(p.game->playableWords(), 2);
        QCOMPARE(p.game->lives(), 1);
        QVERIFY(p.word() == QStringLiteral("APPLE") || p.word() == QStringLiteral("OX"));
        p.solve(0);
        p.solve(0);
        // APPLE gives 14 and OX gives 8, so the sum is 22 in either order.
        QCOMPARE(p.endings,
                 QStringList{"Well done. You have got all the words in the list and scored 22 "
                             "points. There are no more points available."});
    }

    void eachEntryDrawnOnce() {
        // CAT is there twice on purpose: entries are told apart by their index, so both must come
        // up.
        Play p({QStringLiteral("CAT"), QStringLiteral("CAT"), QStringLiteral("DOG"),
                QStringLiteral("HEN"), QStringLiteral("COW"), QStringLiteral("PIG"),
                QStringLiteral("EMU"), QStringLiteral("OWL"), QStringLiteral("ANT")});
        p.start();
        QSet<int> drawn;
        while (p.endings.isEmpty()) {
            // Read before solve(), which moves on to the next word.
            drawn << p.game->wordIndex();
            p.solve(0);
        }
        QCOMPARE(drawn.size(), 9);
        QCOMPARE(p.game->wordsDone(), 9);
    }

    void drawRandomWordIsUniformOverWhatIsLeft() {
        // Filled in directly, leaving two words among 400 entries. Empty entries must never be
        // drawn, and the words at 6 and at the very last index must both be reachable.
        WordList list;
        list.words = QStringList(400);
        list.hints = QStringList(400);
        list.words[6] = QStringLiteral("CAT");
        list.words[399] = QStringLiteral("DOG");
        Random random(3);
        QSet<int> seen;
        // Drawing does not remove the word, so the same list serves for 50 draws. The seed is
        // fixed, so the outcome is the same on each run.
        for (int i = 0; i < 50; ++i)
            seen << gamewords::drawRandomWord(list, random);
        QCOMPARE(seen, (QSet<int>{6, 399}));
        list.words[6].clear();
        list.words[399].clear();
        // With nothing left to draw the result is a marker value, not an index into the list.
        QCOMPARE(gamewords::drawRandomWord(list, random), GameWords::kNoWord);
    }

    void leavingStopsEverything() {
        Play p(QStringList(9, QStringLiteral("CAT")));
        p.start();
        p.game->leave();
        QVERIFY(!p.game->wordInPlay());
        // C would fill the first place if the word were still in play.
        p.game->guessLetter(QChar(u'C'));
        QCOMPARE(p.game->place(1), QStringLiteral("__"));
        // Ten minutes would hold 46 drift ticks of 13000 ms, more than two balloons' worth.
        p.env.clock.advance(600000);
        QVERIFY(p.endings.isEmpty());
    }

    void viewingHighScoresHoldsTheDrift() {
        Play p(QStringList(9, QStringLiteral("CAT")));
        p.game->begin();
        p.game->holdDrift(); // before the first word: nothing to hold
        // Resuming before there is a word must not put one in play or start the drift early.
        p.game->resumeDrift();
        QVERIFY(!p.game->wordInPlay());
        p.env.clock.advance(960);
        p.game->holdDrift();
        // Seven drift ticks would fit in here at 13000 ms and take the balloon down to 1340.
        p.env.clock.advance(100000);
        QCOMPARE(p.game->balloonPos().y(), 500.0);
        p.game->resumeDrift();
        QVERIFY(p.game->wordInPlay());
    }
};

QTEST_MAIN(TestFindTheWordGame)
#include "TestFindTheWordGame.moc"
