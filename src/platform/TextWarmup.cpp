// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextWarmup.h"

#include "DataFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

namespace textwarmup {
namespace {

// Bounds that keep a damaged or odd file, or a window full of changing words, from making the
// record or the work at idle large.
constexpr int kMaxWindows = 64;
constexpr int kMaxFollowers = 6;
constexpr int kMaxFonts = 24;
constexpr int kMaxLetters = 256;
constexpr qint64 kMaxFileBytes = 256 * 1024;
// What one font's letters may keep drawn, as the toolkit's 8-bit glyphs at four offsets.
constexpr qint64 kMaxDrawnBytes = 256 * 1024;
// Long enough for a window's first paint to be over, short of anybody's first click.
constexpr int kSettleMs = 100;
// A window's record is complete once it hides; written a little later, off the next window's
// opening.
constexpr int kSaveAfterHideMs = 1000;
const QString kHeader = QStringLiteral("tarnwick text 1");

struct WindowText {
    QStringList followers;       ///< the latest first
    QList<QFont> fonts;          ///< in the order first drawn
    QHash<QFont, QString> drawn; ///< font -> each letter once
    QHash<QFont, QFont> sameAs;  ///< a font kept as one of fonts
};

struct Record {
    QString file;
    bool loaded = false; ///< the file is read once the first window has settled
    QHash<QString, WindowText> windows;
    QList<QPointer<QWidget>> shown; ///< windows shown this session, the latest last
    QSet<QString> warmed;           ///< windows whose fonts are ready this session
    bool dirty = false;
    bool saveDue = false; ///< a write is waiting since a window hid
};

Record& record() {
    static Record r;
    return r;
}

// Tabs and line ends (below 0x20) separate the file's fields and lines.
bool usable(QChar c) {
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !c.isSurrogate() && c != QChar(0xfffd);
}

WindowText* windowText(const QString& name) {
    Record& r = record();
    auto it = r.windows.find(name);
    if (it != r.windows.end())
        return &*it;
    if (r.windows.size() >= kMaxWindows)
        return nullptr;
    return &r.windows[name];
}

// Adds the font, and each usable letter of text not yet drawn in it; whether anything was
// added.
bool addLetters(WindowText& w, const QFont& given, const QString& text) {
    bool added = false;
    auto it = w.drawn.find(w.sameAs.value(given, given));
    if (it == w.drawn.end()) {
        // Fonts that differ only in what the file does not keep are one font.
        const QString described = given.toString();
        const auto same = std::find_if(w.fonts.cbegin(), w.fonts.cend(),
                                       [&](const QFont& f) { return f.toString() == described; });
        if (same != w.fonts.cend()) {
            w.sameAs.insert(given, *same);
            it = w.drawn.find(*same);
        } else {
            if (w.fonts.size() >= kMaxFonts)
                return false;
            w.fonts.append(given);
            it = w.drawn.insert(given, QString());
            added = true;
        }
    }
    for (const QChar c : text)
        if (usable(c) && it->size() < kMaxLetters && !it->contains(c)) {
            it->append(c);
            added = true;
        }
    return added;
}

void addFollower(WindowText& w, const QString& next) {
    w.followers.removeAll(next);
    w.followers.prepend(next);
    while (w.followers.size() > kMaxFollowers)
        w.followers.removeLast();
}

// One read from the file goes after those of this session.
void addEarlierFollower(WindowText& w, const QString& next) {
    if (!w.followers.contains(next) && w.followers.size() < kMaxFollowers)
        w.followers.append(next);
}

bool nameUsable(const QString& name) {
    return !name.isEmpty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), usable);
}

// Adds what the file holds to what this session has recorded.
void load() {
    Record& r = record();
    if (r.loaded || r.file.isEmpty())
        return;
    r.loaded = true;
    const QFileInfo where(r.file);
    const std::optional<QByteArray> bytes =
        datafile::readWholeFile(where.absolutePath(), where.fileName(), kMaxFileBytes);
    if (!bytes)
        return;
    const QStringList lines = QString::fromUtf8(*bytes).split(QLatin1Char('\n'));
    if (lines.value(0) != kHeader)
        return;
    WindowText* current = nullptr;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 2 && fields[0] == QLatin1String("window")) {
            current = nameUsable(fields[1]) ? windowText(fields[1]) : nullptr;
            if (!current)
                continue;
            for (qsizetype i = 2; i < fields.size(); ++i)
                if (nameUsable(fields[i]))
                    addEarlierFollower(*current, fields[i]);
        } else if (fields.size() == 3 && fields[0] == QLatin1String("font") && current) {
            // Only a whole description as this file is written, not a bare family name.
            QFont font;
            if (fields[1].count(QLatin1Char(',')) >= 9 && font.fromString(fields[1]))
                addLetters(*current, font, fields[2]);
        }
    }
}

