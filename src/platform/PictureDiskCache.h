// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

class QPainter;

// Drawn pictures kept on disk between sessions, so a window that was seen before at its size
// opens by reading pixels instead of drawing its vector pictures again. Off until a folder is
// set; a missing, stale or damaged entry is simply drawn again.
namespace picturecache {

/// Turns the cache on in `folder` (made when first written), or off with an empty string.
void setFolder(const QString& folder);
QString folder();

/// The file an entry lives in: named by the picture's own bytes, not just its name, so a
/// changed picture never shows an old drawing.
QString entryPath(const QString& resource, const QString& variant);

/// The drawing of `resource` in `variant` (its size and options), if one of exactly `size`
/// is kept; nothing when the cache is off or the entry is missing or damaged. The image is the
/// entry's own pages, mapped and not copied: the mapping lasts until the image goes (a change
/// to it copies them first), and no file stays open.
std::optional<QImage> view(const QString& resource, const QString& variant, const QSize& size);

/// Keeps a drawing. Failures are ignored: the cache only saves time. When the folder grows
/// beyond its limit, the entries used longest ago go.
void write(const QString& resource, const QString& variant, const QImage& image);

/// The drawing kept for `resource` in `variant`, or else a transparent image of `size` pixels
/// that `draw` paints (in units of `ratio`, the device pixel ratio) and that is then kept.
QImage readOrDraw(const QString& resource, const QString& variant, const QSize& size, qreal ratio,
                  const std::function<void(QPainter&)>& draw);

/// How many bytes the folder may hold.
constexpr qint64 kLimitBytes = 64 * 1024 * 1024;

/// Removes the entries of `folder` used longest ago until it holds at most `limitBytes`.
void trim(const QString& folder, qint64 limitBytes);

} // namespace picturecache
