// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions shared by every data file of the program.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <optional>

/// Reading and writing the program's small text files: Windows-1252 bytes, CR LF line ends,
/// counts written " N ", fields read in the free-format manner (a comma or a line end ends a
/// field, surrounding spaces are dropped, a field may be quoted) and numbers taken by the
/// leading-number rule. Names are matched to files without regard to letter case.
/// Every file format of the program is built on these functions; none does its own I/O.
namespace datafile {

/// Windows-1252 to text. The five bytes the code page leaves undefined map to the C1
/// controls of the same value, so every byte string survives decode + encode unchanged.
QString decode1252(const QByteArray& bytes);
/// Text to Windows-1252; a character the code page cannot hold becomes "?".
QByteArray encode1252(const QString& text);
/// True when every character of text has a Windows-1252 byte (the undefined five excluded).
bool representable1252(const QString& text);
/// True when text holds a control character (codes below 32, 127, or the C1 range).
bool hasControlCharacters(const QString& text);

/// The leading-number rule: the longest leading run of the trimmed text that forms a decimal
/// number (optional sign, digits, optional fraction) gives the value; anything else gives 0.
double leadingNumber(const QString& field);
/// A count or flag: the leading number with its fraction dropped, negatives read as 0.
int leadingCount(const QString& field);

/// A number as the files write it: one space before and one after, " 12 ".
QString numberText(long long n);

/// Steps through a file's text field by field or line by line, sharing one position.
class FieldReader {
  public:
    explicit FieldReader(const QByteArray& bytes);
    /// True when nothing is left to read.
    bool atEnd() const;
    /// The next free-format field, or nothing at the end of the file.
    std::optional<QString> field();
    /// The next field read as a number by the leading-number rule.
    std::optional<double> number();
    /// The rest of the current line, untrimmed, or nothing at the end of the file.
    std::optional<QString> line();

  private:
    QString text_;
    qsizetype pos_ = 0;
    void skipLineEnd();
};

/// text as a field the reader gives back unchanged: bare, or quoted when bare would not read
/// back (a comma, a leading quote) or when quoted is asked for and the text has no quote. A text
/// no form keeps (a quote together with a comma) is quoted with its quotes made apostrophes.
/// Surrounding spaces count as kept: every reader of a bare field trims it.
QString fieldText(const QString& text, bool quoted = false);

/// Builds a file's bytes line by line; every line ends CR LF.
class LineWriter {
  public:
    LineWriter& number(long long n); ///< " n "
    LineWriter& text(const QString& line);
    /// Two fields separated by a comma, each quoted unless it holds a quote: "a","b".
    LineWriter& quotedPair(const QString& a, const QString& b);
    QByteArray bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

/// The existing entry of folder whose name equals name without regard to case (an exact
/// match wins), as a full path; otherwise folder/name. Name must be a bare file name.
QString resolve(const QString& folder, const QString& name);

/// True when name holds no path: not empty, not "." or "..", no "/" or "\", no NUL, and
/// not starting with ":" (Qt reads such a name as a resource path, outside the folder).
bool isBareName(const QString& name);

/// True when folder holds an ordinary file called name (matched without regard to case).
/// No wildcards; folders do not count; any error gives false.
bool fileExists(const QString& folder, const QString& name);

/// The most a list or registry file may hold; larger files are not ours.
constexpr qint64 kMaxListBytes = 4 * 1024 * 1024;

/// The whole file folder/name, or nothing when it is missing or cannot be read.
/// Files larger than maxBytes are read only up to maxBytes.
std::optional<QByteArray> readFile(const QString& folder, const QString& name,
                                   qint64 maxBytes = kMaxListBytes);

/// The whole file folder/name; nothing when it is missing, cannot be read or is larger than
/// maxBytes (its start alone would look like a short file and be "repaired" shorter).
std::optional<QByteArray> readWholeFile(const QString& folder, const QString& name,
                                        qint64 maxBytes = kMaxListBytes);

/// The prefix of the files writeFile stages its writes in; nothing else in the program folder
/// starts with it.
inline const QString kSavePrefix = QStringLiteral(".tarnwick-save-");

/// Replaces folder/name (an existing file of another letter case keeps its name) with bytes
/// in one step: the old file stays whole unless the new one was written completely. A write
/// that fails (a full disk) returns false and leaves no temporary file.
bool writeFile(const QString& folder, const QString& name, const QByteArray& bytes);

/// An option kept in a one-line file of its own (" 1 " for on), so that the settings file keeps
/// its lines: on only when the file reads 1; a missing or unreadable file is off.
bool readFlagFile(const QString& folder, const QString& name);
/// Writes the option's line through writeFile().
bool writeFlagFile(const QString& folder, const QString& name, bool on);

/// Removes what an interrupted writeFile left in folder: the files named with kSavePrefix, and
/// nothing else (a person's "names_.dat.backup" stays). Returns how many were removed. Call it
/// only while no save can be running.
int removeStaleTemporaries(const QString& folder);

/// What QDir(folder).entryInfoList({prefix + "*" + suffix, ...}, filters) lists: the entries
/// whose names begin with prefix and end with one of suffixes, letter case ignored. QDir would
/// build a regular expression for every pattern, and load its large library, at start.
QFileInfoList entriesNamed(const QString& folder, const QString& prefix,
                           const QStringList& suffixes, QDir::Filters filters);

/// Whether entriesNamed would list anything; stops at the first entry that fits.
bool anyEntryNamed(const QString& folder, const QString& prefix, const QStringList& suffixes,
                   QDir::Filters filters);

/// Removes folder/name when it exists; true when it is gone afterwards.
bool removeFile(const QString& folder, const QString& name);
/// removeFile for each of names, listing the folder at most once for all of them.
void removeFiles(const QString& folder, const QStringList& names);

/// True when folder holds an entry of any kind (file or folder) called name, in any case.
bool entryExists(const QString& folder, const QString& name);

/// Creates the folder folder/name unless an entry of that name exists in any letter case.
/// True when a folder of that name exists afterwards.
bool makeFolder(const QString& folder, const QString& name);

/// Removes the folder folder/name (any letter case) when it is empty; true when it is gone.
bool removeFolder(const QString& folder, const QString& name);

/// Renames folder/from to folder/to (both matched without regard to case). Refused when from
/// is missing or is not a file, or when any entry called to exists already.
bool renameFile(const QString& folder, const QString& from, const QString& to);

} // namespace datafile
