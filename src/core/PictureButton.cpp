// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureButton.h"

#include "AppState.h"
#include "Controls.h"
#include "Desktop.h"
#include "Form.h"
#include "TextWarmup.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPointer>

namespace {

// Draws push buttons as pixels on a picture box and turns mouse presses on that box into commands.
// A button's look and its raised or pressed state live in a slot of the shared application state,
// so setting up, painting and mouse handling all meet there. Setting up a slot paints nothing; a
// separate draw call puts it on the box, and the mouse handlers repeat that call after each change
// of state. Painting lays the edges first, then the caption, whose lines are broken, positioned
// and printed in three steps.
const QColor kBevelGrey(92, 92, 92);

// Growing the table may move its slots, so a returned reference should not be kept across a call
// that could grow it; the mouse handlers look their slot up afresh each time. The slot must not be
// negative, which the public functions check first.
ButtonState& slotState(AppState& state, int slot) {
    if (slot >= state.buttonStates.size())
        state.buttonStates.resize(slot + 1);
    return state.buttonStates[slot];
}

// Lines include their start and exclude their end point; every line here is horizontal or
// vertical, so they are filled as one-pixel rectangles to stay exact.
void hLine(QPainter& p, int x1, int x2, int y, const QColor& colour) {
    // An empty or reversed span draws nothing, which covers a bevel too deep for a small box.
    if (x2 > x1)
        p.fillRect(QRect(x1, y, x2 - x1, 1), colour);
}

void vLine(QPainter& p, int x, int y1, int y2, const QColor& colour) {
    if (y2 > y1)
        p.fillRect(QRect(x, y1, 1, y2 - y1), colour);
}

bool textIs(const QString& value, const char* word) {
    return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

} // namespace

void setupButton(AppState& state, int slot, const QString& caption, int bevel,
                 const QString& vertical, const QString& horizontal) {
    // A negative slot means no button: setting up, drawing and connecting all ignore it.
    if (slot < 0)
        return;
    ButtonState& b = slotState(state, slot);
    b.up = true;
    b.bevel = bevel;
    b.caption = caption;
    b.vertical = vertical;
    b.horizontal = horizontal;
    b.wrap = slot == 5 || slot == 7;
}

void drawButton(AppState& state, int slot, PictureBox& box) {
    if (slot < 0)
        return;
    const ButtonState& b = slotState(state, slot);
    // Screen readers hear the caption as it reads, without the forced line breaks.
    const QString spoken =
        (b.wrap ? QString(b.caption).replace(QLatin1Char('~'), QLatin1Char(' ')) : b.caption)
            .simplified();
    box.setAccessibleRole(QAccessible::Button);
    if (box.accessibleName() != spoken)
        box.setAccessibleName(spoken);
    box.clear();
    QImage& surface = box.surface();
    const int w = surface.width(), h = surface.height();
    {
        QPainter p(&surface);
        p.setRenderHint(QPainter::Antialiasing, false);
        hLine(p, 0, w, h - 1, Qt::black);
        vLine(p, w - 1, 0, h, Qt::black);
        if (b.up) {
            // Each pass draws a ring one pixel further in. In a box 100 wide and 40 high, the
            // first ring has white at y 1 and x 1, grey at y 38 and x 98; the second uses 2, 2, 37
            // and 97.
            for (int i = 0; i < b.bevel; ++i) {
                hLine(p, i + 1, w - 1 - i, h - 2 - i, kBevelGrey);
                hLine(p, i + 1, w - 1 - i, i + 1, Qt::white);
                vLine(p, w - 2 - i, i + 1, h - 2 - i, kBevelGrey);
                vLine(p, i + 1, i + 1, h - 2 - i, Qt::white);
            }
        }
    }
    // Pressing moves the caption two pixels right and one down but keeps the rectangle's size, so
    // the line breaks stay the same. With bevel 2 and width 100 it spans 5 to 95 raised and 7 to
    // 97 pressed.
    if (b.up)
        drawCaption(box, b.bevel + 3, b.bevel + 1, w - b.bevel - 3, h - b.bevel - 3, b.caption,
                    b.horizontal, b.vertical, b.wrap);
    else
        drawCaption(box, b.bevel + 5, b.bevel + 2, w - b.bevel - 1, h - b.bevel - 2, b.caption,
                    b.horizontal, b.vertical, b.wrap);
    box.update();
}

// With 10-pixel characters and width 65, "Spell it out" overflows at the "i" (70), goes back to
// the space at index 5 and gives "Spell" and "it out".
QStringList captionLines(const QFontMetrics& metrics, int width, const QString& caption,
                         bool wrap) {
    if (!wrap)
        return {caption};
    QStringList lines;
    QString line;
    int lineStart = 0;
    int lastSpace = -1; // index in caption of the last space met on this line
    bool resumedAfterBreak = false;
    const auto startLine = [&](int at) {
        line.clear();
        lineStart = at;
        lastSpace = -1;
    };
    int i = 0;
    while (i < caption.size()) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char(' '))
            lastSpace = i;
        // An empty line takes its first character even if that is too wide, so the loop always
        // advances.
        if (c != QLatin1Char('~') &&
            (line.isEmpty() || metrics.horizontalAdvance(line + c) < width)) {
            line += c;
            resumedAfterBreak = false;
            ++i;
            continue;
        }
        if (c == QLatin1Char('~')) {
            // A "~" right where a too-long line was just broken adds no empty line.
            if (!(line.isEmpty() && resumedAfterBreak))
                lines << line;
            resumedAfterBreak = false;
            startLine(++i);
            continue;
        }
        // A space that opens the line does not count, as breaking there would add an empty line.
        // Otherwise reading resumes after the space, and the characters behind it are measured
        // again.
        if (lastSpace > lineStart) {
            lines << caption.mid(lineStart, lastSpace - lineStart);
            i = lastSpace + 1;
        } else {
            lines << line;
        }
        resumedAfterBreak = true;
        startLine(i);
    }
    // A trailing "~" adds no blank line, yet an empty caption still yields one empty line.
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QList<CaptionLine> layoutCaption(const QFontMetrics& metrics, int left, int top, int right,
                                 int bottom, const QString& caption, const QString& horizontal,
                                 const QString& vertical, bool wrap) {
    // Any word other than "top" or "bottom" puts the text slightly below the middle. For a
    // rectangle from 0 to 40 and two 12-pixel lines, y is 22 - 13.2 = 8.8, so the lines print at 9
    // and 21.
    double a = 0.55;
    if (textIs(vertical, "top"))
        a = 0;
    else if (textIs(vertical, "bottom"))
        a = 1;
    const QStringList lines = captionLines(metrics, right - left, caption, wrap);
    const int lineHeight = metrics.height();
    const int total = lineHeight * int(lines.size());
    double y = top + (bottom - top) * a - total * a;
    // Text taller than the rectangle starts at its top and runs over the bottom edge.
    if (y < top)
        y = top;
    QList<CaptionLine> out;
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        double x;
        if (textIs(horizontal, "left"))
            x = left;
        else if (textIs(horizontal, "right"))
            x = right - width;
        else
            x = left + (right - left) / 2.0 - width / 2.0;
        out.append({line, QPoint(qRound(x), qRound(y))});
        y += lineHeight;
    }
    return out;
}

