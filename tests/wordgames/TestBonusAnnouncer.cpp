// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BonusAnnouncer.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// What the points label showed after each tick, as "caption/shown" or "caption/hidden".
struct LabelLog {
    explicit LabelLog(BonusAnnouncer& bonus) {
        // The connection holds this pointer, so the log must stay where it was built for as long
        // as the announcer can emit.
        QObject::connect(&bonus, &BonusAnnouncer::pointsLabelChanged,
                         [this](const QString& caption, bool visible) {
                             shown << caption + (visible ? "/shown" : "/hidden");
                         });
    }
    QStringList shown;
};

} // namespace

// Runs the announcer on virtual time, counting its label changes tick by tick at 170 ms each.
class TestBonusAnnouncer : public QObject {
    Q_OBJECT
  private slots:
    void flashesThenSettles_data() {
        QTest::addColumn<Activity>("game");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Find the Word") << Activity::FindTheWord << "Total points";
        QTest::newRow("Word Jumble") << Activity::WordJumble << "Points";
    }
    void flashesThenSettles() {
        QFETCH(Activity, game);
        QFETCH(QString, caption);
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        BonusAnnouncer bonus(env.clock, sound);
        LabelLog label(bonus);
        QSignalSpy finished(&bonus, &BonusAnnouncer::finished);
        bonus.announceBonus(game);
        QVERIFY(bonus.bonusGameEarned());
        // All six sounds are requested inside announceBonus(), before the clock has moved.
        QCOMPARE(env.audio.names(), QStringList(6, "beat9"));
        for (const auto& play : env.audio.plays)
            QVERIFY(play.wait);
        QVERIFY(label.shown.isEmpty()); // nothing flashes before the first tick

        // Stops one tick short of the end: 13 ticks take 2210 ms, and the fourteenth is the one
        // that settles the label.
        env.clock.advance(13 * 170);
        QStringList flashing;
        // Odd ticks hide the caption and even ones show it, so the run begins and ends hidden.
        for (int i = 1; i <= 13; ++i)
            flashing << (i % 2 ? "Bonus Game/hidden" : "Bonus Game/shown");
        QCOMPARE(label.shown, flashing);
        QCOMPARE(finished.size(), 0);
        QVERIFY(bonus.isRunning());

        env.clock.advance(170);
        QCOMPARE(label.shown.size(), 14);
        QCOMPARE(label.shown.last(), caption + "/shown");
        QCOMPARE(finished.size(), 1);
        QVERIFY(!bonus.isRunning());
        // Time enough for eleven more ticks; an unchanged count shows that the timer has stopped.
        env.clock.advance(2000);
        QCOMPARE(label.shown.size(), 14);
    }

    void onlyOnceAndSilentWithSoundOff() {
        TestEnv env;
        env.state.soundOff = true;
        SoundPlayer sound(env.state, env.services);
        BonusAnnouncer bonus(env.clock, sound);
        LabelLog label(bonus);
        bonus.announceBonus(Activity::WordJumble);
        QVERIFY(env.audio.plays.isEmpty());
        // With the sound off the label still goes through its full 14 changes.
        env.clock.advance(170 * 14);
        QCOMPARE(label.shown.size(), 14);
        // The same announcer is asked again, so the log would grow to 28 if the earned bonus were
        // not remembered.
        bonus.announceBonus(Activity::WordJumble); // already earned
        env.clock.advance(170 * 14);
        QCOMPARE(label.shown.size(), 14);
        QVERIFY(!bonus.isRunning());
    }

    void destroyingItStopsTheFlashing() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        auto bonus = std::make_unique<BonusAnnouncer>(env.clock, sound);
        LabelLog label(*bonus);
        bonus->announceBonus(Activity::FindTheWord);
        env.clock.advance(3 * 170);
        bonus.reset(); // the game screen closed mid-announcement
        // The log outlives the announcer, so a tick still firing after the reset would add to the
        // three entries.
        env.clock.advance(14 * 170);
        QCOMPARE(label.shown.size(), 3);
    }
};

QTEST_GUILESS_MAIN(TestBonusAnnouncer)
#include "TestBonusAnnouncer.moc"
