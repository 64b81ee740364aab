// Tarnwick's Spelling and Word Games
#include "AppServices.h"
#include "FirstPaintProbe.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installFirstPaintProbe(app);
    return runProgram(app);
}
