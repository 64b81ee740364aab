// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"

#include "Log.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace datafile {
namespace {

// 0x80..0x9F of Windows-1252; 0 marks the undefined bytes, which map to U+0080 + n.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The reverse of decode1252 for one character. An undefined byte such as 0x81 was decoded to
// U+0081 and finds its way back here, while U+0080 finds nothing, because byte 0x80 stands for the
// euro sign.
std::optional<char> toByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i) {
        const char16_t mapped = kHigh[i] ? kHigh[i] : char16_t(0x80 + i);
        if (mapped == c)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

// Both directions write into a buffer of the final size: one character is one byte.
QString decode1252(const QByteArray& bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* to = out.data();
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        *to++ = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80] ? kHigh[b - 0x80] : char16_t(b))
                                        : QChar(b);
    }
    return out;
}

QByteArray encode1252(const QString& text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *to++ = u < 0x80 ? static_cast<char>(u) : toByte(u).value_or('?');
    }
    return out;
}

bool representable1252(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // toByte accepts the C1 controls that stand for the undefined bytes, so they need the
        // second test to be refused.
        if (!toByte(u) || (u >= 0x80 && u < 0xA0))
            return false;
    }
    return true;
}

bool hasControlCharacters(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 32 || u == 127 || (u >= 0x80 && u < 0xA0))
            return true;
    }
    return false;
}

// Finds where the number ends, then converts just that part: "-3.5kg" gives -3.5, ".5" gives 0.5,
// "1e3" gives 1 since exponents are not taken, and a lone "-" or "." gives 0.
double leadingNumber(const QString& field) {
    const QString t = field.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    const qsizetype digitsStart = i;
    // isDigit also accepts the digits of other scripts; the bound of 128 keeps to 0 to 9.
    while (i < t.size() && t[i].isDigit() && t[i].unicode() < 128)
        ++i;
    qsizetype end = i;
    bool any = i > digitsStart;
    if (i < t.size() && t[i] == u'.') {
        qsizetype j = i + 1;
        while (j < t.size() && t[j].isDigit() && t[j].unicode() < 128)
            ++j;
        // A point belongs to the number only with a digit on at least one side of it.
        if (j > i + 1 || any) {
            any = any || j > i + 1;
            end = j;
        }
    }
    if (!any)
        return 0.0;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok ? v : 0.0;
}

int leadingCount(const QString& field) {
    const double v = leadingNumber(field);
    if (!(v > 0))
        return 0;
    // The limit is tested before the cast, because converting a double that does not fit an int is
    // undefined: "3000000000" gives 2147483647, and "2.9" gives 2.
    return v >= 2147483647.0 ? 2147483647 : static_cast<int>(v);
}

QString numberText(long long n) {
    return QStringLiteral(" %1 ").arg(n);
}

FieldReader::FieldReader(const QByteArray& bytes) : text_(decode1252(bytes)) {}

bool FieldReader::atEnd() const {
    return pos_ >= text_.size();
}

// Takes CR, LF or CR LF as one line end, and does nothing when the position is at neither.
void FieldReader::skipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == u'\r')
        ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
}

// Reads one field and its delimiter, so each successful call moves on by at least one character
// and a loop over the fields ends. An empty line gives an empty field, but a comma that ends the
// file gives no further field after it.
std::optional<QString> FieldReader::field() {
    if (atEnd())
        return std::nullopt;
    while (pos_ < text_.size() && text_[pos_] == u' ')
        ++pos_;
    QString value;
    if (pos_ < text_.size() && text_[pos_] == u'"') {
        const qsizetype start = ++pos_;
        // A line end stops a quoted field too, so a missing closing quote cannot swallow the lines
        // after it. Commas and spaces inside the quotes are kept.
        while (pos_ < text_.size() && text_[pos_] != u'"' && text_[pos_] != u'\r' &&
               text_[pos_] != u'\n')
            ++pos_;
        value = text_.mid(start, pos_ - start);
        if (pos_ < text_.size() && text_[pos_] == u'"')
            ++pos_;
        // Whatever follows the closing quote up to the delimiter is dropped.
        while (pos_ < text_.size() && text_[pos_] != u',' && text_[pos_] != u'\r' &&
               text_[pos_] != u'\n')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && text_[pos_] != u'\r' &&
               text_[pos_] != u'\n')
            ++pos_;
        value = text_.mid(start, pos_ - start).trimmed();
    }
    // Just one delimiter is taken: "a,,b" reads as "a", an empty field and "b".
    if (pos_ < text_.size() && text_[pos_] == u',')
        ++pos_;
    else
        skipLineEnd();
    return value;
}

