// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the layers of src/ honest: a folder includes and links only folders below it; folders
// on one level (the activities) never use each other.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <functional>

namespace {

/// Lowest first. The activities share a level and never use each other.
const QMap<QString, int> kLevel{
    {QStringLiteral("platform"), 0},  {QStringLiteral("core"), 1},
    {QStringLiteral("sound"), 2},     {QStringLiteral("listio"), 2},
    {QStringLiteral("progress"), 3},  {QStringLiteral("spelling"), 4},
    {QStringLiteral("wordgames"), 4}, {QStringLiteral("spellinghelp"), 4},
    {QStringLiteral("app"), 5},       {QStringLiteral("."), 6}, // main.cpp
};

using Edges = QMap<QString, QSet<QString>>; // folder -> folders it uses

QString sourceDir() {
    return qEnvironmentVariable("TW_SOURCE_DIR") + QStringLiteral("/src");
}

/// The folder (relative to src/) of every file, by file name.
QHash<QString, QStringList> filesByName(const QString& root) {
    QHash<QString, QStringList> byName;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        byName[info.fileName()] << QDir(root).relativeFilePath(info.path());
    }
    return byName;
}

/// The folders that form a circle through `start`, or empty.
QStringList findCycle(const Edges& edges, const QString& start) {
    QStringList path{start};
    QSet<QString> seen;
    std::function<bool(const QString&)> walk = [&](const QString& at) -> bool {
        for (const QString& next : edges.value(at)) {
            if (next == start) {
                path << next;
                return true;
            }
            if (seen.contains(next))
                continue;
            seen.insert(next);
            path << next;
            if (walk(next))
                return true;
            path.removeLast();
        }
        return false;
    };
    return walk(start) ? path : QStringList();
}

/// Faults of one dependency graph: a use of the same or a higher level, an unknown folder, a
/// circle.
QStringList layerFaults(const QMap<QString, QSet<QString>>& uses,
                        const QMap<QString, QString>& where) {
    QStringList faults;
    Edges edges;
    for (auto it = uses.begin(); it != uses.end(); ++it) {
        const QString from = where.value(it.key());
        for (const QString& to : it.value()) {
            if (!kLevel.contains(from) || !kLevel.contains(to)) {
                faults << QStringLiteral("%1 uses folder %2, which has no level").arg(it.key(), to);
                continue;
            }
            if (from == to)
                continue;
            if (kLevel[to] > kLevel[from])
                faults << QStringLiteral("%1 (%2) uses %3, a higher layer").arg(it.key(), from, to);
            else if (kLevel[to] == kLevel[from])
                faults << QStringLiteral("%1 (%2) uses %3, an activity beside it")
                              .arg(it.key(), from, to);
            edges[from].insert(to);
        }
    }
    for (auto it = kLevel.begin(); it != kLevel.end(); ++it) {
        const QStringList cycle = findCycle(edges, it.key());
        if (!cycle.isEmpty())
            faults << QStringLiteral("folders depend on each other: %1").arg(cycle.join(" -> "));
    }
    return faults;
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
  private slots:
    void includesGoDownOnly() {
        const QString root = sourceDir();
        const auto byName = filesByName(root);
        QVERIFY2(byName.size() > 20, qPrintable(root));
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QMap<QString, QSet<QString>> uses;
        QMap<QString, QString> where;
        QStringList faults;
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            if (it.value().size() > 1)
                faults << QStringLiteral("%1 is in more than one folder: %2")
                              .arg(it.key(), it.value().join(", "));
            const QString folder = it.value().first();
            const QString file = folder + '/' + it.key();
            where[file] = folder;
            uses[file];
            QFile f(root + '/' + file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QByteArray& line : f.readAll().split('\n')) {
                const auto m = include.match(QString::fromUtf8(line));
                if (!m.hasMatch())
                    continue;
                const QString name = QFileInfo(m.captured(1)).fileName();
                if (!byName.contains(name))
                    continue; // generated or outside src/
                uses[file].insert(byName[name].first());
            }
        }
        faults << layerFaults(uses, where);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void librariesGoDownOnly() {
        const QString root = sourceDir();
        const QRegularExpression link(
            QStringLiteral("target_link_libraries\\(\\s*(tw_\\w+)([^)]*)\\)"));
        QMap<QString, QString> folderOf; // library -> folder
        QMap<QString, QStringList> linked;
        QDirIterator it(root, {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                        QDirIterator::Subdirectories);
        const QRegularExpression lib(QStringLiteral("add_library\\(\\s*(tw_\\w+)"));
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            const QString folder = QDir(root).relativeFilePath(QFileInfo(path).path());
            for (auto m = lib.globalMatch(text); m.hasNext();)
                folderOf[m.next().captured(1)] = folder;
            for (auto m = link.globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                for (auto t = QRegularExpression(QStringLiteral("\\btw_\\w+"))
                                  .globalMatch(match.captured(2));
                     t.hasNext();)
                    linked[match.captured(1)] << t.next().captured(0);
            }
        }
        QVERIFY(folderOf.size() >= 5);
        QMap<QString, QSet<QString>> uses;
        QMap<QString, QString> where;
        QStringList faults;
        for (auto l = linked.begin(); l != linked.end(); ++l) {
            where[l.key()] = folderOf.value(l.key());
            for (const QString& to : l.value()) {
                if (!folderOf.contains(to))
                    faults
                        << QStringLiteral("%1 links %2, which no folder builds").arg(l.key(), to);
                else
                    uses[l.key()].insert(folderOf[to]);
            }
        }
        faults << layerFaults(uses, where);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "TestLayering.moc"
