// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A soak run: each screen is opened through start-up and played by an impatient child who
// clicks anything enabled and presses any key while timers run and dialogs open. It checks
// only that nothing breaks (no crash, no sanitizer report, no hang). The seed is printed at
// the start; TW_MONKEY_SEED repeats a run, TW_MONKEY_SECONDS sets its length in all, and
// TW_MONKEY_TRACE logs every action.
#include "AppServices.h"
#include "CertificateScreen.h"
#include "ChooserScreen.h"
#include "HistoryStore.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "ResultsScreen.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "SpellingScreen.h"
#include "WordGameScreen.h"
#include "WordListsScreen.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

quint32 soakSeed() {
    static const quint32 seed = [] {
        bool ok = false;
        const quint32 fixed = qEnvironmentVariable("TW_MONKEY_SEED").toUInt(&ok);
        return ok ? fixed : quint32(QDateTime::currentMSecsSinceEpoch());
    }();
    return seed;
}

int soakSeconds() {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("TW_MONKEY_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 10;
}

/// Dialogs that answer everything with something plausible, chosen at random, and expect
/// nothing. File dialogs name files inside the program folder only.
class LenientDialogs : public Dialogs {
  public:
    LenientDialogs(QRandomGenerator& random, QString folder)
        : random_(random), folder_(std::move(folder)) {}
    msg::Button message(const QString&, msg::Icon, msg::Buttons buttons, const QString&) override {
        QList<msg::Button> allowed;
        for (msg::Button b :
             {msg::Button::Ok, msg::Button::Cancel, msg::Button::Yes, msg::Button::No})
            if (buttons.testFlag(b))
                allowed << b;
        return allowed.isEmpty() ? msg::Button::Ok : allowed[random_.bounded(allowed.size())];
    }
    QString input(const QString&, const QString&) override {
        static const QStringList answers{"", "Tom", "cat", "Anna", "1234", "x y", "ÄÖ", "-"};
        return answers[random_.bounded(answers.size())];
    }
    QString openFile(const QString&, const QString&, const QString&) override {
        static const QStringList answers{"", "cat.wav", "list.txt", "missing.txt"};
        const QString name = answers[random_.bounded(answers.size())];
        return name.isEmpty() ? name : folder_ + '/' + name;
    }
    QString saveFile(const QString&, const QString&, const QString&) override {
        return random_.bounded(2) ? QString() : folder_ + QStringLiteral("/export.csv");
    }

  private:
    QRandomGenerator& random_;
    QString folder_;
};

class Monkey;

/// The program started on a fresh program folder with scripted services.
struct Soak {
    QRandomGenerator random;
    QTemporaryDir folder;
    AppState state;
    LenientDialogs dialogs{random, folder.path()};
    VirtualClock clock;
    ScriptedDesktop desktop;
    ScriptedKeyboard keyboard;
    ScriptedAudio audio;
    Random programRandom;
    ScriptedPrinter printer;
    ScriptedSpeech speech;
    Services services{dialogs,       clock,          desktop, keyboard, audio,
                      programRandom, noWaveDevice(), printer, speech};
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<HistoryStore> history;
    std::unique_ptr<Program> program;
    ScriptedShell shell;
    Monkey* monkey = nullptr;

    explicit Soak(quint32 seed) : random(seed), programRandom(int(seed & 0x7fffffff)) {
        const QString dir = folder.path();
        seedProgramFolder(dir, qEnvironmentVariable("TW_PROGRAM_FOLDER"));
        write("names_.dat", " 1 \r\nAnna\r\n");
        write("Anna.spl", " 3 \r\ncat\r\ndog\r\nsun\r\n");
        write("Anna.old", " 0 \r\n");
        write("spelopt.dat", " 1 \r\n 0 \r\n\r\n 0 \r\n 0 \r\n 0 \r\n");
        write("list.txt", "cat\r\ndog\r\n");
        desktop.display = random.bounded(2) ? QSize(1024, 768) : QSize(1920, 1080);
        // The program lets waiting events run here, as the real desktop does.
        desktop.onProcessEvents = [] { QCoreApplication::processEvents(); };
        state.programFolder = dir;
        startProgramState(state);
        sound = std::make_unique<SoundPlayer>(state, services);
        history = std::make_unique<HistoryStore>(dir, clock.now().date());
        program = std::make_unique<Program>(state, services, *sound, *history);
        program->showTitle();
    }

    ~Soak() {
        program.reset();
        // What the program left open (a game, a run) goes with the test.
        for (;;) {
            QWidget* left = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!w->parentWidget() && !qobject_cast<QMenu*>(w))
                    left = w;
            if (!left)
                break;
            delete left;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void write(const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    ChooserScreen* chooser() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<ChooserScreen*>(w))
                return c;
        return nullptr;
    }
    /// Lets the title screen hand over to the chooser, as it does after a while.
    void openChooser() {
        for (int i = 0; i < 200 && !(chooser() && chooser()->isVisible()); ++i) {
            clock.advance(100);
            QCoreApplication::processEvents();
        }
        QVERIFY(chooser());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// Chooses the activity on the chooser and presses its OK, as a child does.
    void startActivity(Activity activity) {
        openChooser();
        ChooserScreen* c = chooser();
        const QString labels[] = {"Label1", "Label2", "Label3"};
        QTest::mouseClick(c->findChild<QWidget*>(labels[int(activity) - 1]), Qt::LeftButton);
        auto* ok = c->findChild<QWidget*>(QStringLiteral("Picture2(3)"));
        QTest::mousePress(ok, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(5, 5));
    }
    SpellingScreen* openSpelling() {
        startActivity(Activity::Spelling);
        return program->spellingScreen();
    }
    SpellingScreen* openSpellingWithAnna() {
        SpellingScreen* screen = openSpelling();
        state.currentName = QStringLiteral("Anna");
        state.nameSelected = true;
        return screen;
    }
    void openGame(Activity activity) {
        startActivity(activity);
        state.currentName = QStringLiteral("easy");
        state.nameSelected = true;
        program->wordListsScreen()->begin();
    }
    /// The child starts playing; what follows may wait in a window the child must close.
    void play();
    /// Triggers the spelling screen's menu entry of this caption (without its '&').
    void trigger(SpellingScreen* screen, const QString& caption) {
        for (QAction* a : screen->findChildren<QAction*>())
            if (a->text().remove('&') == caption) {
                play();
                a->trigger();
                return;
            }
        QFAIL(qPrintable("no menu entry " + caption));
    }
};

/// The impatient child. Each tick of a real timer picks one thing to do and queues it, so
/// that a window it opens runs its own loop while the ticks go on and drive that window too.
class Monkey : public QObject {
  public:
    Monkey(Soak& soak, qint64 ms) : soak_(soak), random_(soak.random), budget_(ms) {
        tick_.setInterval(1);
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        soak.monkey = this;
    }
    ~Monkey() override { soak_.monkey = nullptr; }

    void start() {
        if (tick_.isActive() || done_)
            return;
        elapsed_.start();
        tick_.start();
    }

    /// Plays until the time is up and every window it opened has closed again.
    void playOut() {
        start();
        while (!done_)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            50);
        tick_.stop();
    }
    int actions = 0;
    QSet<QString> seen; ///< the windows it played in, by form name or class

  private:
    void step() {
        if (done_)
            return;
        // A slow machine (or a sanitizer build) still gets a fair number of actions.
        if (elapsed_.elapsed() >= budget_ && actions >= kLeastActions) {
            windDown();
            return;
        }
        QWidget* window = target();
        if (!window) {
            // Between screens nothing may show while a timer runs; a child who still sees
            // nothing after a while starts again at the chooser.
            ChooserScreen* chooser = soak_.chooser();
            if (++emptySteps_ > 50 && chooser) {
                emptySteps_ = 0;
                chooser->showAgain();
            } else {
                later([this] { soak_.clock.advance(500); });
            }
            return;
        }
        emptySteps_ = 0;
        seen << (window->objectName().isEmpty()
                     ? QString::fromLatin1(window->metaObject()->className())
                     : window->objectName());
        const int kind = random_.bounded(100);
        QPointer<QWidget> w(window);
        if (kind < 45)
            later([this, w] { clickSomething(w); }, w);
        else if (kind < 75)
            later([this, w] { pressKey(w); }, w);
        else if (kind < 90)
            later([this] { soak_.clock.advance(random_.bounded(2500)); });
        else if (kind < 97)
            later([this, w] { moveOver(w); }, w);
        else
            later([this, w] { triggerAction(w); }, w);
    }

    /// The window a child's input would reach: an open menu, a modal window, else any
    /// shown window.
    QWidget* target() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* modal = QApplication::activeModalWidget())
            if (modal->isVisible())
                return modal;
        QList<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() != Qt::ToolTip)
                shown << w;
        return shown.isEmpty() ? nullptr : shown[random_.bounded(shown.size())];
    }

    /// Queues act. An act for a window runs only while that window can still take input:
    /// a menu or modal window opened since blocks the others, as it does for a child.
    void later(std::function<void()> act, QPointer<QWidget> window = {}) {
        const bool forWindow = window;
        QTimer::singleShot(0, this, [this, act = std::move(act), window, forWindow] {
            if (done_ || closing_)
                return;
            if (forWindow && (!window || blocked(window)))
                return;
            ++actions;
            if (trace_)
                qDebug("%d %s", actions, window ? qPrintable(window->objectName()) : "clock");
            act();
        });
    }

    static bool blocked(QWidget* window) {
        QWidget* front = QApplication::activePopupWidget();
        if (!front)
            front = QApplication::activeModalWidget();
        return front && front->isVisible() && window->window() != front;
    }

    QList<QWidget*> controls(QWidget* window) {
        QList<QWidget*> out{window};
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->isEnabled() && w->window() == window)
                out << w;
        return out;
    }

    void clickSomething(QPointer<QWidget> window) {
        if (!window || !window->isVisible())
            return;
        const QList<QWidget*> all = controls(window);
        QPointer<QWidget> w = all[random_.bounded(all.size())];
        const QPoint at(random_.bounded(qMax(1, w->width())),
                        random_.bounded(qMax(1, w->height())));
        const Qt::MouseButton button = random_.bounded(10) == 0 ? Qt::RightButton : Qt::LeftButton;
        if (trace_)
            qDebug("  click %s %s", w->metaObject()->className(), qPrintable(w->objectName()));
        // Press and release go one at a time: a press may open a window or close this one.
        QTest::mousePress(w, button, {}, at);
        later([w, button, at] { QTest::mouseRelease(w, button, {}, at); }, w);
    }

    void pressKey(QPointer<QWidget> window) {
        if (!window || !window->isVisible())
            return;
        static const Qt::Key special[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Backspace,
                                          Qt::Key_Tab,    Qt::Key_Space,  Qt::Key_Left,
                                          Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                          Qt::Key_F1,     Qt::Key_Delete, Qt::Key_Home};
        QWidget* focus = QApplication::focusWidget();
        QPointer<QWidget> to = focus && focus->window() == window ? focus : window.data();
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers;
        const int kind = random_.bounded(10);
        if (kind < 6) {
            key = Qt::Key(Qt::Key_A + random_.bounded(26));
            if (random_.bounded(4) == 0)
                modifiers = Qt::ShiftModifier;
        } else if (kind < 9) {
            key = special[random_.bounded(int(std::size(special)))];
        } else {
            key = Qt::Key(Qt::Key_A + random_.bounded(26));
            modifiers = Qt::AltModifier;
        }
        if (trace_)
            qDebug("  key %x %x", int(key), int(modifiers));
        QTest::keyPress(to, key, modifiers);
        later([to, key, modifiers] { QTest::keyRelease(to, key, modifiers); }, to);
    }

    void moveOver(QPointer<QWidget> window) {
        if (!window || !window->isVisible())
            return;
        const QList<QWidget*> all = controls(window);
        QWidget* w = all[random_.bounded(all.size())];
        QTest::mouseMove(
            w, QPoint(random_.bounded(qMax(1, w->width())), random_.bounded(qMax(1, w->height()))));
    }

    void triggerAction(QPointer<QWidget> window) {
        if (!window || !window->isVisible())
            return;
        QList<QAction*> enabled;
        for (QAction* a : window->findChildren<QAction*>())
            if (a->isEnabled() && !a->menu() && !a->isSeparator())
                enabled << a;
        if (enabled.isEmpty())
            return;
        QAction* action = enabled[random_.bounded(enabled.size())];
        if (trace_)
            qDebug("  menu %s", qPrintable(action->text()));
        action->trigger();
    }

    /// Time is up: close menus and modal windows, innermost first, until none is left.
    void windDown() {
        closing_ = true;
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return;
        }
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
            return;
        }
        // A modal window hidden with its owner still runs its loop; end it too.
        for (QWidget* w : QApplication::allWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (dialog && dialog->testAttribute(Qt::WA_ShowModal) && !ended_.contains(dialog)) {
                qWarning("a modal window hidden with its owner was still open: %s",
                         qPrintable(dialog->objectName()));
                ended_ << dialog;
                dialog->done(QDialog::Rejected);
                return;
            }
        }
        done_ = true;
    }

    static constexpr int kLeastActions = 40;
    QSet<QDialog*> ended_;
    const bool trace_ = qEnvironmentVariableIsSet("TW_MONKEY_TRACE"); ///< logs each action
    Soak& soak_;
    QRandomGenerator& random_;
    qint64 budget_;
    QElapsedTimer elapsed_;
    QTimer tick_;
    int emptySteps_ = 0;
    bool closing_ = false;
    bool done_ = false;
};

