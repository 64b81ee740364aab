// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuleScreens.h"

#include "Controls.h"
#include "MessageCard.h"
#include "Scale.h"
#include "Services.h"

#include <QFontMetrics>
#include <QHash>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

// Lays out the spelling rule windows from tables of text and opens the one that a menu entry
// names. Each window is a list of groups, one rule to a group, and windows() ties a form name to
// its list, size and placing. The RuleScreen constructor goes down the groups with a running
// vertical position, measures each text to find its height, then enlarges the window if needed,
// scales it and finally places the OK button. openRuleScreen() matches the caption to a message
// card or to one of these windows, and returns false if it knows neither.
enum class Kind { Line, Heading, Column };
// One entry of a group. A Line or Heading becomes one label that wraps as needed; a Column is a
// row of items parted by spaces, which the constructor turns on its side, so an item cannot itself
// contain a space.
struct RuleLine {
    QString text;
    Kind kind;
};
using RuleGroup = QList<RuleLine>;

// The texts of the rule windows, group by group: each group is one rule in one colour.
const QList<RuleGroup> k_plural{
    {{QStringLiteral("Making Plurals"), Kind::Line}},
    {{QStringLiteral("Most words simply add an s.   However:"), Kind::Line}},
    {{QStringLiteral("1. Words ending in -s,-x, sh,-ch, add an -es at the end."), Kind::Line},
     {QStringLiteral(
          "So, watch becomes watches, wish becomes wishes, box becomes boxes and so on."),
      Kind::Line}},
    {{QStringLiteral("2. If a word ends in -f or fe, the -f or -fe becomes -ve and s is added."),
      Kind::Line},
     {QStringLiteral("So, leaf becomes leaves, life becomes lives and so on."), Kind::Line},
     {QStringLiteral("However, there are a few exceptions, including  roofs and chiefs."),
      Kind::Line}},
    {{QStringLiteral("3. Most words that end in -o become -oes."), Kind::Line},
     {QStringLiteral("So, potato becomes potatoes, echo becomes echoes."), Kind::Line},
     {QStringLiteral("However, some words don't fit, such as pianos and banjos."), Kind::Line}},
    {{QStringLiteral("4. If a word ends in a vowel followed by y,  just add an s."), Kind::Line},
     {QStringLiteral("For example, day becomes days and monkey becomes monkeys."), Kind::Line}},
    {{QStringLiteral("4. For words ending  in a consonent followed by y , the y changes to i, "),
      Kind::Line},
     {QStringLiteral("and -es is added."), Kind::Line},
     {QStringLiteral("So, baby becomes babies, party becomes parties and so on."), Kind::Line}},
    {{QStringLiteral("6. Some words, like sheep and deer don't change at all ."), Kind::Line}},
    {{QStringLiteral("7. Some words have special plurals:"), Kind::Line},
     {QStringLiteral("Child  Mouse  Goose  Tooth"), Kind::Column},
     {QStringLiteral("Children  Mice  Geese  Teeth"), Kind::Column}},
};
// Rule 4 has its two columns in the middle of the group, with lines after them, so they are set
// below the line before and not beside it. Both columns hold seven items, which is what makes each
// prefix stand level with its meaning.
const QList<RuleGroup> k_Prefix{
    {{QStringLiteral("Adding Prefixes to Words"), Kind::Line}},
    {{QStringLiteral(
          "1. If 'In-' or 'Un-' are used as prefixes, then there is only one 'n' unless "),
      Kind::Line},
     {QStringLiteral("the word itself begins with an 'n'. Both prefixes give an opposite meaning."),
      Kind::Line},
     {QStringLiteral("Examples include inaccurate, incapable, unfasten, unnatural."), Kind::Line}},
    {{QStringLiteral("2. The prefixes 'Mis-' (done wrongly) and 'Dis-' (giving a word an opposite"),
      Kind::Line},
     {QStringLiteral("meaning), only have one 's' unless the word itself begins with an 's'."),
      Kind::Line},
     {QStringLiteral("Examples: miscount, misspell, disappear, dissimilar"), Kind::Line}},
    {{QStringLiteral("3. 'Anti-' means against or opposed to and 'Ante' means before."),
      Kind::Line},
     {QStringLiteral("If you know the meaning of the word it will tell you which to use."),
      Kind::Line},
     {QStringLiteral("Examples: antenatal (before birth) and anticlimax (opposite of climax)."),
      Kind::Line}},
    {{QStringLiteral("4. Some other  common prefixes and their meanings:"), Kind::Line},
     {QStringLiteral("Inter-  Post-   Sub-   Trans-  Pre-   Bi-   Re-   "), Kind::Column},
     {QStringLiteral("Between   After     Under      Across    Before     Two/twice  Again"),
      Kind::Column},
     {QStringLiteral("These prefixes do not change their spelling when added to words."),
      Kind::Line},
     {QStringLiteral("Examples: international, submarine, transport, preheat, redial"),
      Kind::Line}},
};
// A Heading shares the colour of the group it opens, and a group without one still gets a colour
// of its own. The six rules here use each of the six rule colours once.
const QList<RuleGroup> k_suffix{
    {{QStringLiteral("Adding the suffix 'full' to a word."), Kind::Line}},
    {{QStringLiteral(" 'Full becomes '-ful' when added on to the end of a word."), Kind::Line},
     {QStringLiteral("Examples are: careful, beautiful, useful and so on."), Kind::Line},
     {QStringLiteral(
          "However, the suffix '-fully' always keeps the two 'l's: carefully, usefully."),
      Kind::Line}},
    {{QStringLiteral("Suffixes beginning with a vowel."), Kind::Heading},
     {QStringLiteral("When suffixes such as '-er', '-ed', '-ing' are added to a word with a final, "
                     "silent 'e', the e  is lost., "),
      Kind::Line},
     {QStringLiteral("Examples; hope becomes hoping, bake becomes baker, make becomes making."),
      Kind::Line}},
    {{QStringLiteral(
          "If the word ends in a single consonant (not w, x, y) following a single vowel,"),
      Kind::Line},
     {QStringLiteral("then the final letter is doubled when the suffix is added."), Kind::Line},
     {QStringLiteral("Examples: pat and patted, fat and fatter, fit and fitting"), Kind::Line},
     {QStringLiteral("(only applies to suffixes beginning with vowels!)"), Kind::Line}},
    {{QStringLiteral("Words ending in -y"), Kind::Heading},
     {QStringLiteral("Sometimes the -y  changes to an -i when a suffix is added."), Kind::Line},
     {QStringLiteral("The following rules usually work, but there are some exceptions."),
      Kind::Line}},
    {{QStringLiteral("If the letter before the -y is a vowel, simply add the suffix, but if it is "
                     "a consonant, "),
      Kind::Line},
     {QStringLiteral("change the -y to i. Examples: employ, employment; plenty, plentiful."),
      Kind::Line}},
    {{QStringLiteral(
          "BUT, if the suffix is -ly always change the y in the word to i; if the suffix "),
      Kind::Line},
     {QStringLiteral("is -ing or -ish then always keeps the y. "), Kind::Line},
     {QStringLiteral(" Examples: day, daily; play, playing, baby, babyish"), Kind::Line}},
};
// The first group of each list is taken as the window's title, whatever its Kind, so a new list
// must begin with one.
const QList<RuleGroup> k_wordenda{
    {{QStringLiteral("Words ending  in -sion"), Kind::Line}},
    {{QStringLiteral("If the ending of a word sounds like '-zhon' then it really ends in -sion."),
      Kind::Line},
     {QStringLiteral("Some examples are: decision, television, division."), Kind::Line}},
    {{QStringLiteral("Words ending in  -y"), Kind::Heading},
     {QStringLiteral("If the ending of a word sounds like '-i' then it really ends in a y. "),
      Kind::Line},
     {QStringLiteral("Some examples are: frosty, lady, rocky, thirsty, wealthy, immediately."),
      Kind::Line}},
    {{QStringLiteral("However, the '-ee' sound at the end of a word (which sounds longer than "
                     "'-i'), can be spelt '-ee' or '-ea'."),
      Kind::Line},
     {QStringLiteral("Examples are: tree, free, see (but not 'me'), tea, pea"), Kind::Line}},
    {{QStringLiteral("Words ending -nce"), Kind::Heading},
     {QStringLiteral("If a word has an '-ns' sound at the end it is usually spelt with an '-nce'."),
      Kind::Line},
     {QStringLiteral("Some examples are: fence, entrance, confidence, France, bounce."),
      Kind::Line},
     {QStringLiteral("However, there are a few exceptions: sense, dense."), Kind::Line}},
};
// Three rules after the title, so these appear in red, green and navy.
const QList<RuleGroup> k_wordendb{
    {{QStringLiteral("Adding 'full' to the end of a word"), Kind::Line}},
    {{QStringLiteral(" 'Full' becomes '-ful' when added on to the end of a word."), Kind::Line},
     {QStringLiteral("Examples are: careful, beautiful, useful and so on."), Kind::Line}},
    {{QStringLiteral("The endings '-ve' and '-ue'."), Kind::Heading},
     {QStringLiteral("Words never end in  '-u' or '-v';  they always become '-ue' and '-ve'."),
      Kind::Line},
     {QStringLiteral("Some examples: give, brave, value, clue."), Kind::Line}},
    {{QStringLiteral("Words with which end in the '-cul' sound."), Kind::Heading},
     {QStringLiteral("If they are adjectives, they end  '-cal' eg medical, "), Kind::Line},
     {QStringLiteral("If they are nouns, they end '-cle' eg. particle,"), Kind::Line},
     {QStringLiteral("However, there are some exceptions: prickle, tickle"), Kind::Line}},
};

