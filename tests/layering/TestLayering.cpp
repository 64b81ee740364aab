// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the layers of src/ honest: a folder includes and links only folders below it; folders
// on one level never use each other, nor does one activity use another; and the libraries of
// the service interfaces, the program state and the models stay free of Qt Widgets.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

namespace {

/// Lowest first. Folders on one level never use each other.
const QMap<QString, int> kLevel{
    {QStringLiteral("services"), 0},
    {QStringLiteral("platform"), 1},
    {QStringLiteral("state"), 1},
    {QStringLiteral("core"), 2},
    {QStringLiteral("soundmodel"), 2},
    {QStringLiteral("listio"), 2},
    {QStringLiteral("sound"), 3},
    {QStringLiteral("progress"), 3},
    {QStringLiteral("spellingmodel"), 4},
    {QStringLiteral("wordgamesmodel"), 4},
    {QStringLiteral("spellinghelpmodel"), 4},
    {QStringLiteral("spelling"), 5},
    {QStringLiteral("wordgames"), 5},
    {QStringLiteral("spellinghelp"), 5},
    {QStringLiteral("app"), 6},
    {QStringLiteral("."), 7}, // main.cpp
};

/// The activity each model and screen folder belongs to; one activity never uses another.
const QMap<QString, QString> kActivity{
    {QStringLiteral("spellingmodel"), QStringLiteral("spelling")},
    {QStringLiteral("spelling"), QStringLiteral("spelling")},
    {QStringLiteral("wordgamesmodel"), QStringLiteral("wordgames")},
    {QStringLiteral("wordgames"), QStringLiteral("wordgames")},
    {QStringLiteral("spellinghelpmodel"), QStringLiteral("spellinghelp")},
    {QStringLiteral("spellinghelp"), QStringLiteral("spellinghelp")},
};

using Edges = QMap<QString, QSet<QString>>; // folder -> folders it uses

// With the variable unset this yields "/src"; the minimum counts checked in the tests then stop an
// empty tree from passing as a good one.
QString sourceDir() {
    return qEnvironmentVariable("TW_SOURCE_DIR") + QStringLiteral("/src");
}

/// The folder (relative to src/) of every file, by file name.
QHash<QString, QStringList> filesByName(const QString& root) {
    // An entry is created only when a folder is appended to it, so no list here is empty and
    // callers may use first() on any value they find.
    QHash<QString, QStringList> byName;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The path is relative to root, so root/core/Word.h is filed under "core" and a file
        // directly in root under ".", the key kLevel holds for main.cpp.
        byName[info.fileName()] << QDir(root).relativeFilePath(info.path());
    }
    return byName;
}

/// The folders that form a circle through `start`, or empty.
QStringList findCycle(const Edges& edges, const QString& start) {
    // The search goes depth first, and path holds the route from start to the folder being looked
    // at. With a using b, b using c and c using a, a search from a returns a, b, c, a.
    QStringList path{start};
    QSet<QString> seen;
    // A std::function is used because the lambda calls itself by name. It captures path and seen
    // by reference, so all levels of the recursion share them.
    std::function<bool(const QString&)> walk = [&](const QString& at) -> bool {
        for (const QString& next : edges.value(at)) {
            // This test must come before the one on seen, since reaching start again is the goal
            // and start is never put into seen.
            if (next == start) {
                path << next;
                return true;
            }
            // Folders stay in seen after the search backs out of them: if no route to start was
            // found there, none will be found on a second visit. This also ends the recursion when
            // folders form a circle that does not include start.
            if (seen.contains(next))
                continue;
            seen.insert(next);
            path << next;
            if (walk(next))
                return true;
            // A dead end is taken off again, so that a circle found later lists only the folders
            // on it.
            path.removeLast();
        }
        return false;
    };
    // The walk finishes before path is read. When it fails, path still holds start, so an empty
    // list is returned in its place.
    return walk(start) ? path : QStringList();
}