// Loads the font and draws its letters where nobody sees them, so the toolkit keeps the font
// matched and loaded, and its letters shaped and drawn, for the window that needs them.
void warm(const QFont& font, const QString& drawn) {
    QString spaced; // apart, so no two letters join into one drawn shape
    spaced.reserve(drawn.size() * 2);
    for (const QChar c : drawn) {
        spaced.append(c);
        spaced.append(QLatin1Char(' '));
    }
    const QFontMetrics metrics(font);
    const int width = std::clamp(metrics.horizontalAdvance(spaced) + 2, 1, 4096);
    // Many large letters would keep more memory than drawing them saves: only their font is
    // loaded and their text shaped. A glyph is taken as half its line's height squared.
    const qint64 height = metrics.height();
    if (qint64(drawn.size()) * 4 * height * height / 2 > kMaxDrawnBytes)
        return;
    QImage image(width, std::max(1, metrics.height()), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setFont(font);
    // Letters are kept drawn at each quarter-pixel offset they may fall on.
    for (const qreal offset : {0.0, 0.25, 0.5, 0.75})
        painter.drawText(QPointF(offset, metrics.ascent()), spaced);
}

// The followers' fonts not yet ready this session, marking those windows ready.
QList<std::pair<QFont, QString>> takeUnwarmed(const QString& window) {
    Record& r = record();
    QList<std::pair<QFont, QString>> out;
    for (const QString& next : followers(window)) {
        if (r.warmed.contains(next))
            continue;
        r.warmed.insert(next);
        out += letters(next);
    }
    return out;
}

void warmLater(std::shared_ptr<QList<std::pair<QFont, QString>>> queue) {
    if (queue->isEmpty())
        return;
    // One font a turn, so a click or key in between is not kept waiting.
    QTimer::singleShot(0, QCoreApplication::instance(), [queue] {
        const auto [font, drawn] = queue->takeFirst();
        warm(font, drawn);
        warmLater(queue);
    });
}

// The font, and the letters of text, drawn on `on`'s window; empty text adds the font alone.
void note(const QWidget* on, const QFont& font, const QString& text) {
    Record& r = record();
    if (r.file.isEmpty() || !on)
        return;
    const QString name = on->window()->objectName();
    if (!nameUsable(name))
        return;
    if (WindowText* w = windowText(name); w && addLetters(*w, font, text))
        r.dirty = true;
}

// A text box lays its text out in its font as soon as it has one, shown or not, and what is
// typed into it is drawn without the style: its font and text are noted from the box itself.
// A password's letters are never written down.
void noteTextBoxes(const QWidget* window) {
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        note(box, box->font(), box->echoMode() == QLineEdit::Normal ? box->text() : QString());
}

void settled(const QPointer<QWidget>& shown, const QString& window) {
    load();
    if (shown)
        noteTextBoxes(shown);
    save();
    warmLater(std::make_shared<QList<std::pair<QFont, QString>>>(takeUnwarmed(window)));
}

} // namespace

void setFile(const QString& path) {
    Record& r = record();
    r = Record();
    r.file = path;
}

void noteText(const QWidget* on, const QFont& font, const QString& text) {
    if (!text.isEmpty())
        note(on, font, text);
}

void windowShown(QWidget* window) {
    Record& r = record();
    if (r.file.isEmpty() || !window || !nameUsable(window->objectName()))
        return;
    const QString name = window->objectName();
    // It opened from the latest window that still shows, or else from the latest that is
    // still there (a title that hid itself to make way).
    r.shown.removeIf([window](const QPointer<QWidget>& w) { return !w || w == window; });
    QWidget* before = nullptr;
    for (auto it = r.shown.crbegin(); !before && it != r.shown.crend(); ++it)
        if ((*it)->isVisible())
            before = *it;
    if (!before && !r.shown.isEmpty())
        before = r.shown.last();
    if (before && nameUsable(before->objectName()) && before->objectName() != name) {
        WindowText* w = windowText(before->objectName());
        if (w && w->followers.value(0) != name) {
            addFollower(*w, name);
            r.dirty = true;
        }
    }
    r.shown.append(window);
    QTimer::singleShot(kSettleMs, window,
                       [shown = QPointer<QWidget>(window), name] { settled(shown, name); });
}

void windowHidden(QWidget* window) {
    Record& r = record();
    if (r.file.isEmpty() || !window || !nameUsable(window->objectName()))
        return;
    noteTextBoxes(window);
    if (r.dirty && !r.saveDue) {
        r.saveDue = true;
        QTimer::singleShot(kSaveAfterHideMs, QCoreApplication::instance(), [] {
            record().saveDue = false;
            save();
        });
    }
}

QStringList followers(const QString& window) {
    load();
    return record().windows.value(window).followers;
}

QList<std::pair<QFont, QString>> letters(const QString& window) {
    load();
    QList<std::pair<QFont, QString>> out;
    const Record& r = record();
    if (const auto w = r.windows.constFind(window); w != r.windows.cend())
        for (const QFont& font : w->fonts)
            out.append({font, w->drawn.value(font)});
    return out;
}

int warmFollowers(const QString& window) {
    const QList<std::pair<QFont, QString>> fonts = takeUnwarmed(window);
    for (const auto& [font, drawn] : fonts)
        warm(font, drawn);
    return int(fonts.size());
}

bool save() {
    Record& r = record();
    if (r.file.isEmpty() || !r.dirty)
        return true;
    load(); // so nothing kept from earlier sessions is lost
    const QFileInfo where(r.file);
    QDir().mkpath(where.absolutePath());
    QString text = kHeader + QLatin1Char('\n');
    QStringList names = r.windows.keys();
    names.sort();
    for (const QString& name : names) {
        const WindowText& w = *r.windows.constFind(name);
        text += QStringLiteral("window\t") + name;
        for (const QString& next : w.followers)
            text += QLatin1Char('\t') + next;
        text += QLatin1Char('\n');
        for (const QFont& font : w.fonts)
            text += QStringLiteral("font\t") + font.toString() + QLatin1Char('\t') +
                    w.drawn.value(font) + QLatin1Char('\n');
    }
    if (!datafile::writeFile(where.absolutePath(), where.fileName(), text.toUtf8()))
        return false;
    r.dirty = false;
    return true;
}

} // namespace textwarmup
