// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameWords.h"
#include "WordGameScreen.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class BonusAnnouncer;
class Image;
class Label;
class PasswordGuard;
class PictureBox;
class PopupHelp;
class QAction;
class QMenu;
class Shell;
class SoundPlayer;
class WordJumbleGame;
struct AppState;
struct Services;

/// The Word Jumble screen `jumbprizspel`: the letter tiles of the scrambled word (clicked or
/// typed), the answer so far, the time bar, the hint, the lives, the points and the face whose
/// eyes follow the pointer, with Begin, Clear and the File and High Scores menus. It only
/// shows the game (WordJumbleGame) and passes the child's presses to it; at the end of the game
/// it shows the "Game Over" card, offers the score to the Word Jumble table, runs the bonus
/// game when one was earned and a runner is set, and returns to the activity chooser.
class WordJumbleScreen : public WordGameScreen {
    Q_OBJECT
  public:
    /// Tiles draw their own button records, apart from the slots of Begin and Clear.
    static constexpr int kTileSlotBase = 40;

    WordJumbleScreen(const GameRequest& request, AppState& state, Services& services,
                     SoundPlayer& sound, Shell& shell, QWidget* parent = nullptr);
    ~WordJumbleScreen() override;

    WordJumbleGame& game() { return *game_; }

  protected:
    void leaveGame() override;
    void holdForExitQuestion() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void render();
    /// Paints at once what has changed since the last paint.
    void paintNow();
    void drawTile(int tile);
    void pointerOver(QWidget* control, QPoint pos);

    std::unique_ptr<WordJumbleGame> game_;

    std::array<PictureBox*, 13> tiles_{}; // label1(1..12)
    std::array<int, 13> tileLook_{};      // what each tile was last drawn as: used 1, free 2
    std::array<QString, 13> tileCaptions_;
    Label* answer_ = nullptr;        // Text1
    PictureBox* begin_ = nullptr;    // Command2(2)
    PictureBox* clear_ = nullptr;    // Command2(8)
    Label* bar_ = nullptr;           // label12
    Label* frame_ = nullptr;         // Label10
    PictureBox* well_ = nullptr;     // Picture3
    Label* percent_ = nullptr;       // Label2
    Label* instruction_ = nullptr;   // Label13
    Label* hintHeading_ = nullptr;   // Label3
    Label* good_ = nullptr;          // Label4
    std::array<Label*, 4> label8_{}; // Lives left:, Points, the points, Bang!
    std::array<Image*, 3> lives_{};  // Image2
    Image* burst_ = nullptr;         // Image1(3)
    Image* face_ = nullptr;          // Image1(6)
    Image* eyes_ = nullptr;          // Image1(5)
    PictureBox* cover_ = nullptr;    // Picture1
    PictureBox* balloon_ = nullptr;  // Picture9
    PopupHelp* help_ = nullptr;
    QMenu* highScoresMenu_ = nullptr;
    QAction* back_ = nullptr;
    bool happyShown_ = true;
};

/// Opens Word Jumble once Begin on the word lists screen has loaded the chosen list into
/// state.currentWordList and set state.livesWordCount and the options (see gameRequest):
/// creates the game screen and shows it, ready for its own Begin. over is the
/// screen it opens from, which hides or closes itself as usual; the game screen is not its
/// child and frees itself when it closes. At the end of a game, or on "&Return to main
/// menu", the game screen shows the chooser through shell.showChooser(). Returns the screen,
/// so that the caller may set the bonus game runner.
WordJumbleScreen* openWordJumble(AppState& state, Services& services, SoundPlayer& sound,
                                 Shell& shell, QWidget* over);
