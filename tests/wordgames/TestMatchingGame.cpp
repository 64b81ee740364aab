// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchingGame.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QTest>

namespace {

// Plays complete games of MatchingGame without a window, on a scripted clock and with logged
// sounds and dialogs. The fixture deals from a seed, works out from pictureAt which covers match,
// and feeds those covers to coverClicked. The tests then compare the game's state, its signals and
// the logs of sounds and pauses with exact lists. A pause moves the scripted clock on and returns,
// so a click has run its whole sequence when coverClicked comes back; blinking and falling need
// clock.advance. The env member is declared first because sound and game are built from it.
struct Game {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    MatchingGame game{env.state, env.services, sound};
    // The seed and the activity are set after the members are built but before dealPairs, so that
    // a given seed is in place when the pictures are dealt.
    Game(quint32 seed = 12345) {
        env.random = Random(seed);
        env.state.activity = Activity::FindTheWord; // the right-answer sound is then always "r"
        game.dealPairs();
    }
    /// The two covers that hide stock picture p.
    QPair<int, int> pairOf(int picture) const {
        // Covers are scanned upwards, so the first of the pair is the lower cover number.
        QList<int> at;
        for (int k = 0; k < MatchingGame::kCovers; ++k)
            if (game.pictureAt(k) == picture)
                at << k;
        // value() with a default gives -1 for a cover that was not found, where plain indexing
        // would go out of range.
        return {at.value(0, -1), at.value(1, -1)};
    }
    // Lists the pictures in order of first appearance, without repeats: covers holding 5, 3, 5, 9
    // give 5, 3, 9. Entry 0 is therefore the picture under cover 0.
    QList<int> dealt() const {
        QList<int> out;
        for (int k = 0; k < MatchingGame::kCovers; ++k)
            if (!out.contains(game.pictureAt(k)))
                out << game.pictureAt(k);
        return out;
    }
    /// Two covers with different pictures.
    QPair<int, int> mismatch() const {
        // Works from the deal and not from which covers are open, so repeated calls in one game
        // name the same two covers.
        return {pairOf(dealt()[0]).first, pairOf(dealt()[1]).first};
    }
    // Makes one full mistake; the pause and the covering up are over when it returns.
    void miss() {
        const auto [a, b] = mismatch();
        game.coverClicked(a);
        game.coverClicked(b);
    }
};

// One partChanged signal, with the scripted time at which it arrived.
struct Seen {
    int stage;
    bool shown;
    qint64 at;
};

} // namespace

class TestMatchingGame : public QObject {
    Q_OBJECT
  private slots:
    void dealsEightDifferentPairs_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 12345u, 99999u, 424242u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void dealsEightDifferentPairs() {
        QFETCH(quint32, seed);
        Game g(seed);
        const QList<int> dealt = g.dealt();
        QCOMPARE(dealt.size(), MatchingGame::kPairs);
        for (int picture : dealt) {
            QVERIFY(picture >= 0 && picture < MatchingGame::kStock); // never the 25th
            const auto [a, b] = g.pairOf(picture);
            // b > a proves two distinct covers. Eight pictures with at least two covers each fill
            // all sixteen, so no picture can have a third.
            QVERIFY(a >= 0 && b > a);
        }
        for (int k = 0; k < MatchingGame::kCovers; ++k)
            QVERIFY(g.game.coverShown(k));
        for (int s = 1; s <= MatchingGame::kStages; ++s)
            QVERIFY(!g.game.partShown(s));
        QCOMPARE(g.game.stage(), 0);
    }

