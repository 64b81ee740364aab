// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The text warm-up: what each window draws and which windows follow it, kept between sessions
// and read back safely, and the fonts of a window's followers made ready once it settles.
#include "ProgramStyle.h"
#include "TextWarmup.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Fonts are compared with == after a trip through the record file and are also written into
// hand-made records with toString(), so each test builds them here, the same way each time.
QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A named window with one label to note text against. Text noted for the label is looked up later
// under the window's object name. The label is a child of widget, which deletes it.
struct Window {
    explicit Window(const QString& name) {
        widget.setObjectName(name);
        widget.resize(200, 100);
        label = new QLabel(&widget);
    }
    // The warm-up is told of the showing by hand, after the widget is visible.
    void show() {
        widget.show();
        textwarmup::windowShown(&widget);
    }
    QWidget widget;
    QLabel* label;
};

// QVERIFY returns from this helper only, so a failed open is reported but the calling test runs
// on. The file is closed on return, so the bytes are there for the setFile that follows.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, which lets QTRY_VERIFY keep polling until the
// record has been written.
QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// What is recorded lives behind the textwarmup functions and not in this object, so it would carry
// over from one test to the next. Each test therefore names its file with setFile, and cleanup
// lets go of it again.
class TestTextWarmup : public QObject {
    Q_OBJECT
  private slots:
    void init() { QVERIFY(dir_.isValid()); }
    // The empty path comes first: it makes the warm-up forget what it holds before the file is
    // removed.
    void cleanup() {
        textwarmup::setFile(QString());
        QFile::remove(dir_.filePath(QStringLiteral("text"))); // each test starts with none
    }

    void keepsWhatWindowsDrawAndWhichFollow() {
        const QString file = dir_.filePath(QStringLiteral("text"));
        textwarmup::setFile(file);
        Window chooser(QStringLiteral("sklchoos")), spelling(QStringLiteral("mspell")),
            unnamed{QString()};
        chooser.show();
        spelling.show();
        unnamed.show(); // neither recorded nor followed
        // Letters are kept once per font, in the order first seen, without control characters:
        // "Select", tab, "name", \x01 gives "Selctnam", and "Begin" then adds only B, g and i.
        // "Learn" has a font of its own, so its e, a and n are kept again.
        textwarmup::noteText(spelling.label, font(19, true), QStringLiteral("Select\tname\x01"));
        textwarmup::noteText(spelling.label, font(19, true), QStringLiteral("Begin"));
        textwarmup::noteText(spelling.label, font(38), QStringLiteral("Learn"));
        textwarmup::noteText(unnamed.label, font(12), QStringLiteral("lost"));
        QVERIFY(textwarmup::save());

        // Forgetting everything first proves that the answers below come from the file and not
        // from memory.
        textwarmup::setFile(QString());
        QVERIFY(textwarmup::followers(QStringLiteral("sklchoos")).isEmpty());
        textwarmup::setFile(file); // the next session
        QCOMPARE(textwarmup::followers(QStringLiteral("sklchoos")),
                 QStringList{QStringLiteral("mspell")});
        const auto drawn = textwarmup::letters(QStringLiteral("mspell"));
        QCOMPARE(drawn.size(), 2);
        QCOMPARE(drawn[0].first, font(19, true));
        QCOMPARE(drawn[0].second, QStringLiteral("SelctnamBgi"));
        QCOMPARE(drawn[1].first, font(38));
        QCOMPARE(drawn[1].second, QStringLiteral("Learn"));
        QVERIFY(textwarmup::letters(QString()).isEmpty());

        // A window hidden to make way (the title) is still the one followed; the latest
        // followers come first, and only the latest few are kept.
        chooser.widget.hide();
        spelling.widget.hide();
        Window title(QStringLiteral("wintro"));
        title.show();
        title.widget.hide();
        chooser.show();
        QCOMPARE(textwarmup::followers(QStringLiteral("wintro")),
                 QStringList{QStringLiteral("sklchoos")});
        QStringList expected;
        // Each window is destroyed at the end of its turn while the chooser stays on show, so all
        // eight count as followers of sklchoos, not of one another. Six are kept, next7 down to
        // next2; next1, next0 and the earlier mspell drop out.
        for (int i = 0; i < 8; ++i) {
            Window next(QStringLiteral("next%1").arg(i));
            next.show();
            expected.prepend(next.widget.objectName());
        }
        QCOMPARE(textwarmup::followers(QStringLiteral("sklchoos")), expected.mid(0, 6));
    }

