// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kvtml.h"

#include "ChosenFile.h"
#include "DataFile.h"
#include "WordRules.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>

namespace kvtml {

namespace {

/// Where the reader is in the few elements it cares about.
enum class Field { None, Title, Text, Comment };

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// ReadProblem gains a value. The return after it covers a number outside the enum.
Problem problemOf(chosenfile::ReadProblem p) {
    switch (p) {
    case chosenfile::ReadProblem::None:
        return Problem::None;
    case chosenfile::ReadProblem::Missing:
        return Problem::Missing;
    case chosenfile::ReadProblem::NotAFile:
        return Problem::NotAFile;
    case chosenfile::ReadProblem::TooLarge:
        return Problem::TooLarge;
    case chosenfile::ReadProblem::Unreadable:
        return Problem::Unreadable;
    }
    return Problem::Unreadable;
}

// Refusals start from a fresh Document, so a title or entries gathered before the fault are
// dropped and the caller gets the problem alone.
Document failed(Problem problem) {
    Document out;
    out.problem = problem;
    return out;
}

} // namespace

Document parse(const QByteArray& bytes) {
    // Checked here as well as in readFile, because parse can also be handed bytes that never went
    // through it. Exactly kMaxBytes still passes.
    if (bytes.size() > Document::kMaxBytes)
        return failed(Problem::TooLarge);
    Document out;
    QXmlStreamReader xml(bytes);
    // Its size is the depth of the current element, which the tests below rely on: kvtml is 1,
    // information and entries 2, title and entry 3, translation 4, text and comment 5.
    QStringList path; // names of the open elements, root first
    Field field = Field::None;
    QString value;
    // inEntry and inTranslation hold between the start and end tags of those elements.
    // translationTaken stays set until the next entry starts, so that second and later
    // translations cannot overwrite the word and hint of the first.
    bool inEntry = false, translationTaken = false, inTranslation = false;
    ListEntry entry;

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // The installed files name an external DTD, which is never fetched; a DTD that
            // declares anything itself (entities above all) is how the entity tricks work.
            if (xml.text().contains(u'[') || !xml.entityDeclarations().isEmpty() ||
                !xml.notationDeclarations().isEmpty())
                return failed(Problem::Unsafe);
            break;
        // The predefined entities such as &amp; and numeric character references do not come here;
        // the reader delivers them as Characters.
        case QXmlStreamReader::EntityReference:
            return failed(Problem::Unsafe);
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            // An empty path means this is the root element. A root without a version is accepted,
            // "2.0" is accepted, and "1.5" gives NotKvtml.
            if (path.isEmpty()) {
                const QString version = xml.attributes().value(QLatin1String("version")).toString();
                if (name != u"kvtml" || !(version.isEmpty() || version.startsWith(u'2')))
                    return failed(Problem::NotKvtml);
            }
            path << name;
            // The element is already on the path, so 32 open elements pass and the 33rd is
            // refused.
            if (path.size() > Document::kMaxDepth)
                return failed(Problem::Malformed);
            field = Field::None;
            // The exact depth matters: a title nested anywhere deeper than directly under
            // information must not replace the document's own.
            if (path.size() == 3 && path[1] == u"information" && name == u"title")
                field = Field::Title;
            else if (path.size() == 3 && path[1] == u"entries" && name == u"entry") {
                inEntry = true;
                translationTaken = false;
                // Clears the previous entry's word and hint. An entry without a translation is
                // still added, with both empty, and toWordList and vocabulariesIn pass over it.
                entry = ListEntry();
            } else if (inEntry && path.size() == 4 && name == u"translation" && !translationTaken)
                inTranslation = true;
            else if (inTranslation && path.size() == 5 && name == u"text")
                field = Field::Text;
            else if (inTranslation && path.size() == 5 && name == u"comment")
                field = Field::Comment;
            value.clear();
            break;
        }
        // The reader may deliver one text in several pieces, so they are joined up to the limit:
        // with 990 characters held, a piece of 50 adds only its first 10.
        case QXmlStreamReader::Characters:
            if (field != Field::None && value.size() < Document::kMaxFieldLength)
                value += xml.text().left(Document::kMaxFieldLength - value.size());
            break;
        case QXmlStreamReader::EndElement:
            if (field == Field::Title)
                out.title = value.trimmed();
            else if (field == Field::Text)
                entry.word = value.trimmed();
            else if (field == Field::Comment)
                entry.hint = value.trimmed();
            // Without this, the white space between elements would be collected as if it were part
            // of a field.
            field = Field::None;
            // The ending element is still on the path here, so depth 4 is the translation itself
            // and depth 3 the entry. The name must come off only after these tests.
            if (inTranslation && path.size() == 4) {
                inTranslation = false;
                translationTaken = true;
            } else if (inEntry && path.size() == 3) {
                inEntry = false;
                out.entries << entry;
                // Stopping here counts as success: the remainder is not parsed, so a fault in it
                // goes unreported and a title placed after the entries stays empty.
                if (out.entries.size() == Document::kMaxEntries)
                    return out;
            }
            if (!path.isEmpty())
                path.removeLast();
            break;
        default:
            break;
        }
    }
    // The loop also ends when the reader meets an error, so only this test tells a complete
    // document from one that is broken, cut short or empty.
    if (xml.hasError())
        return failed(Problem::Malformed);
    return out;
}