std::optional<double> FieldReader::number() {
    const auto f = field();
    if (!f)
        return std::nullopt;
    // A field without a number reads as 0; only the end of the file gives nothing.
    return leadingNumber(*f);
}

// Starts wherever field() stopped, so after the last field of a line it gives the next line. An
// empty line gives an empty string, which differs from nothing at the end.
std::optional<QString> FieldReader::line() {
    if (atEnd())
        return std::nullopt;
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u'\r' && text_[pos_] != u'\n')
        ++pos_;
    QString value = text_.mid(start, pos_ - start);
    skipLineEnd();
    return value;
}

QString fieldText(const QString& text, bool quoted) {
    // The reader takes a field as quoted when its first character after spaces is a quote.
    qsizetype first = 0;
    while (first < text.size() && text[first] == u' ')
        ++first;
    const bool bareReadsBack =
        !text.contains(u',') && !(first < text.size() && text[first] == u'"');
    const bool hasQuote = text.contains(u'"');
    // Text without a quote can always be put in quotes: a,b becomes "a,b". Text such as say "hi"
    // skips this and is written bare below, even when quoting was asked for, since an inner quote
    // would end a quoted field early.
    if (!hasQuote && (quoted || !bareReadsBack))
        return u'"' + text + u'"';
    if (bareReadsBack)
        return text;
    // The reader has no escape for a quote inside quotes: keep the rest of the text whole.
    QString kept = text;
    // Reached only by text that holds a quote and cannot stand bare: "hi", he said is written as
    // "'hi', he said".
    kept.replace(u'"', u'\'');
    return u'"' + kept + u'"';
}

LineWriter& LineWriter::number(long long n) {
    return text(numberText(n));
}

// Adds no quoting of its own, so a field that may hold a comma has to pass through fieldText
// first.
LineWriter& LineWriter::text(const QString& line) {
    bytes_.append(encode1252(line));
    bytes_.append("\r\n");
    return *this;
}

namespace {

// As fieldText(text, true), encoded straight into out.
void appendQuoted(QByteArray& out, const QString& text) {
    // Only text with a quote needs fieldText to choose its form; any other text simply goes
    // between quotes.
    if (text.contains(u'"')) {
        out.append(encode1252(fieldText(text, true)));
        return;
    }
    out.append('"');
    out.append(encode1252(text));
    out.append('"');
}

} // namespace

LineWriter& LineWriter::quotedPair(const QString& a, const QString& b) {
    appendQuoted(bytes_, a);
    bytes_.append(',');
    appendQuoted(bytes_, b);
    bytes_.append("\r\n");
    return *this;
}

bool isBareName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u':') && name != u"." && name != u".." &&
           !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
}

QString resolve(const QString& folder, const QString& name) {
    const QDir dir(folder);
    // A name with a path in it is joined without a search. The functions here that read or change
    // files test isBareName themselves before they come to this one.
    if (!isBareName(name))
        return dir.filePath(name);
    if (QFileInfo::exists(dir.filePath(name)))
        return dir.filePath(name);
    // The folder is listed only when the exact name is not found. Hidden entries are included, so
    // names that begin with a dot match as well.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // When several entries differ only in letter case, the first one listed is taken.
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    // With no match the path names an entry yet to be made, which is how writeFile creates a new
    // file.
    return dir.filePath(name);
}

bool fileExists(const QString& folder, const QString& name) {
    if (!isBareName(name))
        return false;
    const QFileInfo info(resolve(folder, name));
    return info.exists() && info.isFile();
}