void drawCaption(PictureBox& box, int left, int top, int right, int bottom, const QString& caption,
                 const QString& horizontal, const QString& vertical, bool wrap) {
    const QFontMetrics metrics(box.font());
    const QList<CaptionLine> lines =
        layoutCaption(metrics, left, top, right, bottom, caption, horizontal, vertical, wrap);
    QPainter p(&box.surface());
    p.setFont(box.font());
    p.setPen(box.foreColour());
    for (const CaptionLine& line : lines) {
        // drawText expects the baseline, while the layout gives the top of the text cell; the
        // ascent bridges the two.
        p.drawText(line.topLeft + QPoint(0, metrics.ascent()), line.text);
        textwarmup::noteText(&box, box.font(), line.text);
    }
    box.update();
}

// The handlers keep references to state and desktop, so both must outlive the box; the connections
// themselves end with it.
void connectPictureButton(AppState& state, Desktop& desktop, int slot, PictureBox* box,
                          std::function<void()> command, std::function<void()> onPress) {
    if (!box || slot < 0)
        return;
    slotState(state, slot);
    QObject::connect(box, &PictureBox::mousePressed, box,
                     [&state, slot, box, onPress](Qt::MouseButton button, QPoint) {
                         if (button != Qt::LeftButton)
                             return;
                         box->repaint();
                         slotState(state, slot).up = false;
                         drawButton(state, slot, *box);
                         if (onPress)
                             onPress();
                     });
    QObject::connect(box, &PictureBox::mouseReleased, box,
                     [&state, &desktop, slot, box, command](Qt::MouseButton button, QPoint) {
                         if (button != Qt::LeftButton || slotState(state, slot).up)
                             return;
                         box->repaint();
                         slotState(state, slot).up = true;
                         drawButton(state, slot, *box);
                         // Pending events may close the screen and take this connection with it.
                         const std::function<void()> run = command;
                         // After the events have run, only these local copies are consulted until
                         // the box and window prove to be still there. A window that is closing
                         // also drops the command, although the button has already been drawn
                         // raised.
                         QPointer<PictureBox> guard(box);
                         QPointer<QWidget> window(box->window());
                         desktop.processEvents();
                         if (!guard || !window)
                             return;
                         // By class name: a window made in a module has its own metaobject.
                         if (window->inherits("Form") &&
                             static_cast<const Form*>(window.data())->isClosing())
                             return;
                         if (run)
                             run();
                     });
}
