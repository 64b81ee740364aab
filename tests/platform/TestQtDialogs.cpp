// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ModalGuard.h"
#include "QtServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestQtDialogs : public QObject {
    Q_OBJECT
  private slots:
    void messageFlagsGiveIconButtonsAndResult_data() {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("result");
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel;
        const int yes = QMessageBox::Yes, no = QMessageBox::No;
        QTest::newRow("0") << 0 << "" << int(QMessageBox::NoIcon) << ok << ok << 1;
        QTest::newRow("16") << 16 << "" << int(QMessageBox::Critical) << ok << ok << 1;
        QTest::newRow("36 yes") << 36 << "" << int(QMessageBox::Question) << (yes | no) << yes << 6;
        QTest::newRow("52 no") << 52 << "" << int(QMessageBox::Warning) << (yes | no) << no << 7;
        QTest::newRow("48 titled") << 48 << " Error" << int(QMessageBox::Warning) << ok << ok << 1;
        QTest::newRow("65 cancel")
            << 65 << "" << int(QMessageBox::Information) << (ok | cancel) << cancel << 2;
    }
    void messageFlagsGiveIconButtonsAndResult() {
        QFETCH(int, flags);
        QFETCH(QString, title);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, press);
        QFETCH(int, result);
        // Text a person typed: shown as it is, never read as markup.
        const QString text = QStringLiteral("You have chosen '<b>X1' as your password. OK?");
        bool seen = false;
        QTimer::singleShot(0, [&] {
            const ModalGuard guard;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seen = true;
            QCOMPARE(box->text(), text);
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->windowTitle(),
                     title.isEmpty() ? QStringLiteral("Tarnwick's Spelling and Word Games v3.2")
                                     : title);
            QCOMPARE(int(box->icon()), icon);
            QCOMPARE(int(box->standardButtons()), buttons);
            box->button(QMessageBox::StandardButton(press))->click();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.message(text, flags, title), result);
        QVERIFY(seen);
    }

    void labelsShowMarkupAsText() {
        Label label(QStringLiteral("<i>cat</i>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }
};

QTEST_MAIN(TestQtDialogs)
#include "TestQtDialogs.moc"