namespace {

// Shared by readFile and readWholeFile; whole decides whether a file over the limit is refused or
// cut off at maxBytes. An empty file gives empty bytes, which callers can tell from nothing.
std::optional<QByteArray> readStart(const QString& folder, const QString& name, qint64 maxBytes,
                                    bool whole) {
    if (!isBareName(name))
        return std::nullopt;
    QFile file(resolve(folder, name));
    if (!QFileInfo(file).isFile()) {
        // Many files are optional, so a missing one is no failure.
        qCDebug(logData) << "no file" << file.fileName();
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(logData) << "cannot open" << file.fileName() << ":" << file.errorString();
        return std::nullopt;
    }
    const qint64 size = file.size();
    // A file of exactly maxBytes still passes.
    if (whole && size > maxBytes) {
        qCWarning(logData) << "not read:" << file.fileName() << "holds" << size
                           << "bytes, more than" << maxBytes;
        return std::nullopt;
    }
    // The buffer is sized from the file: the files are small, the limit is not.
    QByteArray bytes = file.read(std::clamp<qint64>(size, 0, maxBytes));
    // A read that fails part way can still return bytes, so the error state is checked before they
    // are handed on as the file's content.
    if (file.error() != QFileDevice::NoError) {
        qCWarning(logData) << "cannot read" << file.fileName() << ":" << file.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> readFile(const QString& folder, const QString& name, qint64 maxBytes) {
    return readStart(folder, name, maxBytes, false);
}

std::optional<QByteArray> readWholeFile(const QString& folder, const QString& name,
                                        qint64 maxBytes) {
    return readStart(folder, name, maxBytes, true);
}

bool readFlagFile(const QString& folder, const QString& name) {
    const auto bytes = readFile(folder, name, 4096);
    if (!bytes)
        return false;
    FieldReader in(*bytes);
    const auto field = in.field();
    // Only the first field counts. " 1 " is on and so is "1.9", whose fraction is dropped; "2",
    // "0" or an empty file is off.
    return field && leadingCount(*field) == 1;
}

bool writeFlagFile(const QString& folder, const QString& name, bool on) {
    // Off is written as " 0 "; the file is not removed.
    return writeFile(folder, name, LineWriter().number(on ? 1 : 0).bytes());
}

// Writes in two stages: QSaveFile builds the bytes under its own temporary name and commits them
// to the staged name, then a rename puts the staged file over the target. The target is not
// touched before that last step, so each earlier return leaves the old content in place.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    if (!isBareName(name)) {
        qCWarning(logData) << "not written: not a file name:" << name;
        return false;
    }
    const QString path = resolve(folder, name);
    const QFileInfo target(path);
    // A rename cannot put a file over a folder, so this is refused before anything is staged. A
    // link to a folder is refused too.
    if (target.isDir()) {
        qCWarning(logData) << "not written: a folder has the name" << path;
        return false;
    }
    // QSaveFile's own temporary ("<file>.XXXXXX") cannot be told from a person's backup copy by
    // its name, so it saves under our prefix and the finished file is renamed into place. A
    // crash at any step leaves the old file whole and only prefixed files behind.
    // A link is followed, as QSaveFile does: the file it names is replaced, the link stays.
    const QFileInfo written(target.isSymLink() ? target.symLinkTarget() : path);
    // The staged file lies in the folder of the file really replaced, which for a link is the
    // folder of its target, because a rename cannot cross file systems.
    const QString staged =
        written.absolutePath() + QLatin1Char('/') + kSavePrefix + written.fileName();
    // QSaveFile adds its suffix to the staged name, so its temporary starts with kSavePrefix as
    // well and removeStaleTemporaries can find it.
    QSaveFile file(staged);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(logData) << "cannot write" << path << ":" << file.errorString();
        return false;
    }
    // Small writes stay in Qt's buffer until commit(), which does not report a write that
    // then fails (a full disk): flush first, so a failure keeps the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCWarning(logData) << "cannot write" << path << ":" << file.errorString();
        // Drops the temporary, so nothing appears under the staged name.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(logData) << "cannot write" << path << ":" << file.errorString();
        return false;
    }
    // rename(2) replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(staged).constData(),
                    QFile::encodeName(written.absoluteFilePath()).constData()) != 0) {
        qCWarning(logData) << "cannot replace" << path << ":" << qt_error_string(errno);
        // After the commit QSaveFile no longer looks after the staged file, so a failed rename has
        // to remove it here.
        QFile::remove(staged);
        return false;
    }
    return true;
}

namespace {

// An empty suffix fits every name with the prefix, while an empty list of suffixes fits nothing.
// The length test matters where the two could overlap: "aba" does not fit prefix "ab" with suffix
// "ba", as 3 is less than 4.
bool fits(const QString& name, const QString& prefix, const QStringList& suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const QString& suffix) {
        // The "*" between them matches no character twice.
        return name.size() >= prefix.size() + suffix.size() &&
               name.startsWith(prefix, Qt::CaseInsensitive) &&
               name.endsWith(suffix, Qt::CaseInsensitive);
    });
}

} // namespace