    void wonGameAfterFourMistakes() {
        Game g;
        QList<Seen> parts;
        // The slot runs while the signal is being emitted, so the clock reading is the moment the
        // part changed.
        connect(&g.game, &MatchingGame::partChanged, this, [&](int s, bool shown) {
            parts.append({s, shown, g.env.clock.elapsedMs()});
        });
        QList<bool> exits;
        connect(&g.game, &MatchingGame::exitEnabledChanged, this, [&](bool on) { exits << on; });

        for (int mistake = 1; mistake <= 4; ++mistake) {
            const auto [a, b] = g.mismatch();
            g.game.coverClicked(a);
            QVERIFY(!g.game.coverShown(a));
            // Exit is barred while one cover is open and comes back once the second pick has been
            // judged.
            QVERIFY(!g.game.exitEnabled());
            g.game.coverClicked(b);
            QCOMPARE(g.game.stage(), mistake);
            QVERIFY(g.game.partShown(mistake));
            QVERIFY(g.game.coverShown(a) && g.game.coverShown(b));
            QCOMPARE(g.game.picks(), 0);
            QVERIFY(g.game.exitEnabled());
        }
        // With parentheses this is four entries of 1, one per miss; braces would make it the two
        // entries 4 and 1.
        QCOMPARE(g.env.clock.pauses, QList<int>(4, 1)); // each miss stays in sight a second
        QCOMPARE(g.env.audio.names(),
                 (QStringList{"2", "2", "w", "2", "2", "w", "2", "2", "w", "2", "2", "w"}));
        // The logs start afresh here so that the exact lists below hold just the winning phase.
        g.env.audio.plays.clear();
        g.env.clock.pauses.clear();
        parts.clear();

        const QList<int> dealt = g.dealt();
        for (int i = 0; i < dealt.size(); ++i) {
            const auto [a, b] = g.pairOf(dealt[i]);
            g.game.coverClicked(a);
            g.game.coverClicked(b);
            QVERIFY(!g.game.coverShown(a) && !g.game.coverShown(b));
            // The last pair is left out because its second click runs straight on into the win.
            if (i < dealt.size() - 1)
                QVERIFY(g.game.exitEnabled() && !g.game.isWon());
        }
        QVERIFY(g.game.isWon());
        // The seven earlier matches add no pause; both of these belong to the final one.
        QCOMPARE(g.env.clock.pauses, (QList<int>{1, 4}));
        // Taken down from the top, 400 ms apart, starting after the one-second pause.
        const qint64 start = g.env.clock.elapsedMs() - 5000;
        QCOMPARE(parts.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // Stages come down as 4, 3, 2, 1.
            QCOMPARE(parts[i].stage, 4 - i);
            QVERIFY(!parts[i].shown);
            // Gives 1400, 1800, 2200 and 2600 ms. The four-second pause lasts from 1000 to 5000,
            // so the timer has to keep running during that pause.
            QCOMPARE(parts[i].at - start, 1000 + 400 * (i + 1));
        }
        QCOMPARE(g.game.stage(), 0);
        QVERIFY(!g.game.isTakingDown());
        QStringList expected;
        for (int i = 0; i < 8; ++i)
            expected << "2"
                     << "2"
                     << "r";
        // One "2" for each of the four parts taken down, ahead of the two closing sounds.
        expected << "2"
                 << "2"
                 << "2"
                 << "2"
                 << "v"
                 << "7";
        QCOMPARE(g.env.audio.names(), expected);
        QVERIFY(g.game.exitEnabled());

        QList<bool> pictures, win;
        connect(&g.game, &MatchingGame::picturesShown, this, [&](bool on) { pictures << on; });
        connect(&g.game, &MatchingGame::winLabelShown, this, [&](bool on) { win << on; });
        g.env.clock.advance(2000);
        // Pictures and win label swap in opposite phase, four flips in two seconds, beginning with
        // the pictures hidden.
        QCOMPARE(pictures, (QList<bool>{false, true, false, true}));
        QCOMPARE(win, (QList<bool>{true, false, true, false}));
        g.game.stop(); // Exit
        g.env.clock.advance(2000);
        // Still four after two more seconds: stop() has ended the blinking.
        QCOMPARE(pictures.size(), 4);
        QVERIFY(!g.game.isBlinking());
    }

    void wonGameWithoutMistakesHasNoTakeDown() {
        Game g;
        for (int picture : g.dealt()) {
            const auto [a, b] = g.pairOf(picture);
            g.game.coverClicked(a);
            g.game.coverClicked(b);
        }
        QVERIFY(g.game.isWon() && g.game.isBlinking());
        QVERIFY(!g.game.isTakingDown());
        QCOMPARE(g.env.audio.names().count("2"), 16); // the covers' clicks only
        // Eight matches log three sounds each, so entry 24 is the first one after them.
        QCOMPARE(g.env.audio.names().mid(24), (QStringList{"v", "7"}));
    }

