// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameWords.h"
#include "WordGameScreen.h"

#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class BonusAnnouncer;
class FindTheWordGame;
class Image;
class Label;
class PasswordGuard;
class PictureBox;
class PopupHelp;
class QAction;
class QMenu;
class Shell;
class SoundPlayer;
struct AppState;
struct Services;

/// The Find the Word screen `wprizspel`: the letter places of the hidden word, the 26 letter
/// boxes (clicked or typed), the balloons and the arrow, the face whose eyes follow the
/// pointer, the points, and the File and High Scores menus. It only shows the game
/// (FindTheWordGame) and passes the child's presses to it; at the end of the game it shows the
/// "Game Over" card, offers the score to the high-score table, runs the bonus game when one
/// was earned and a runner is set, and returns to the activity chooser.
class CharacterPalette;
class FindTheWordScreen : public WordGameScreen {
    Q_OBJECT
  public:
    /// Starts the game at once over the request's list and options.
    FindTheWordScreen(const GameRequest& request, AppState& state, Services& services,
                      SoundPlayer& sound, Shell& shell, QWidget* parent = nullptr);
    ~FindTheWordScreen() override;

    FindTheWordGame& game() { return *game_; }

  protected:
    void leaveGame() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void render();
    /// Paints at once what has changed since the last paint.
    void paintNow();
    void drawBox(int box);
    /// How box 0..25 looks now (fresh, used, held down), to redraw it only when that changes.
    int boxLook(int box) const;
    void pointerOver(QWidget* control, QPoint pos);
    void showHelp(QWidget* anchor, QWidget* under, QPoint pos, const QString& text,
                  int minLeftTwips);
    void faceTalks(QPoint pos);
    void announceBonus();
    void openPalette();
    void viewHighScores();

    std::unique_ptr<FindTheWordGame> game_;

    Label* totalHeading_ = nullptr;       // Label5
    Label* total_ = nullptr;              // Label2
    Label* wordHeading_ = nullptr;        // Label10
    Label* wordPoints_ = nullptr;         // Label9
    Label* doneHeading_ = nullptr;        // Label6
    Label* done_ = nullptr;               // Label7
    Label* livesHeading_ = nullptr;       // Label8(0)
    Label* bang_ = nullptr;               // Label8(1)
    Label* hintHeading_ = nullptr;        // Label3
    Label* hint_ = nullptr;               // Label13
    Label* good_ = nullptr;               // Label4
    std::array<Label*, 13> places_{};     // Label1(1..12)
    std::array<Image*, 3> balloons_{};    // Image2
    Image* arrow_ = nullptr;              // Image3
    Image* burst_ = nullptr;              // Image1(3)
    Image* face_ = nullptr;               // Image1(6)
    Image* eyes_ = nullptr;               // Image1(5)
    PictureBox* cover_ = nullptr;         // Picture1
    std::array<PictureBox*, 26> boxes_{}; // Picture5
    std::array<int, 26> boxLook_{};       // boxLook() when each box was last drawn
    PictureBox* balloon_ = nullptr;       // Picture9, the pop-up help
    PopupHelp* help_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* highScoresMenu_ = nullptr;
    QAction* specialChars_ = nullptr;
    QPointer<CharacterPalette> palette_;
    bool happyShown_ = true;
    const bool upperCase_;
};

/// Opens Find the Word once Begin on the word lists screen has loaded the chosen list into
/// state.currentWordList and set state.livesWordCount and the options (see gameRequest):
/// creates the game screen, shows it and starts the game. over is the screen it
/// opens from, which hides or closes itself as usual; the game screen is not its child and
/// frees itself when it closes. At the end of a game, or on "&Return to main menu", the game
/// screen shows the chooser through shell.showChooser(). Returns the screen, so that the
/// caller may set the bonus game runner.
FindTheWordScreen* openFindTheWord(AppState& state, Services& services, SoundPlayer& sound,
                                   Shell& shell, QWidget* over);
