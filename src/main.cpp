// Tarnwick's Spelling and Word Games
#include "AppServices.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return runProgram(app);
}