Document readFile(const QString& path) {
    const chosenfile::ReadResult file = chosenfile::read(path, Document::kMaxBytes);
    if (file.problem != chosenfile::ReadProblem::None)
        return failed(problemOf(file.problem));
    return parse(file.bytes);
}

QStringList vocabularyFolders() {
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                     QStringLiteral("apps/kvtml/en"),
                                     QStandardPaths::LocateDirectory);
}

QList<Installed> vocabulariesIn(const QStringList& folders) {
    QList<Installed> found;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QFileInfoList files =
            dir.entryInfoList({QStringLiteral("*.kvtml")}, QDir::Files | QDir::Readable,
                              QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& info : files) {
            // Names are compared in lower case, so Animals.kvtml hides a later animals.kvtml, even
            // in the same folder.
            if (seen.contains(info.fileName().toLower()))
                continue;
            // Recorded before the file is read: one that turns out malformed or without
            // descriptions still hides its namesakes in later folders.
            seen.insert(info.fileName().toLower());
            const Document document = readFile(info.filePath());
            // Some installed files give words without descriptions; a game list needs both.
            const bool playable = std::any_of(
                document.entries.begin(), document.entries.end(),
                [](const ListEntry& e) { return !e.word.isEmpty() && !e.hint.isEmpty(); });
            if (document.problem != Problem::None || !playable)
                continue;
            found << Installed{info.filePath(),
                               document.title.isEmpty() ? info.completeBaseName() : document.title};
        }
    }
    // Stable, so files with the same title keep the order of their folders, and within a folder
    // that of their names.
    std::stable_sort(found.begin(), found.end(), [](const Installed& a, const Installed& b) {
        return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
    });
    return found;
}

namespace {

// Counted in QChars. cleanName and uniqueName share it, so a numbered name obeys the same limit.
constexpr int kMaxNameLength = 20;

QString cleanName(const QString& text) {
    static const QString forbidden = QStringLiteral("\\/:*<>?|\",");
    QString kept;
    for (QChar c : text) {
        const QString one(c);
        // Tested before the control characters, so a tab or line break becomes a space instead of
        // vanishing and joining two words. A forbidden character leaves no space: "Food/Drink"
        // becomes "FoodDrink".
        if (c.isSpace())
            kept += u' ';
        else if (!forbidden.contains(c) && !datafile::hasControlCharacters(one) &&
                 datafile::representable1252(one))
            kept += c;
    }
    // Must come before the length test, so that surplus spaces do not use up the limit.
    kept = kept.simplified();
    if (kept.size() > kMaxNameLength) {
        // Cut at a word's end where there is one, so a long title keeps whole words.
        const qsizetype space = kept.left(kMaxNameLength + 1).lastIndexOf(u' ');
        // One character more than the limit was searched, because a space at index 20 means the
        // first 20 end a whole word. "Animals of the Rainforest" has its last such space at 14 and
        // becomes "Animals of the". A space before index 2 would leave less than usable accepts,
        // so the cut is then made at 20.
        kept = kept.left(space >= 2 ? space : kMaxNameLength).trimmed();
    }
    return kept;
}

bool usable(const QString& name) {
    return name.size() >= 2 && isPathName(name);
}

bool isTaken(const QString& name, const QStringList& taken) {
    return taken.contains(name, Qt::CaseInsensitive);
}

} // namespace

QString nameFromTitle(const QString& title, const QString& fallback) {
    const QString name = cleanName(title);
    if (usable(name))
        return name;
    const QString second = cleanName(fallback);
    return usable(second) ? second : QStringLiteral("Vocabulary");
}

QString uniqueName(const QString& name, const QStringList& taken) {
    if (!isTaken(name, taken))
        return name;
    // Enough numbers to get past every taken name.
    for (qsizetype k = 2; k <= taken.size() + 2; ++k) {
        // The stem gives way to the number: " 2" leaves it 18 characters and " 10" leaves 17.
        // Trimming the stem prevents a double space where the cut falls after a word.
        const QString suffix = QStringLiteral(" %1").arg(k);
        const QString candidate = name.left(kMaxNameLength - suffix.size()).trimmed() + suffix;
        if (!isTaken(candidate, taken))
            return candidate;
    }
    return name; // not reached: one of taken.size() + 1 candidates is always free
}

WordListImport toWordList(const Document& document, const QString& fallbackName,
                          const QStringList& taken, const EntryRule& rule) {
    WordListImport out;
    // Tested first, because uniqueName would find a name however many are taken; it knows nothing
    // of the registry's limit.
    if (taken.size() >= WordListImport::kMaxNames) {
        out.registryFull = true;
        return out;
    }
    out.name = uniqueName(nameFromTitle(document.title, fallbackName), taken);
    QSet<QString> words;
    for (const ListEntry& entry : document.entries) {
        if (entry.word.isEmpty())
            continue; // an entry with no word is no word to name
        const std::optional<ListEntry> stored = rule(entry.word, entry.hint);
        // Repeats are judged on the word as the rule returned it, since the rule may change it,
        // while skipped lists the spelling the document used.
        if (!stored || words.contains(stored->word.toLower())) {
            out.skipped << entry.word;
            continue;
        }
        // Comes after the rule and the repeat test, so refused entries never count as beyond the
        // limit, and a repeat of a kept word still goes to skipped when the list is full.
        if (out.entries.size() == WordListImport::kMaxEntries) {
            ++out.beyondLimit;
            continue;
        }
        words.insert(stored->word.toLower());
        out.entries << *stored;
    }
    return out;
}

} // namespace kvtml
