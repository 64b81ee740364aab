// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing to run: the build links one widget-free library whole into this program.
int main() {
    return 0;
}