/// Faults of one dependency graph: a use of the same or a higher level, an unknown folder, a
/// circle.
QStringList layerFaults(const QMap<QString, QSet<QString>>& uses,
                        const QMap<QString, QString>& where) {
    // The keys of uses are files or libraries, the values are folders, and where maps each key to
    // its own folder. That lets both the include test and the link test share these rules.
    QStringList faults;
    Edges edges;
    for (auto it = uses.begin(); it != uses.end(); ++it) {
        const QString from = where.value(it.key());
        for (const QString& to : it.value()) {
            // A key missing from where gives an empty folder name, which has no level either and
            // so is reported here too.
            if (!kLevel.contains(from) || !kLevel.contains(to)) {
                faults << QStringLiteral("%1 uses folder %2, which has no level").arg(it.key(), to);
                // Going on here keeps folders without a level out of edges and away from the level
                // lookups below.
                continue;
            }
            // Use within one folder is free. Without this line it would count as a folder beside
            // itself, and its edge would be a circle of one.
            if (from == to)
                continue;
            // The cases run from the level to the activity. core (2) using spelling (5) is a
            // higher layer, core using listio (both 2) is a folder beside it, and spelling (5)
            // using wordgamesmodel (4) goes down but crosses activities. spelling using
            // spellingmodel passes all three.
            if (kLevel[to] > kLevel[from])
                faults << QStringLiteral("%1 (%2) uses %3, a higher layer").arg(it.key(), from, to);
            else if (kLevel[to] == kLevel[from])
                faults << QStringLiteral("%1 (%2) uses %3, a folder beside it")
                              .arg(it.key(), from, to);
            else if (kActivity.contains(from) && kActivity.contains(to) &&
                     kActivity[from] != kActivity[to])
                faults
                    << QStringLiteral("%1 (%2) uses %3, another activity").arg(it.key(), from, to);
            // The edge is kept even when it was just reported. Edges that strictly go down can
            // never close a circle, so the search below depends on the reported ones.
            edges[from].insert(to);
        }
    }
    // Each folder is tried as a start, so a circle of two is reported twice, once from either end.
    for (auto it = kLevel.begin(); it != kLevel.end(); ++it) {
        const QStringList cycle = findCycle(edges, it.key());
        if (!cycle.isEmpty())
            faults << QStringLiteral("folders depend on each other: %1").arg(cycle.join(" -> "));
    }
    return faults;
}

// Collected from two CMake commands: add_library gives the folder and sources,
// target_link_libraries the links. The words are kept as written, with no CMake variables
// expanded.
struct Library {
    QString folder; // relative to the root
    QStringList sources;
    QStringList links; // tw_ libraries and Qt6:: modules alike
};

/// Every tw_ library the CMakeLists.txt files under root build: its folder, its sources and
/// what it links.
QMap<QString, Library> readLibraries(const QString& root) {
    // Keyed by library name. Entries are made by whichever command mentions the name first, so the
    // two commands may come in either order or in different files.
    QMap<QString, Library> libraries;
    // Comments go before anything is matched, or a command that is commented out would count as a
    // real one.
    const QRegularExpression comment(QStringLiteral("#[^\n]*"));
    // The first group is the library name and the second is the rest up to the closing bracket,
    // across line breaks. "add_library(tw_model STATIC Model.cpp)" gives "tw_model" and " STATIC
    // Model.cpp".
    const QRegularExpression lib(QStringLiteral("\\badd_library\\(\\s*(tw_\\w+)([^)]*)\\)"));
    const QRegularExpression link(
        QStringLiteral("\\btarget_link_libraries\\(\\s*(tw_\\w+)([^)]*)\\)"));
    const QRegularExpression space(QStringLiteral("\\s+"));
    QDirIterator it(root, {QStringLiteral("CMakeLists.txt")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll()).remove(comment);
        const QString folder = QDir(root).relativeFilePath(QFileInfo(path).path());
        for (auto m = lib.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            Library& l = libraries[match.captured(1)];
            l.folder = folder;
            // Choosing words by their ending drops STATIC and other keywords without having to
            // list them.
            for (const QString& word : match.captured(2).split(space, Qt::SkipEmptyParts))
                if (word.endsWith(QLatin1String(".cpp")) || word.endsWith(QLatin1String(".h")))
                    l.sources << word;
        }
        // Several target_link_libraries calls for one library add up. The scope keywords are
        // dropped, so a PRIVATE link counts as much as a PUBLIC one.
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const auto match = m.next();
            for (const QString& word : match.captured(2).split(space, Qt::SkipEmptyParts))
                if (word != QLatin1String("PUBLIC") && word != QLatin1String("PRIVATE") &&
                    word != QLatin1String("INTERFACE"))
                    libraries[match.captured(1)].links << word;
        }
    }
    return libraries;
}