    // Each row gives the bytes of a record file, then the followers and the number of fonts that
    // window "a" must have after reading. A bad line costs only itself, while a wrong header or an
    // oversized file costs the whole record.
    void readsOnlyWhatIsSound_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("followers");
        QTest::addColumn<int>("fonts");
        const QByteArray header = "tarnwick text 1\n";
        const QByteArray arial = "font\t" + font(19).toString().toUtf8() + "\tabc\n";
        QTest::newRow("sound") << header + "window\ta\tb\tc\n" + arial << QStringList{"b", "c"}
                               << 1;
        QTest::newRow("another header")
            << "tarnwick text 2\nwindow\ta\tb\n" + arial << QStringList{} << 0;
        // The length is given because the leading zero byte would otherwise end the string at
        // once.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\n\x01\x02", 6) << QStringList{} << 0;
        QTest::newRow("font before any window") << header + arial + "window\ta\tb\n"
                                                << QStringList{"b"} << 0;
        QTest::newRow("unreadable font") << header + "window\ta\tb\nfont\tnot a font\tabc\n"
                                         << QStringList{"b"} << 0;
        QTest::newRow("font without letters field")
            << header + "window\ta\tb\nfont\t" + font(19).toString().toUtf8() + "\n"
            << QStringList{"b"} << 0;
        QTest::newRow("overlong and empty follower names")
            << header + "window\ta\t" + QByteArray(100, 'x') + "\t\tb\n"
            << QStringList{"b"} << 0;
        // Forty different fonts for one window, of which 24 are kept.
        QByteArray many = header + "window\ta\n";
        for (int i = 1; i <= 40; ++i)
            many += "font\t" + font(i).toString().toUtf8() + "\tx\n";
        QTest::newRow("more fonts than kept") << many << QStringList{} << 24;
        // The window and font lines are sound, but 300 KiB of trailing spaces make the file too
        // large, so not even the follower is taken.
        QTest::newRow("larger than any record")
            << header + "window\ta\tb\n" + arial + QByteArray(300 * 1024, ' ') << QStringList{}
            << 0;
    }
    void readsOnlyWhatIsSound() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, followers);
        QFETCH(int, fonts);
        const QString file = dir_.filePath(QStringLiteral("text"));
        write(file, bytes);
        textwarmup::setFile(file);
        QCOMPARE(textwarmup::followers(QStringLiteral("a")), followers);
        QCOMPARE(textwarmup::letters(QStringLiteral("a")).size(), fonts);
        // The result is not checked: warming must simply get through whatever was accepted from
        // the file.
        textwarmup::warmFollowers(QStringLiteral("a"));
    }

    void lettersAreKeptOnceAndBounded() {
        textwarmup::setFile(dir_.filePath(QStringLiteral("text")));
        Window w(QStringLiteral("wmspell"));
        QString all;
        // Runs from U+0020 to U+01AF. The text is passed twice over, so every letter is also a
        // duplicate.
        for (char16_t c = 0x20; c < 0x20 + 400; ++c)
            all += QChar(c);
        textwarmup::noteText(w.label, font(12), all + all);
        const auto drawn = textwarmup::letters(QStringLiteral("wmspell"));
        QCOMPARE(drawn.size(), 1);
        // Of the 400 characters, delete (0x7f) is dropped and the first 256 others stay, so the
        // last one kept is U+0120.
        QCOMPARE(drawn[0].second, all.remove(QChar(0x7f)).left(256));
    }

    // The test never calls noteText or windowShown itself; the letters must arrive through the
    // installed style as the widgets are painted, hence the wait for exposure.
    void labelsListsAndMenusAreRecordedThroughTheStyle() {
        installProgramStyle();
        textwarmup::setFile(dir_.filePath(QStringLiteral("text")));
        QWidget window;
        window.setObjectName(QStringLiteral("wmspell"));
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar;
        bar->addMenu(QStringLiteral("&Zoo"));
        layout->setMenuBar(bar);
        auto* label = new QLabel(QStringLiteral("Word"));
        label->setFont(font(30, true));
        layout->addWidget(label);
        auto* list = new QListWidget;
        list->addItem(QStringLiteral("yak"));
        layout->addWidget(list);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QString drawn;
        for (const auto& [f, letters] : textwarmup::letters(QStringLiteral("wmspell"))) {
            if (f == label->font())
                QCOMPARE(letters, QStringLiteral("Word"));
            drawn += letters;
        }
        // Z can come only from the menu, y and k only from the list, and W, r and d only from the
        // label, so a missing letter tells which widget went unrecorded.
        for (const QChar c : QStringLiteral("WordZyk"))
            QVERIFY2(drawn.contains(c), qPrintable(drawn));
    }

    // A text box loads its font when given it, before anything is typed, shown or not; what
    // is typed is drawn without the style, so both are noted from the box itself.
    void textBoxesAreNotedFromTheBoxes() {
        const QString file = dir_.filePath(QStringLiteral("text"));
        textwarmup::setFile(file);
        QWidget window;
        window.setObjectName(QStringLiteral("prizspel"));
        auto* layout = new QVBoxLayout(&window);
        auto* box = new QLineEdit;
        box->setFont(font(27));
        layout->addWidget(box);
        auto* hidden = new QLineEdit;
        hidden->setFont(font(33));
        hidden->hide();
        layout->addWidget(hidden);
        auto* password = new QLineEdit(QStringLiteral("qx"));
        password->setEchoMode(QLineEdit::Password);
        password->setFont(font(35));
        layout->addWidget(password);
        window.show();
        textwarmup::windowShown(&window);
        const auto fonts = [] {
            QList<QFont> out;
            for (const auto& [f, letters] : textwarmup::letters(QStringLiteral("prizspel")))
                out.append(f);
            return out;
        };
        // Only this check waits. The two after it do not, so the hidden box and the password box
        // must be noted no later than the visible one.
        QTRY_VERIFY(fonts().contains(box->font()));
        QVERIFY(fonts().contains(hidden->font()));
        QVERIFY(fonts().contains(password->font()));
        // What was typed is noted when the window hides, and written a little later; a
        // password's letters never are.
        box->setText(QStringLiteral("zebra"));
        window.hide();
        textwarmup::windowHidden(&window);
        // The tab ties the match to the start of a letters field.
        QTRY_VERIFY(read(file).contains("\tzebr"));
        QVERIFY(!read(file).contains("qx"));
    }

    void aSettledWindowReadiesItsFollowersOnce() {
        const QString file = dir_.filePath(QStringLiteral("text"));
        // The two followers have three fonts between them: 19 bold and 38 for mspell, 24 for
        // wmspell.
        write(file, "tarnwick text 1\nwindow\tsklchoos\tmspell\twmspell\nwindow\tmspell\n"
                    "font\t" +
                        font(19, true).toString().toUtf8() + "\tBegin\nfont\t" +
                        font(38).toString().toUtf8() + "\tLearn\nwindow\twmspell\nfont\t" +
                        font(24).toString().toUtf8() + "\tWord lists\n");
        textwarmup::setFile(file);
        Window chooser(QStringLiteral("sklchoos"));
        // Gives the chooser a font line that the file lacks, so the wait below can tell that the
        // record was written anew.
        textwarmup::noteText(chooser.label, font(19, true), QStringLiteral("OK"));
        chooser.show();
        // Once settled, what changed is written and the followers' three fonts are made ready.
        QTRY_VERIFY(read(file).contains("window\tsklchoos\tmspell\twmspell\nfont\t"));
        // Nothing is left to do, as settling has already readied the fonts. Setting the file again
        // starts afresh, so the next call counts all three and the one after it none.
        QCOMPARE(textwarmup::warmFollowers(QStringLiteral("sklchoos")), 0);
        textwarmup::setFile(file);
        QCOMPARE(textwarmup::warmFollowers(QStringLiteral("sklchoos")), 3);
        QCOMPARE(textwarmup::warmFollowers(QStringLiteral("sklchoos")), 0);
    }

  private:
    // One folder serves all the tests, which use the same file name in it.
    QTemporaryDir dir_;
};

// Widgets and fonts need a full QApplication, which the guiless main does not create.
QTEST_MAIN(TestTextWarmup)
#include "TestTextWarmup.moc"
