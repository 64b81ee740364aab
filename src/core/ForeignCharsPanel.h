// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class Form;
class Label;
class QAbstractButton;

/// The panel of 20 accented letters, labels forsym(0) to forsym(19) placed on a screen.
/// Pressing a letter appends it to the screen's current text box (or hands it to a
/// callback) and highlights the label until the button is released; the case toggle turns
/// the letters to capitals and back. Whether the panel can be reached (foreignCharacters)
/// is the screen's decision.
class ForeignCharsPanel : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCount = 20;
    static constexpr int kLabelWidth = 375; ///< twips
    static constexpr int kLabelHeight = 315;

    /// The 20 small letters in index order.
    static QString characters();
    /// The order the labels stand on screen, left to right and row by row: forsym(0) to
    /// forsym(10), then forsym(19), then forsym(11) to forsym(18).
    static QList<int> screenOrder();

    /// Places the labels on form from the design position topLeft (twips), columns to a
    /// row, each label step.width() right of the one before and each row step.height()
    /// below the one before.
    ForeignCharsPanel(Form& form, QPoint topLeft, int columns = 10,
                      QSize step = QSize(kLabelWidth, 465));

    Label* label(int index) const;

    /// The text box that receives the letters.
    void setTextBox(QLineEdit* box);
    /// Several boxes: the one that last had the focus receives the letters (the first until
    /// then).
    void setTextBoxes(const QList<QLineEdit*>& boxes);
    QLineEdit* textBox() const { return current_; }
    /// Hands pressed letters to receiver instead of a text box (empty: back to the box).
    void setReceiver(std::function<void(QChar)> receiver) { receiver_ = std::move(receiver); }

    /// Label colours: normal face, face while pressed, and the letters.
    void setColours(const QColor& normal, const QColor& highlight, const QColor& text = Qt::black);
    void setVisible(bool visible);

    bool isUpperCase() const { return upper_; }
    void setUpperCase(bool upper);
    /// The case toggle: given the toggle's caption "Upper Case" or "Lower Case", switches
    /// the letters and returns the caption it should show next; the text box gets the focus
    /// back. Any other caption is returned unchanged and nothing switches.
    QString toggleCase(const QString& caption);
    /// Makes button the case toggle.
    void attachCaseButton(QAbstractButton* button);

    /// Pressing and releasing a letter, as the mouse does. A letter whose face is still
    /// highlighted ignores presses.
    void press(int index);
    void release(int index);
    bool isHighlighted(int index) const;
    /// true: a released letter keeps its highlight (spent until clearHighlights()).
    void setHoldHighlight(bool hold) { hold_ = hold; }
    void clearHighlights();

  signals:
    void characterPressed(QChar character);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void paint(int index, const QColor& face);
    QList<Label*> labels_;
    QList<QPointer<QLineEdit>> boxes_;
    QPointer<QLineEdit> current_;
    std::function<void(QChar)> receiver_;
    QColor normal_{192, 192, 192};
    QColor highlight_{255, 255, 192};
    QColor text_{Qt::black};
    bool upper_ = false;
    bool hold_ = false;
    QList<bool> lit_ = QList<bool>(kCount, false);
};
