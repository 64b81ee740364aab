// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// The picture module (libtw_svg.so): Qt SVG, needed only to draw a picture that is not yet
// kept on disk. The last pictures read are kept parsed, so pictures that alternate are not
// read again. Main thread only.
extern "C" {
/// Draws the picture resource into where, or over the painter's whole device when where is
/// empty; false when the picture cannot be read.
Q_DECL_EXPORT bool tw_svg_render(const QString& resource, QPainter* painter, const QRectF& where);
/// The picture's own size (its view box); empty when it cannot be read.
Q_DECL_EXPORT QSizeF tw_svg_size(const QString& resource);
}
