// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module.h"

#include "Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <mutex>

namespace module {

QStringList folders() {
    const QString own = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(own + QStringLiteral("/../lib/tarnwick")), own};
}

void* function(const QString& name, const char* symbol) {
    // Loaded modules stay loaded to the end, past static destruction: objects they made may
    // outlive any one caller.
    static auto* const loaded = new QHash<QString, QLibrary*>;
    // Screens may have a module loaded on a worker while the main thread asks for another.
    static std::mutex lock;
    std::lock_guard<std::mutex> held(lock);
    QLibrary*& library = (*loaded)[name];
    if (!library) {
        const QString file = QStringLiteral("libtw_%1.so").arg(name);
        for (const QString& folder : folders()) {
            const QString path = folder + QLatin1Char('/') + file;
            if (!QFileInfo::exists(path))
                continue;
            auto* candidate = new QLibrary(path);
            candidate->setLoadHints(QLibrary::ResolveAllSymbolsHint);
            if (candidate->load()) {
                library = candidate;
                break;
            }
            qCWarning(logStart) << "module" << path
                                << "cannot be loaded:" << candidate->errorString();
            delete candidate;
        }
        if (!library) {
            qCWarning(logStart) << "module" << file << "is missing from" << folders();
            loaded->remove(name);
            return nullptr;
        }
    }
    void* found = reinterpret_cast<void*>(library->resolve(symbol));
    if (!found)
        qCWarning(logStart) << "module" << name << "has no" << symbol;
    return found;
}

} // namespace module
