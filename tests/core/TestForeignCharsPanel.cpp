// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "DataFile.h"
#include "ForeignCharsPanel.h"
#include "Form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Tests the panel of twenty accented letters that several forms share. The panel places its labels
// on a form, and a left press sends the letter either to a text box or, if one is set, to a
// receiver function. With several boxes it follows the focus, and an attached button switches all
// letters between lower and upper case. The tests build small forms with the controls they need
// and compare positions, colours, focus and text.
QColor face(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}
} // namespace

class TestForeignCharsPanel : public QObject {
    Q_OBJECT
  private slots:
    // Checks the order of the letters, that each fits in one byte of the data files' encoding, and
    // where the labels stand. A label's index is its place in characters(), which is not always
    // its place on the form.
    void lettersAndPlaces() {
        QCOMPARE(ForeignCharsPanel::characters(), QString::fromUtf8("àäáâßçéèêîìñóöôòúùüí"));
        // Every letter is a single Windows-1252 byte.
        QCOMPARE(datafile::encode1252(ForeignCharsPanel::characters()),
                 QByteArray("\xE0\xE4\xE1\xE2\xDF\xE7\xE9\xE8\xEA\xEE"
                            "\xEC\xF1\xF3\xF6\xF4\xF2\xFA\xF9\xFC\xED"));

        Form form(QStringLiteral("listspell"), 9600, 7200, Form::Style{});
        ForeignCharsPanel panel(form, QPoint(600, 4965));
        for (int i = 0; i < ForeignCharsPanel::kCount; ++i) {
            auto* label = form.findChild<Label*>(QStringLiteral("forsym(%1)").arg(i));
            QVERIFY(label);
            QCOMPARE(label, panel.label(i));
            QCOMPARE(label->text(), ForeignCharsPanel::characters().mid(i, 1));
            QCOMPARE(label->font().bold(), true);
            QCOMPARE(face(label), QColor(192, 192, 192));
        }
        // Row two reads ì í ñ ...: forsym(19) stands second.
        QCOMPARE(form.designRect(panel.label(9)), QRect(600 + 9 * 375, 4965, 375, 315));
        QCOMPARE(form.designRect(panel.label(10)), QRect(600, 5430, 375, 315));
        QCOMPARE(form.designRect(panel.label(19)), QRect(600 + 375, 5430, 375, 315));
        // Because label 19 has slipped in after label 10, labels 11 to 18 each move one place
        // right and 18 ends the row.
        QCOMPARE(form.designRect(panel.label(18)), QRect(600 + 9 * 375, 5430, 375, 315));

        ForeignCharsPanel fives(form, QPoint(100, 100), 5, QSize(400, 350));
        // With five to a row, label 19 keeps its place as the twelfth letter: two full rows down
        // and one step across, at (500, 800). The step size changes the spacing only; labels stay
        // 375 by 315.
        QCOMPARE(form.designRect(fives.label(19)), QRect(100 + 400, 100 + 2 * 350, 375, 315));
    }

    void pressAppendsAndHighlights() {
        Form form(QStringLiteral("addword"), 9600, 7200, Form::Style{});
        auto* text1 = form.place(new QLineEdit, QStringLiteral("Text1"), 100, 100, 3000, 360);
        auto* text2 = form.place(new QLineEdit, QStringLiteral("Text2"), 100, 600, 3000, 360);
        auto* other = form.place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"),
                                 100, 1100, 1000, 360);
        ForeignCharsPanel panel(form, QPoint(100, 2000));
        // The first colour is the resting face and the second the pressed one, as the checks after
        // press and release show.
        panel.setColours(QColor(192, 255, 192), QColor(192, 192, 192)); // the recorder's
        panel.setTextBoxes({text1, text2});
        form.show();
        // Focus only moves reliably in an active window, and the checks below depend on it.
        QVERIFY(QTest::qWaitForWindowActive(&form));

        text1->setText(QStringLiteral("gar"));
        // The cursor is put at the start on purpose: the letter must still be added at the end,
        // giving "garç" and not "çgar".
        text1->setCursorPosition(0);
        // Takes the focus off the box, so that the panel has to give it back.
        other->setFocus();
        // The letter is added on the press, before any release.
        QTest::mousePress(panel.label(5), Qt::LeftButton);
        QCOMPARE(text1->text(), QString::fromUtf8("garç"));
        QVERIFY(text1->hasFocus());
        QCOMPARE(text1->cursorPosition(), 4);
        QCOMPARE(face(panel.label(5)), QColor(192, 192, 192));
        QTest::mouseRelease(panel.label(5), Qt::LeftButton);
        QCOMPARE(face(panel.label(5)), QColor(192, 255, 192));

        // The box that last had the focus receives the letters.
        text2->setFocus();
        other->setFocus();
        // The button holds the focus now, but text2 was the last box to have it, so text2 gets the
        // letter and text1 stays unchanged.
        QTest::mouseClick(panel.label(4), Qt::LeftButton);
        QCOMPARE(text2->text(), QString::fromUtf8("ß"));
        QCOMPARE(text1->text(), QString::fromUtf8("garç"));

        // A right button does nothing.
        QTest::mousePress(panel.label(0), Qt::RightButton);
        QCOMPARE(text2->text(), QString::fromUtf8("ß"));

        // A receiver takes the letters instead of a box.
        QString received;
        // Once set, the receiver takes precedence over the boxes registered earlier.
        panel.setReceiver([&](QChar c) { received += c; });
        QTest::mouseClick(panel.label(19), Qt::LeftButton);
        QCOMPARE(received, QString::fromUtf8("í"));
        QCOMPARE(text2->text(), QString::fromUtf8("ß"));
    }

    // Switches to capitals and back through the attached button, whose caption names the case the
    // next click brings.
    void caseToggle() {
        Form form(QStringLiteral("addwrdhnt"), 9600, 7200, Form::Style{});
        auto* text1 = form.place(new QLineEdit, QStringLiteral("Text1"), 100, 100, 3000, 360);
        auto* toggle = form.place(new QPushButton(QStringLiteral("Upper Case")),
                                  QStringLiteral("Command7"), 100, 600, 1000, 360);
        ForeignCharsPanel panel(form, QPoint(100, 2000));
        panel.setTextBox(text1);
        panel.attachCaseButton(toggle);

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("Lower Case"));
        QVERIFY(panel.isUpperCase());
        QCOMPARE(panel.label(5)->text(), QString::fromUtf8("Ç"));
        QCOMPARE(panel.label(4)->text(), QString::fromUtf8("ß"));
        QCOMPARE(panel.label(19)->text(), QString::fromUtf8("Í"));
        QTest::mouseClick(panel.label(0), Qt::LeftButton);
        QCOMPARE(text1->text(), QString::fromUtf8("À"));

        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("Upper Case"));
        // After a full round trip every letter must be back, including ß, which never changed.
        for (int i = 0; i < ForeignCharsPanel::kCount; ++i)
            QCOMPARE(panel.label(i)->text(), ForeignCharsPanel::characters().mid(i, 1));

        // A caption that is neither of the two case names is handed back as it came, and the case
        // stays as it was.
        QCOMPARE(panel.toggleCase(QStringLiteral("Special Characters")),
                 QStringLiteral("Special Characters"));
        QVERIFY(!panel.isUpperCase());
    }
};

QTEST_MAIN(TestForeignCharsPanel)
#include "TestForeignCharsPanel.moc"
