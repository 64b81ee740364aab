// Tarnwick's Spelling and Word Games
#include "ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool ScriptedAudio::play(const QString& path, bool wait) {
    plays.append({QFileInfo(path).fileName(), wait});
    return QFileInfo(path).isFile();
}

QStringList ScriptedAudio::names() const {
    QStringList out;
    for (const Play& p : plays)
        out << (p.file.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive) ? p.file.chopped(4)
                                                                             : p.file);
    return out;
}

void TestEnv::write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    QDir().mkpath(QFileInfo(f).absolutePath());
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TestEnv::read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
