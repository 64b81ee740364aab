// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgEntry.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The last pictures parsed, so a picture is read once for its size and its first drawing, and
// pictures that alternate (eyes, radio buttons) are not read again.
QSvgRenderer* parsed(const QString& resource) {
    static QCache<QString, QSvgRenderer> kept(16);
    if (QSvgRenderer* svg = kept.object(resource))
        return svg;
    auto* svg = new QSvgRenderer(resource);
    if (!svg->isValid()) {
        delete svg;
        return nullptr;
    }
    return kept.insert(resource, svg) ? svg : nullptr;
}

} // namespace

bool tw_svg_render(const QString& resource, QPainter* painter, const QRectF& where) {
    QSvgRenderer* svg = parsed(resource);
    if (!svg)
        return false;
    if (where.isEmpty())
        svg->render(painter);
    else
        svg->render(painter, where);
    return true;
}

QSizeF tw_svg_size(const QString& resource) {
    const QSvgRenderer* svg = parsed(resource);
    return svg ? svg->viewBoxF().size() : QSizeF();
}
