// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRandomGenerator>

/// Whole random numbers for the games and the cheers; tests hand in a seeded one.
class Random {
  public:
    explicit Random(quint32 seed) : gen_(seed) {}
    Random() : gen_(QRandomGenerator::securelySeeded()) {}
    /// A whole number from 0 to n - 1 with equal chance (0 when n < 1).
    int below(int n) { return n < 1 ? 0 : int(gen_.bounded(n)); }
    /// A real number in [0, 1).
    double real() { return gen_.generateDouble(); }

  private:
    QRandomGenerator gen_;
};