/// The headers of Qt's widget modules by file name (QLabel, qlabel.h) and the modules' own
/// folder names (QtWidgets), read from the installed Qt. Qt Gui and Qt Core keep a few
/// forwarding headers under the same names (qaction.h); those are not counted.
struct WidgetHeaders {
    // Holds both spellings, with and without ".h", just as the files are called on disk.
    QSet<QString> names;
    // Needed for includes that name the module, such as QtWidgets/QPushButton.
    QSet<QString> modules;

    // Both variables hold folder lists separated by colons. The widget folders are read first and
    // the plain ones taken away afterwards; the other way round, the shared forwarding headers
    // would stay in the set.
    static WidgetHeaders fromEnvironment() {
        const auto dirs = [](const char* name) {
            // Skipping empty parts matters for an unset variable: an empty path would make QDir
            // list the current folder.
            return qEnvironmentVariable(name).split(':', Qt::SkipEmptyParts);
        };
        WidgetHeaders headers;
        for (const QString& dir : dirs("TW_WIDGET_HEADER_DIRS")) {
            // The last part of the path is the module name, so the folders must be given without a
            // trailing slash, which would make the file name empty.
            headers.modules.insert(QFileInfo(dir).fileName());
            for (const QString& name : QDir(dir).entryList(QDir::Files))
                headers.names.insert(name);
        }
        for (const QString& dir : dirs("TW_PLAIN_HEADER_DIRS"))
            for (const QString& name : QDir(dir).entryList(QDir::Files))
                headers.names.remove(name);
        return headers;
    }

    // The part before the first slash is tried as a module, then the last part as a header.
    // "QtWidgets/QPushButton" and "QtWidgets" match as modules, "QLabel" by name, and
    // "QtGui/QImage" by neither.
    bool contains(const QString& include) const {
        return modules.contains(include.section('/', 0, 0)) ||
               names.contains(QFileInfo(include).fileName());
    }
};

