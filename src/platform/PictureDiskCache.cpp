// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureDiskCache.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <memory>

namespace picturecache {

namespace {

// The folder is a setting of the whole program, like Qt's own QPixmapCache limit.
QString& cacheFolder() {
    static QString folder;
    return folder;
}

constexpr char kMagic[8] = {'T', 'W', 'P', 'I', 'C', '1', '\n', '\0'};

// 8 + 4 * 4 = 24 bytes without padding, written and read raw in the machine's own byte order; the
// pixel rows follow directly.
struct Header {
    char magic[8];
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};

// The picture's bytes, hashed once per session.
QByteArray contentHash(const QString& resource) {
    static QHash<QString, QByteArray> known;
    const auto found = known.constFind(resource);
    if (found != known.constEnd())
        return *found;
    QFile file(resource);
    QByteArray hash;
    if (file.open(QIODevice::ReadOnly))
        hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
    // A resource that cannot be opened is remembered too, with an empty hash, so entryPath gives
    // no path for it for the rest of the session.
    known.insert(resource, hash);
    return hash;
}

// Whether a header read from a file of fileSize bytes describes a whole entry of size.
bool fits(const Header& h, const QSize& size, qint64 fileSize) {
    const qint64 bytesPerLine = qint64(size.width()) * 4;
    return std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.width == size.width() &&
           h.height == size.height() && h.format == QImage::Format_ARGB32_Premultiplied &&
           !size.isEmpty() && h.bytesPerLine == bytesPerLine &&
           fileSize == qint64(sizeof h) + bytesPerLine * size.height();
}

// Recently used entries are the last to be trimmed.
void touch(QFile& file) {
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

} // namespace

// With a limit of 100 and entries of 40, 40 and 30 bytes, newest first, the total of 110 drops to
// 80 once the oldest goes. A single entry above the limit is removed as well.
void trim(const QString& folder, qint64 limitBytes) {
    QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.pic")}, QDir::Files, QDir::Time);
    qint64 total = 0;
    for (const QFileInfo& e : entries)
        total += e.size();
    // Newest first: drop from the end until the folder fits.
    while (total > limitBytes && !entries.isEmpty()) {
        total -= entries.last().size();
        QFile::remove(entries.takeLast().filePath());
    }
}

// While the folder is empty, as it is before the first call, the cache is off: entryPath gives no
// path, so read finds nothing and write stores nothing.
void setFolder(const QString& folder) {
    cacheFolder() = folder;
}

QString folder() {
    return cacheFolder();
}

// The name comes from the picture's content, not its resource path, so a changed picture gets a
// new entry and the old one ages out through trim. The size is not part of the name: sizes that
// share a variant replace each other's entry.
QString entryPath(const QString& resource, const QString& variant) {
    if (cacheFolder().isEmpty())
        return {};
    const QByteArray content = contentHash(resource);
    if (content.isEmpty())
        return {};
    QCryptographicHash name(QCryptographicHash::Sha1);
    name.addData(content);
    name.addData(variant.toUtf8());
    return cacheFolder() + QLatin1Char('/') + QString::fromLatin1(name.result().toHex()) +
           QStringLiteral(".pic");
}

std::optional<QImage> view(const QString& resource, const QString& variant, const QSize& size) {
    const QString path = entryPath(resource, variant);
    if (path.isEmpty())
        return std::nullopt;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() < qint64(sizeof(Header)))
        return std::nullopt;
    const uchar* mapped = file->map(0, file->size());
    if (!mapped)
        return std::nullopt;
    Header h{};
    std::memcpy(&h, mapped, sizeof h);
    if (!fits(h, size, file->size()))
        return std::nullopt;
    touch(*file);
    // The mapping outlives the descriptor, so a kept image holds no file open.
    file->close();
    // The pages stay the file's until the image goes; a change to the image copies them.
    QFile* owner = file.release();
    return QImage(
        mapped + sizeof h, size.width(), size.height(), h.bytesPerLine,
        QImage::Format_ARGB32_Premultiplied, [](void* f) { delete static_cast<QFile*>(f); }, owner);
}

QImage readOrDraw(const QString& resource, const QString& variant, const QSize& size, qreal ratio,
                  const std::function<void(QPainter&)>& draw) {
    // Mapped: the pixels go from the page cache to the screen without a copy.
    if (std::optional<QImage> kept = view(resource, variant, size)) {
        kept->setDevicePixelRatio(ratio);
        return std::move(*kept);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    painter.end();
    write(resource, variant, image);
    return image;
}

void write(const QString& resource, const QString& variant, const QImage& image) {
    const QString path = entryPath(resource, variant);
    // read accepts this format alone, so an entry in another would never be used.
    if (path.isEmpty() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    if (!QDir().mkpath(cacheFolder()))
        return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = image.width();
    h.height = image.height();
    h.bytesPerLine = int(image.bytesPerLine());
    h.format = image.format();
    // Written beside and renamed into place, so a reader never sees half an entry. No sync:
    // an entry lost in a power cut is drawn again, and a short one fails the size check.
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    const bool written = file.write(reinterpret_cast<const char*>(&h), sizeof h) == sizeof h &&
                         file.write(reinterpret_cast<const char*>(image.constBits()),
                                    image.sizeInBytes()) == image.sizeInBytes();
    file.close();
    // QFile::rename does not overwrite, so the old entry goes first, and only once the new one is
    // fully written. If the rename then fails, the picture is simply drawn again next time.
    if (!written || (QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(part, path)) {
        QFile::remove(part);
        return;
    }
    trim(cacheFolder(), kLimitBytes);
}

} // namespace picturecache