    void lostGameHangsTheMan() {
        Game g;
        for (int mistake = 1; mistake <= 10; ++mistake)
            g.miss();
        QCOMPARE(g.game.stage(), 10);
        for (int s = 1; s <= 10; ++s)
            QVERIFY(g.game.partShown(s));
        QVERIFY(MatchingGame::designPart(6).isHead());

        QList<bool> covers;
        connect(&g.game, &MatchingGame::coversEnabledChanged, this, [&](bool on) { covers << on; });
        g.env.audio.plays.clear();
        g.env.clock.pauses.clear();
        // Registered before the miss because the message comes up inside that click.
        g.env.dialogs.expect("Sorry, you are about to be hung!");
        g.miss();
        QVERIFY(g.env.dialogs.allShown());
        QCOMPARE(g.env.dialogs.messages.last().icon, msg::Icon::Exclamation);
        QVERIFY(g.game.isLost() && g.game.partShown(11));
        // The eleventh miss sounds like any other up to "w"; "4b" follows because the game is
        // lost.
        QCOMPARE(g.env.audio.names(), (QStringList{"2", "2", "w", "4b"}));
        QCOMPARE(g.env.clock.pauses, (QList<int>{1, 1, 1}));
        QCOMPARE(covers, QList<bool>{false});
        QVERIFY(!g.game.exitEnabled());
        QVERIFY(g.game.isFalling());

        // Every click is ignored from now on.
        const auto [a, b] = g.mismatch();
        g.game.coverClicked(a);
        QVERIFY(g.game.coverShown(a));
        QCOMPARE(g.game.picks(), 0);

        // Kept from before the fall, to show afterwards that this part did not move.
        const MatchingGame::Part head = g.game.part(6);
        QList<bool> rip;
        connect(&g.game, &MatchingGame::ripLabelShown, this, [&](bool on) { rip << on; });
        // A tick is 20 ms, so this stops at 1180 ms, one tick short of the end of the fall.
        g.env.clock.advance(20 * 59);
        QCOMPARE(g.game.fallTicks(), 59);
        QVERIFY(rip.isEmpty());
        for (int s = 7; s <= 11; ++s) {
            const QLineF was = MatchingGame::designPart(s).line, now = g.game.part(s).line;
            QVERIFY(now != was);
            for (const QPointF& p : {now.p1(), now.p2()}) {
                QVERIFY(p.y() < 3030); // they land on the ground
                QVERIFY(p.x() >= 0 && p.x() <= MatchingGame::kPanelWidth);
            }
            // y grows downwards, so a larger y at both ends means the whole line has dropped.
            QVERIFY(now.p1().y() > was.p1().y() && now.p2().y() > was.p2().y());
        }
        QCOMPARE(g.game.part(6).box, head.box); // the head stays in the noose

        g.env.clock.advance(20); // the 60th tick, then a two-second pause
        QCOMPARE(g.game.fallTicks(), 60);
        QCOMPARE(rip, QList<bool>{true});
        QVERIFY(!g.game.isFalling());
        QVERIFY(g.game.isBlinking());
        QVERIFY(g.game.exitEnabled());
        g.env.clock.advance(1000);
        // Two more flips in one second, carrying on from the first showing.
        QCOMPARE(rip, (QList<bool>{true, false, true}));
    }

    void clicksDuringAComparisonAreIgnored() {
        Game g;
        const auto [a, b] = g.mismatch();
        const int other = g.pairOf(g.dealt()[2]).first;
        // Clicks a third cover from inside the wait, while the two open pictures are still being
        // shown.
        g.env.clock.onPause = [&](int) { g.game.coverClicked(other); };
        g.game.coverClicked(a);
        g.game.coverClicked(b);
        QVERIFY(g.game.coverShown(other));
        QCOMPARE(g.game.stage(), 1);
        // Valid covers run from 0 to 15; numbers on either side must not count as a pick.
        g.game.coverClicked(-1);
        g.game.coverClicked(16); // the hidden default button
        QCOMPARE(g.game.picks(), 0);
    }

    void exitDuringAWaitEndsTheSequence() {
        Game g;
        for (int mistake = 1; mistake <= 10; ++mistake)
            g.miss();
        int pauses = 0;
        // Hooked up after the ten misses so that their pauses are not counted. In the losing miss
        // the first pause shows the two pictures and the second is the alarm.
        g.env.clock.onPause = [&](int) {
            if (++pauses == 2)
                g.game.stop(); // the window closed while the alarm rang
        };
        g.miss();
        QVERIFY(g.env.dialogs.messages.isEmpty());
        QVERIFY(!g.game.isFalling());
        // A full fall takes 60 ticks of 20 ms, 1200 ms, so five seconds would reveal one that had
        // started.
        g.env.clock.advance(5000);
        QCOMPARE(g.game.fallTicks(), 0);
    }
};

QTEST_MAIN(TestMatchingGame)
#include "TestMatchingGame.moc"