/// Faults of the widget-free libraries under root: a link to a widget module or to a library
/// that may use widgets, or a file they build or include (from the library's sources, through
/// every header of root they include) that includes a widget header. In a folder whose
/// libraries are all widget-free, every file counts, used or not.
QStringList widgetFaults(const QString& root, const QSet<QString>& widgetFree,
                         const WidgetHeaders& headers) {
    // Anchored at both ends: the module is either PrintSupport, Charts or a name ending in
    // Widgets, which takes in Qt6::OpenGLWidgets as well as Qt6::Widgets.
    const QRegularExpression widgetModule(
        QStringLiteral("^Qt6::(\\w*Widgets|PrintSupport|Charts)$"));
    // Group 1 is the opening quote or angle bracket, which later decides whether the include may
    // be followed into the tree; group 2 is the name.
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    const auto libraries = readLibraries(root);
    const auto byName = filesByName(root);
    // In these folders a file may belong to the other library, so only files reached from the
    // widget-free library's own sources are checked there.
    QSet<QString> sharedFolders; // folders with a library that may use widgets
    for (auto l = libraries.begin(); l != libraries.end(); ++l)
        if (!widgetFree.contains(l.key()))
            sharedFolders.insert(l->folder);
    QStringList faults;
    for (const QString& name : widgetFree) {
        // Without this, a renamed or removed library would drop out of the check unnoticed.
        if (!libraries.contains(name)) {
            faults << QStringLiteral("%1 should be free of widgets, but no folder builds it")
                          .arg(name);
            continue;
        }
        const Library& library = libraries[name];
        // Links are not followed: a widget-free library that is linked gets its own turn in the
        // outer loop, and any other tw_ library is a fault at once.
        for (const QString& to : library.links) {
            if (widgetModule.match(to).hasMatch())
                faults << QStringLiteral("%1 links %2, a widget module").arg(name, to);
            else if (to.startsWith(QLatin1String("tw_")) && !widgetFree.contains(to))
                faults << QStringLiteral("%1 links %2, which may use widgets").arg(name, to);
        }
        // Files still to be read, as paths relative to root. It starts with the listed sources and
        // grows with each header they include.
        QStringList queue;
        // cleanPath gives each file one spelling, so "model/./Model.cpp" and "model/Model.cpp" are
        // the same entry in seen.
        for (const QString& source : library.sources)
            queue << QDir::cleanPath(library.folder + '/' + source);
        // Where every library of the folder is widget-free, its unused files are queued too, which
        // is how a header that no source includes gets checked.
        if (!sharedFolders.contains(library.folder))
            for (auto f = byName.begin(); f != byName.end(); ++f)
                if (f->first() == library.folder)
                    queue << QDir::cleanPath(library.folder + '/' + f.key());
        QSet<QString> seen;
        while (!queue.isEmpty()) {
            const QString file = queue.takeFirst();
            // Headers may include each other and many files share them; this reads each file once
            // per library and lets the loop end.
            if (seen.contains(file))
                continue;
            seen.insert(file);
            QFile f(root + '/' + file);
            if (!f.open(QIODevice::ReadOnly)) {
                // A listed source that is not on disk under this folder ends up here, so a wrong
                // file name in CMakeLists.txt is reported, not passed over.
                faults << QStringLiteral("%1 builds %2, which cannot be read").arg(name, file);
                continue;
            }
            for (const QByteArray& line : f.readAll().split('\n')) {
                const auto m = include.match(QString::fromUtf8(line));
                if (!m.hasMatch())
                    continue;
                const QString included = m.captured(2);
                const QString fileName = QFileInfo(included).fileName();
                // Only a quoted include whose file name exists under root is followed, whatever
                // folder it was written with. Everything else, quoted or not, is looked up among
                // the widget headers.
                if (m.captured(1) == QLatin1String("\"") && byName.contains(fileName))
                    queue << QDir::cleanPath(byName[fileName].first() + '/' + fileName);
                else if (headers.contains(included))
                    faults << QStringLiteral(
                                  "%1 (built into %2) includes <%3>, a Qt Widgets header")
                                  .arg(file, name, included);
            }
        }
    }
    // The same link or include written twice gives the same text twice. Faults of different
    // libraries stay apart, since each names its library.
    faults.removeDuplicates();
    return faults;
}

