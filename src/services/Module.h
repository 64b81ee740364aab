// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The program's own on-demand parts. A part that needs a large library (charts, printing, the
// sound server) is built as a module, libtw_<name>.so, and loaded the first time it is used,
// so start-up neither maps nor relocates libraries a session may never need.
namespace module {

/// Where modules are looked for: the module folder beside the program (bin/../lib/tarnwick,
/// installed or in a build tree, where the tests in build/tests find it too), then the
/// program's own folder.
QStringList folders();

/// The function `symbol` of module `name`, loading the module once and keeping it loaded;
/// null, with a log line, when the module or the function cannot be found.
void* function(const QString& name, const char* symbol);

/// As function(), typed: module::function<Audio* (*)()>("pulse", "tw_make_audio").
template <typename F> F function(const QString& name, const char* symbol) {
    return reinterpret_cast<F>(function(name, symbol));
}

} // namespace module
