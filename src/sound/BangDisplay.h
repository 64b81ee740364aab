// Tarnwick's Spelling and Word Games
#pragma once

/// What a game screen shows when a balloon bursts: the burst picture and the "Bang!" caption,
/// with the balloon in play hidden. The sound player calls it before the bang is heard.
class BangDisplay {
  public:
    virtual ~BangDisplay() = default;
    virtual void showBang() = 0;
};
