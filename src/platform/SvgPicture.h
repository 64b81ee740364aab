// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

/// SVG pictures drawn by the picture module, loaded on the first drawing: pictures kept on
/// disk are shown without it. Without the module nothing is drawn.
namespace svgpicture {
/// Draws resource into where, or over the painter's whole device when where is empty; false
/// when it could not be drawn.
bool render(const QString& resource, QPainter& painter, const QRectF& where = {});
/// The picture's own size (its view box); empty when it cannot be read.
QSizeF size(const QString& resource);
} // namespace svgpicture
