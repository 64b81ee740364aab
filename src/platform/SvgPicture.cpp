// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SvgPicture.h"

#include "Module.h"
#include "SvgEntry.h"

namespace svgpicture {

namespace {

const QString kModule = QStringLiteral("svg");

// Looked up once: a missing module is reported once, not at every picture.
template <class F> F entry(const char* symbol) {
    static const F found = module::function<F>(kModule, symbol);
    return found;
}

} // namespace

bool render(const QString& resource, QPainter& painter, const QRectF& where) {
    const auto draw = entry<decltype(&tw_svg_render)>("tw_svg_render");
    return draw && draw(resource, &painter, where);
}

QSizeF size(const QString& resource) {
    const auto measure = entry<decltype(&tw_svg_size)>("tw_svg_size");
    return measure ? measure(resource) : QSizeF();
}

} // namespace svgpicture
