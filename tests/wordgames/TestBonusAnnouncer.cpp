// Tarnwick's Spelling and Word Games
#include "BonusAnnouncer.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QLabel>
#include <QTest>

class TestBonusAnnouncer : public QObject {
    Q_OBJECT
  private slots:
    void flashesThenSettles_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Find the Word") << 2 << "Total points";
        QTest::newRow("Word Jumble") << 3 << "Points";
    }
    void flashesThenSettles() {
        QFETCH(int, game);
        QFETCH(QString, caption);
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        BonusAnnouncer bonus(env.state, env.services, sound);
        QWidget window;
        auto* label = new QLabel(caption, &window);
        window.show();
        bonus.announceBonus(game, label);
        QCOMPARE(env.state.bonusGameEarned, 1);
        QCOMPARE(env.audio.names(), QStringList(6, "beat9"));
        for (const auto& play : env.audio.plays)
            QVERIFY(play.wait);
        QList<bool> shown;
        for (int i = 1; i <= 13; ++i) {
            env.clock.advance(170);
            QCOMPARE(label->text(), QString("Bonus Game"));
            shown << label->isVisible();
        }
        QCOMPARE(shown, (QList<bool>{false, true, false, true, false, true, false, true, false,
                                     true, false, true, false}));
        env.clock.advance(170);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->isVisible());
        QVERIFY(!bonus.isRunning());
        env.clock.advance(2000);
        QCOMPARE(label->text(), caption);
    }

    void onlyOncePerActivityAndSilentWithSoundOff() {
        TestEnv env;
        env.state.soundOff = 1;
        SoundPlayer sound(env.state, env.services);
        BonusAnnouncer bonus(env.state, env.services, sound);
        QLabel label("Points");
        bonus.announceBonus(3, &label);
        QVERIFY(env.audio.plays.isEmpty());
        env.clock.advance(170 * 14);
        QCOMPARE(label.text(), QString("Points"));
        label.setText("Points");
        bonus.announceBonus(3, &label);  // already earned in this activity
        env.clock.advance(170);
        QCOMPARE(label.text(), QString("Points"));
    }
};

QTEST_MAIN(TestBonusAnnouncer)
#include "TestBonusAnnouncer.moc"