// Creates missing parent folders first. QVERIFY marks the test as failed but returns only from
// this function, so the calling test carries on.
void writeFile(const QString& path, const QString& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The file is flushed and closed when f goes out of scope, so it is complete on disk before
    // the caller reads it.
    f.write(text.toUtf8());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Three tests judge the real source tree, found through environment
// variables; the last one tries the widget check on a tree it writes itself.
class TestLayering : public QObject {
    Q_OBJECT
  private slots:
    // Turns every quoted include under src/ into a use of the folder that holds the header, then
    // has layerFaults judge the result.
    void includesGoDownOnly() {
        const QString root = sourceDir();
        const auto byName = filesByName(root);
        // An empty or wrong folder would give no faults at all, so the number of files is checked
        // first.
        QVERIFY2(byName.size() > 20, qPrintable(root));
        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QMap<QString, QSet<QString>> uses;
        QMap<QString, QString> where;
        QStringList faults;
        for (auto it = byName.begin(); it != byName.end(); ++it) {
            // Includes are resolved by bare file name, so a name found in two folders would leave
            // it open which folder is used.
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
                // Any folder in the include is dropped: "core/Word.h" and "Word.h" both look up
                // Word.h.
                const QString name = QFileInfo(m.captured(1)).fileName();
                if (!byName.contains(name))
                    continue; // generated or outside src/
                uses[file].insert(byName[name].first());
            }
        }
        // Faults are gathered and shown together, so one run lists them all.
        faults << layerFaults(uses, where);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void librariesGoDownOnly() {
        const auto libraries = readLibraries(sourceDir());
        // Guards against passing because no CMakeLists.txt was found or matched.
        QVERIFY(libraries.size() >= 5);
        QMap<QString, QSet<QString>> uses;
        QMap<QString, QString> where;
        QStringList faults;
        for (auto l = libraries.begin(); l != libraries.end(); ++l) {
            where[l.key()] = l->folder;
            uses[l.key()];
            for (const QString& to : l->links) {
                // Qt modules have no layer here; only the project's own libraries are compared.
                if (!to.startsWith(QLatin1String("tw_")))
                    continue;
                if (!libraries.contains(to))
                    faults
                        << QStringLiteral("%1 links %2, which no folder builds").arg(l.key(), to);
                else
                    uses[l.key()].insert(libraries[to].folder);
            }
        }
        faults << layerFaults(uses, where);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void servicesStateAndModelsUseNoWidgets() {
        const WidgetHeaders headers = WidgetHeaders::fromEnvironment();
        // Proves that the header folders were really read: names from Qt Widgets, Qt Print Support
        // and Qt Charts must all be known, in both spellings, before a result without faults means
        // anything.
        for (const char* name : {"QWidget", "qlabel.h", "QPrinter", "QChart"})
            QVERIFY2(headers.contains(QString::fromLatin1(name)), name);
        // The opposite check: a Qt Gui class must not count, or models that handle images would be
        // reported.
        QVERIFY(!headers.contains(QStringLiteral("QImage")));
        // tests/layering/CMakeLists.txt names them; it also links each of them alone.
        const QStringList widgetFree =
            qEnvironmentVariable("TW_WIDGET_FREE").split(':', Qt::SkipEmptyParts);
        // An empty list would check nothing and still pass, so one library that has to be in it is
        // looked for.
        QVERIFY(widgetFree.contains(QStringLiteral("tw_state")));
        const QStringList faults =
            widgetFaults(sourceDir(), QSet<QString>(widgetFree.begin(), widgetFree.end()), headers);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    /// The check above on a small tree of its own: a model library beside a screen library.
    void widgetCheckCatches_data() {
        // The first three columns fill in the small tree: what tw_model links, the text of Model.h
        // and the text of Model.cpp.
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("fault"); // empty: no fault

        const QString core = QStringLiteral("Qt6::Core Qt6::Gui");
        const QString plain = QStringLiteral("#include <QObject>");
        // The usual Model.cpp: it includes its own header, which the check follows, and a Qt Gui
        // class, which it accepts.
        const QString model = QStringLiteral("#include \"Model.h\"\n#include <QImage>");
        QTest::newRow("clean") << core << plain << model << QString();
        // Qt Widgets has a file of this name too; it passes because fromEnvironment removes names
        // that the plain folders also hold.
        QTest::newRow("Qt Gui's forwarding header")
            << core << plain << QStringLiteral("#include <qaction.h>") << QString();
        // The expected text need only be part of the reported fault, so the rows may leave out its
        // beginning or end.
        QTest::newRow("class header") << core << plain << QStringLiteral("#include <QLabel>")
                                      << QStringLiteral("model/Model.cpp (built into tw_model) "
                                                        "includes <QLabel>");
        QTest::newRow("lower-case header")
            << core << plain << QStringLiteral("  #  include <qdialog.h>")
            << QStringLiteral("includes <qdialog.h>");
        QTest::newRow("module path")
            << core << plain << QStringLiteral("#include <QtWidgets/QPushButton>")
            << QStringLiteral("includes <QtWidgets/QPushButton>");
        QTest::newRow("module header") << core << plain << QStringLiteral("#include <QtWidgets>")
                                       << QStringLiteral("includes <QtWidgets>");
        QTest::newRow("print support") << core << plain << QStringLiteral("#include <QPrintDialog>")
                                       << QStringLiteral("includes <QPrintDialog>");
        // Model.h is queued twice, from the include and from the folder sweep, and must still give
        // one fault.
        QTest::newRow("in its own header")
            << core << QStringLiteral("#include <QApplication>") << model
            << QStringLiteral("model/Model.h (built into tw_model) includes <QApplication>");
        // Model.cpp is empty, so only the sweep over the whole folder can reach Model.h.
        QTest::newRow("in a header not built")
            << core << QStringLiteral("#include <QMessageBox>") << QString()
            << QStringLiteral("model/Model.h (built into tw_model) includes <QMessageBox>");
        // The include leads out of model/ into screen/, and the fault names the header there along
        // with the library that pulled it in.
        QTest::newRow("through a screen's header")
            << core << plain << QStringLiteral("#include \"Screen.h\"")
            << QStringLiteral("screen/Screen.h (built into tw_model) includes <QWidget>");
        QTest::newRow("links Qt Widgets") << QStringLiteral("Qt6::Core Qt6::Widgets") << plain
                                          << model << QStringLiteral("tw_model links Qt6::Widgets");
        QTest::newRow("links Qt Print Support")
            << QStringLiteral("PRIVATE Qt6::PrintSupport") << plain << model
            << QStringLiteral("tw_model links Qt6::PrintSupport");
        QTest::newRow("links Qt Charts") << QStringLiteral("Qt6::Charts") << plain << model
                                         << QStringLiteral("tw_model links Qt6::Charts");
        QTest::newRow("links a screen library")
            << QStringLiteral("tw_screen") << plain << model
            << QStringLiteral("tw_model links tw_screen, which may use widgets");
    }

    void widgetCheckCatches() {
        QFETCH(QString, links);
        QFETCH(QString, header);
        QFETCH(QString, source);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString root = dir.path();
        // The first line names Qt6::Widgets inside a comment, so the rows without a fault also
        // show that comments are not taken for links.
        writeFile(root + "/model/CMakeLists.txt",
                  QStringLiteral("# tw_model: links Qt6::Widgets only in this comment\n"
                                 "add_library(tw_model STATIC Model.cpp)\n"
                                 "target_link_libraries(tw_model PUBLIC %1)\n")
                      .arg(links));
        writeFile(root + "/model/Model.h", header + '\n');
        writeFile(root + "/model/Model.cpp", source + '\n');
        // tw_screen uses widgets and is not in the set passed to the check, so its own files are
        // no fault unless tw_model includes or links them.
        writeFile(
            root + "/screen/CMakeLists.txt",
            QStringLiteral("add_library(tw_screen STATIC Screen.cpp)\n"
                           "target_link_libraries(tw_screen PUBLIC tw_model Qt6::Widgets)\n"));
        writeFile(root + "/screen/Screen.h", QStringLiteral("#include <QWidget>\n"));
        writeFile(root + "/screen/Screen.cpp", QStringLiteral("#include \"Screen.h\"\n"));

        const QStringList faults =
            widgetFaults(root, {QStringLiteral("tw_model")}, WidgetHeaders::fromEnvironment());
        if (fault.isEmpty()) {
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        } else {
            // Exactly one fault is allowed, so a row also fails if the check reports something
            // extra beside the expected text.
            QCOMPARE(faults.size(), 1);
            QVERIFY2(faults.first().contains(fault), qPrintable(faults.first()));
        }
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestLayering)
#include "TestLayering.moc"