// The measures of one window, in twips. groups points to a list above that lasts as long as the
// program, so copying a Window does not copy its texts. A default Window has a null groups and
// zero sizes, which the constructor relies on for an unknown name.
struct Window {
    const QList<RuleGroup>* groups;
    int width, height;
    bool maximised;
    bool centred;
};

// Built on first use and kept. The keys are case-sensitive, so "prefix" would not find "Prefix";
// callers must pass a name spelt as in formNames().
const QHash<QString, Window>& windows() {
    static const QHash<QString, Window> all{
        {QStringLiteral("plural"), {&k_plural, 7815, 6540, false, true}},
        {QStringLiteral("Prefix"), {&k_Prefix, 8085, 6630, false, true}},
        {QStringLiteral("suffix"), {&k_suffix, 9480, 6975, true, true}},
        {QStringLiteral("wordenda"), {&k_wordenda, 9480, 6795, true, false}},
        {QStringLiteral("wordendb"), {&k_wordendb, 8085, 5760, false, true}},
    };
    return all;
}

// The rules take these colours in turn (&H00BBGGRR: red, green, navy, black, purple, dark cyan).
const unsigned kRuleColours[] = {0x000000FF, 0x00008000, 0x00800000,
                                 0x00000000, 0x00800080, 0x00808000};