void Soak::play() {
    if (monkey)
        monkey->start();
}

using Opener = std::function<void(Soak&)>;

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestMonkey : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        std::printf("TestMonkey: seed %u (TW_MONKEY_SEED=%u repeats it), %d s in all\n", soakSeed(),
                    soakSeed(), soakSeconds());
        std::fflush(stdout);
    }

    void nothingBreaks_data() {
        QTest::addColumn<Opener>("open");
        rows_ = 0;
        const auto row = [this](const char* name) -> QTestData& {
            ++rows_;
            return QTest::newRow(name);
        };
        const auto exercise = [](ExerciseMode mode) {
            return Opener([mode](Soak& s) {
                SpellingScreen* screen = s.openSpellingWithAnna();
                screen->chooseMode(mode);
                s.play();
                screen->begin();
            });
        };
        const auto menu = [](const char* caption) {
            return Opener([caption](Soak& s) {
                s.trigger(s.openSpellingWithAnna(), QString::fromUtf8(caption));
            });
        };
        row("title") << Opener([](Soak&) {});
        row("chooser") << Opener([](Soak& s) { s.openChooser(); });
        row("spelling") << Opener([](Soak& s) { s.openSpelling(); });
        row("weekly list") << menu("Input weekly spelling list");
        row("learning") << exercise(ExerciseMode::Learning);
        row("practice") << exercise(ExerciseMode::Practice);
        row("test") << exercise(ExerciseMode::Test);
        row("results") << Opener([](Soak& s) {
            ExerciseResults r;
            r.person = r.displayName = QStringLiteral("Anna");
            r.mode = ExerciseMode::Test;
            r.asked = QStringList{"cat", "dog", "sun"};
            r.wrong = {{"dog", "dgo"}, {"sun", ""}};
            r.runSize = 3;
            ResultsScreen screen(r, s.state, s.services, *s.sound, s.shell,
                                 s.openSpellingWithAnna());
            s.play();
            screen.showModal();
        });
        row("certificate") << Opener([](Soak& s) {
            ExerciseResults r;
            r.person = r.displayName = QStringLiteral("Anna");
            r.mode = ExerciseMode::Test;
            r.asked = QStringList{"cat", "dog", "sun"};
            r.runSize = 3;
            s.openSpellingWithAnna();
            CertificateScreen screen(r, s.state, s.services, *s.sound);
            s.play();
            screen.showModal();
        });
        row("names picker") << Opener([](Soak& s) {
            SpellingScreen* screen = s.openSpelling();
            s.play();
            screen->selectName();
        });
        row("words picker") << Opener([](Soak& s) {
            SpellingScreen* screen = s.openSpellingWithAnna();
            s.play();
            screen->viewSpellings();
        });
        row("misspellings") << menu("Commonly misspelled words");
        row("quiz") << menu("Quiz");
        for (const char* rule :
             {"Plurals", "Prefixes", "Suffixes", "Word endings 1", "Word endings 2"})
            row(rule) << menu(rule);
        row("word lists") << Opener([](Soak& s) { s.startActivity(Activity::FindTheWord); });
        row("find the word") << Opener([](Soak& s) { s.openGame(Activity::FindTheWord); });
        row("word jumble") << Opener([](Soak& s) { s.openGame(Activity::WordJumble); });
        row("bonus game") << Opener([](Soak& s) {
            s.openGame(Activity::FindTheWord);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* game = qobject_cast<WordGameScreen*>(w); game && game->isVisible()) {
                    s.play();
                    s.program->openBonusGame(game);
                    return;
                }
            QFAIL("no game screen");
        });
    }

    void nothingBreaks() {
        QFETCH(Opener, open);
        // Each row has its own seed from the run's, so that one row repeats alone too.
        const quint32 seed = soakSeed() ^ qHash(QByteArray(QTest::currentDataTag()));
        Soak soak(seed);
        Monkey monkey(soak, qMax<qint64>(300, soakSeconds() * 1000LL / rows_));
        open(soak); // a modal window returns only once the monkey has closed it
        monkey.playOut();
        QStringList windows(monkey.seen.begin(), monkey.seen.end());
        windows.sort();
        qInfo("%d actions in %s", monkey.actions, qPrintable(windows.join(' ')));
        QVERIFY(monkey.actions > 0);
    }

  private:
    int rows_ = 1;
};

QTEST_MAIN(TestMonkey)
#include "TestMonkey.moc"