QFileInfoList entriesNamed(const QString& folder, const QString& prefix,
                           const QStringList& suffixes, QDir::Filters filters) {
    QFileInfoList entries = QDir(folder).entryInfoList(filters);
    entries.removeIf(
        [&](const QFileInfo& info) { return !fits(info.fileName(), prefix, suffixes); });
    return entries;
}

bool anyEntryNamed(const QString& folder, const QString& prefix, const QStringList& suffixes,
                   QDir::Filters filters) {
    QDirIterator it(folder, filters);
    while (it.hasNext())
        if (fits(it.nextFileInfo().fileName(), prefix, suffixes))
            return true;
    return false;
}

int removeStaleTemporaries(const QString& folder) {
    int removed = 0;
    // Hidden is needed because kSavePrefix begins with a dot; the one empty suffix lets the prefix
    // alone decide.
    const QFileInfoList entries =
        entriesNamed(folder, kSavePrefix, {QString()}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : entries) {
        // Links are passed over, since writeFile stages ordinary files only. A file that cannot be
        // removed is not counted.
        if (!info.isSymLink() && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

bool removeFile(const QString& folder, const QString& name) {
    if (!isBareName(name))
        return false;
    const QString path = resolve(folder, name);
    const QFileInfo info(path);
    // exists() follows a link and is false when its target is missing. The link itself is still
    // there, so the name counts as gone only when it is no link either.
    if (!info.exists() && !info.isSymLink())
        return true;
    // A folder, or a link to one, is left alone and reported as not removed.
    if (info.isDir())
        return false;
    QFile file(path);
    if (!file.remove()) {
        qCWarning(logData) << "cannot remove" << path << ":" << file.errorString();
        return false;
    }
    return true;
}

void removeFiles(const QString& folder, const QStringList& names) {
    const QDir dir(folder);
    // Filled at the first name without an exact match, then reused for the rest. It is not updated
    // as files go: if two names match the same entry, the second removal finds no file and its
    // failure is ignored.
    std::optional<QHash<QString, QString>> listed; // case-folded name -> first entry
    for (const QString& name : names) {
        if (!isBareName(name))
            continue;
        QString path = dir.filePath(name);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
            if (!listed) {
                listed.emplace();
                const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
                for (const QString& entry : entries)
                    if (!listed->contains(entry.toCaseFolded())) // the first match, as resolve
                        listed->insert(entry.toCaseFolded(), entry);
            }
            const QString entry = listed->value(name.toCaseFolded());
            // No entry has this name in any letter case, so there is nothing to remove.
            if (entry.isEmpty())
                continue;
            path = dir.filePath(entry);
        }
        if (!QFileInfo(path).isDir())
            QFile::remove(path);
    }
}

bool entryExists(const QString& folder, const QString& name) {
    if (!isBareName(name))
        return false;
    const QFileInfo info(resolve(folder, name));
    // A link whose target is missing still occupies its name, so makeFolder and renameFile treat
    // that name as taken.
    return info.exists() || info.isSymLink();
}

bool makeFolder(const QString& folder, const QString& name) {
    if (!isBareName(name))
        return false;
    // The result of mkdir is not looked at; the test below decides. It also covers a name already
    // held by a file, where no folder is made and the answer is false.
    if (!entryExists(folder, name))
        QDir(folder).mkdir(name);
    if (QFileInfo(resolve(folder, name)).isDir())
        return true;
    qCWarning(logData) << "cannot make the folder" << QDir(folder).filePath(name);
    return false;
}

bool removeFolder(const QString& folder, const QString& name) {
    if (!isBareName(name))
        return false;
    const QFileInfo info(resolve(folder, name));
    // A folder that is already missing counts as success.
    if (!info.exists())
        return true;
    // rmdir refuses a folder that still holds anything, and a link is not followed.
    return info.isDir() && !info.isSymLink() && QDir(folder).rmdir(info.fileName());
}

bool renameFile(const QString& folder, const QString& from, const QString& to) {
    // The new name is matched in any letter case, so a change of case alone, "list.dat" to
    // "List.dat", is refused: the source itself is found under the new name.
    if (!isBareName(from) || !isBareName(to) || entryExists(folder, to))
        return false;
    const QString source = resolve(folder, from);
    if (!QFileInfo(source).isFile())
        return false;
    QFile file(source);
    // The target is joined without resolve, since the test above found no entry of that name; the
    // new file gets the letter case given in to.
    if (!file.rename(QDir(folder).filePath(to))) {
        qCWarning(logData) << "cannot rename" << source << "to" << to << ":" << file.errorString();
        return false;
    }
    return true;
}

} // namespace datafile