// The title has its own colour and stays out of the rotation, so the first rule is red in every
// window.
constexpr unsigned kTitleColour = 0x00000080;
constexpr double kTitlePoints = 13.5, kHeadingPoints = 12.75, kLinePoints = 9.75;
constexpr int kMargin = 240, kGroupGap = 60, kOkWidth = 975, kOkHeight = 375;

QFont designFont(double points) {
    QFont font(QStringLiteral("Arial"));
    // Points are turned into pixels at 96 to the inch, so that measuring does not depend on the
    // display's own resolution. The three sizes come out whole: 9.75 gives 13, 12.75 gives 17 and
    // 13.5 gives 18.
    font.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    font.setBold(true);
    return font;
}

// The height in twips that text takes when wrapped to width twips at the design size.
int textHeight(const QString& text, double points, int width) {
    const QFontMetrics metrics(designFont(points));
    // The 100000 is only a height that no text reaches; the width is what makes the text wrap.
    // Line breaks in the text count too, which lets the same function measure a column of items.
    const QRect box = metrics.boundingRect(QRect(0, 0, int(width / kTwipsPerPixel), 100000),
                                           Qt::TextWordWrap, text);
    // The 15 twips added leave a little room after the rounding down to whole twips.
    return int(box.height() * kTwipsPerPixel) + 15;
}

int textWidth(const QString& text, double points) {
    // The width on one line, without wrapping, in twips at the design size.
    return int(QFontMetrics(designFont(points)).horizontalAdvance(text) * kTwipsPerPixel);
}

} // namespace

// These names must match the keys of windows(). A new window needs an entry in both, and one in
// the table of openRuleScreen() if its menu caption differs from its form name.
QStringList RuleScreen::formNames() {
    return {QStringLiteral("plural"), QStringLiteral("Prefix"), QStringLiteral("suffix"),
            QStringLiteral("wordenda"), QStringLiteral("wordendb")};
}

RuleScreen::RuleScreen(AppState& state, Services& services, const QString& formName,
                       QWidget* parent)
    : Form(formName, windows().value(formName).width ? windows().value(formName).width : 7815,
           windows().value(formName).height ? windows().value(formName).height : 6540,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent) {
    setWindowTitle(programTitle());
    setColours(this, bgr(0x00C0FFC0));
    // For a name not in the table the base class above was given 7815 by 6540, and groups is null
    // here, so the window opens with the OK button alone.
    const Window window = windows().value(formName);
    const int clientWidth = designSize().width() - 90;
    // The same margin is kept on both sides: a design width of 7815 leaves 7725 inside, and 7245
    // for the text.
    const int textWidthTwips = clientWidth - 2 * kMargin;
    int top = 150;
    // Together with lastText this remembers the last ordinary line, heading or title, not a
    // column, so that closing columns can be set beside it.
    int lastTop = top; // where the last line began
    QString lastText;
    int labelNumber = 1;
    // Captures by reference and places the label at the current top, so top must be right before
    // each call; the caller moves it on afterwards. The labels are numbered in the order they are
    // made.
    auto addLabel = [&](const QString& text, double points, const QColor& colour, int left,
                        int width, int height) {
        auto* label = place(new Label(text), QStringLiteral("Label%1").arg(labelNumber++), left,
                            top, width, height);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAttribute(Qt::WA_TranslucentBackground);
        setDesignFont(label, QStringLiteral("Arial"), points, true);
        setColours(label, {}, colour);
        return label;
    };
    if (window.groups) {
        int colourIndex = 0;
        for (int g = 0; g < window.groups->size(); ++g) {
            const RuleGroup& group = window.groups->at(g);
            const bool title = g == 0;
            // colourIndex moves on only for rules, since the title's branch does not evaluate it.
            // After six rules the colours start again: in the plural window the seventh rule group
            // is red like the first.
            const QColor colour =
                bgr(title ? kTitleColour : kRuleColours[colourIndex++ % std::size(kRuleColours)]);
            QStringList columns;
            for (int i = 0; i < group.size(); ++i) {
                const RuleLine& line = group.at(i);
                if (line.kind == Kind::Column) {
                    // Columns are gathered until the last of a run, because they are laid out side
                    // by side as one block.
                    columns << line.text;
                    texts_ << line.text;
                    // The columns stand side by side, one item a line: below the line before,
                    // or beside it when they end the window.
                    if (i + 1 < group.size() && group.at(i + 1).kind == Kind::Column)
                        continue;
                    // True only when the run ends the last group, as with the special plurals.
                    // Nothing follows there, so the space to the right of the line can be used.
                    const bool beside = i + 1 == group.size() && g + 1 == window.groups->size();
                    int left = kMargin + 600;
                    // Keeps the position below the last line, as top may be moved back up for
                    // columns that stand beside it.
                    const int after = top;
                    if (beside) {
                        // Back to where the last line began, so that the first item is level with
                        // it. The left edge is that line's width on one row plus 600, which counts
                        // on the line being in the ordinary size and short enough not to wrap.
                        top = lastTop;
                        left = kMargin + textWidth(lastText, kLinePoints) + 600;
                    }
                    int blockHeight = 0;
                    for (const QString& column : columns) {
                        // Splitting at runs of spaces and dropping empty parts means that the
                        // uneven spacing and trailing spaces in the tables do not matter: "Child
                        // Mouse  Goose  Tooth" gives four items.
                        const QStringList items = column.split(
                            QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                        int width = 0;
                        for (const QString& item : items)
                            width = std::max(width, textWidth(item, kLinePoints));
                        // The label is 240 wider than its widest item so that no item wraps, which
                        // would put the rows of neighbouring columns out of step.
                        const int height =
                            textHeight(items.join(QLatin1Char('\n')), kLinePoints, width + 240) +
                            60;
                        addLabel(items.join(QLatin1Char('\n')), kLinePoints, colour, left,
                                 width + 240, height);
                        // The step is the widest item plus 600, of which the label takes 240, so
                        // 360 twips stay free between two columns.
                        left += width + 600;
                        blockHeight = std::max(blockHeight, height);
                    }
                    // The lower of the two ends counts: a block beside its line may be shorter
                    // than the line, and the next text must clear both.
                    top = std::max(after, top + blockHeight + 30);
                    // Emptied so that a later run of columns in the same group would not repeat
                    // these.
                    columns.clear();
                    continue;
                }
                const double points = title                        ? kTitlePoints
                                      : line.kind == Kind::Heading ? kHeadingPoints
                                                                   : kLinePoints;
                // Measured with the same font size and width that the label gets, so the next line
                // starts where this one ends even if it wraps.
                const int height = textHeight(line.text, points, textWidthTwips);
                Label* label = addLabel(line.text, points, colour, kMargin, textWidthTwips, height);
                // Taken before top moves on, so it holds the start of this line and not its end.
                lastTop = top;
                lastText = line.text;
                if (title) {
                    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                    headings_ << line.text;
                } else if (line.kind == Kind::Heading) {
                    headings_ << line.text;
                }
                texts_ << line.text;
                top += height;
            }
            // The title is followed by 120 twips of space and each rule by 60.
            top += title ? kGroupGap * 2 : kGroupGap;
        }
    }

    // Centred at the bottom; where the texts reach down to it, the window grows to keep it
    // clear of them (the font here may run longer than the design's).
    const int bottomGap = kOkHeight + 180 + 120;
    // Grows by just what is lacking: with texts down to 5500 and 6000 inside, 5500 + 675 - 6000
    // adds 175. This has to come before scaleForm(), which works on the design size.
    if (top + bottomGap > clientDesignHeight())
        setDesignSize(designSize().width(),
                      designSize().height() + top + bottomGap - clientDesignHeight());
    // Placed at 0, 0 for now, since its real position depends on the final size of the window,
    // known only after the scaling below.
    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 0, 0,
                     kOkWidth, kOkHeight);
    setDesignFont(ok, QStringLiteral("Arial"), 9.75, true);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setFocus();
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    scaleForm(*this, state, services.desktop);
    if (window.maximised) {
        // The window is given its full size here because a maximised state set on a hidden window
        // takes effect only when it is shown, while the button's position is worked out from
        // width() and height() just below.
        fillDisplay(services.desktop.displaySize());
        setWindowState(Qt::WindowMaximized);
    }
    // Centred on the window as it turned out (scaled, or larger when maximised).
    const int w = int(width() * kTwipsPerPixel / scaleX());
    const int h = int(height() * kTwipsPerPixel / scaleY());
    moveControl(ok, QRect((w - kOkWidth) / 2, h - kOkHeight - 180, kOkWidth, kOkHeight));
    // Left until the size is final, as centring a window that still changes would put it off
    // centre.
    if (window.centred)
        centreForm(*this, services.desktop);
}

namespace {
// A menu caption without its access-key marker.
QString plain(const QString& caption) {
    // remove() edits the string in place, so it works on a copy. "&Vowel and Consonant" becomes
    // "Vowel and Consonant".
    QString text = caption;
    return text.remove(QLatin1Char('&')).trimmed();
}
} // namespace

bool openRuleScreen(AppState& state, Services& services, const QString& entryName, QWidget* over) {
    // The caption is cleaned once, and the cards, the table and the form names are then tried in
    // that order, without regard to case.
    const QString entry = plain(entryName);
    if (entry.compare(QLatin1String("Vowel and Consonant"), Qt::CaseInsensitive) == 0) {
        showMessageCard(state, services, QStringLiteral("&Vowel and Consonant"),
                        QStringLiteral("A vowel is any one of the 5 letters: a, e, i, o, u.  All "
                                       "the other letters in the alphabet are consonants."),
                        over);
        return true;
    }
    if (entry.compare(QLatin1String("i before e"), Qt::CaseInsensitive) == 0) {
        showMessageCard(
            state, services, QStringLiteral("i before &e"),
            QStringLiteral("Most people have heard the rule 'i before e, except after c'. It "
                           "works for many words with a long 'ee' sound (eg. receive, believe, "
                           "ceiling, movies) but not for 'i', 'ay' or short 'e'sounds as in "
                           "freight, their and reign."),
            over);
        return true;
    }
    // The keys must be in lower case, because the caption is lowered before the lookup: "&Plurals"
    // becomes "plurals" and gives "plural".
    static const QHash<QString, QString> forms{
        {QStringLiteral("plurals"), QStringLiteral("plural")},
        {QStringLiteral("prefixes"), QStringLiteral("Prefix")},
        {QStringLiteral("suffixes"), QStringLiteral("suffix")},
        {QStringLiteral("word endings 1"), QStringLiteral("wordenda")},
        {QStringLiteral("word endings 2"), QStringLiteral("wordendb")},
    };
    QString form = forms.value(entry.toLower());
    // A form name is accepted in place of a caption. The name is taken from formNames() and not
    // from the caller, so "PREFIX" becomes "Prefix", the spelling that windows() needs.
    if (form.isEmpty())
        for (const QString& name : RuleScreen::formNames())
            if (name.compare(entry, Qt::CaseInsensitive) == 0)
                form = name;
    if (form.isEmpty())
        return false;
    RuleScreen screen(state, services, form, over);
    // Modal, so the function returns true only after the window has been closed.
    screen.showModal();
    return true;
}
