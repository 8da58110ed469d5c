#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/layout/layout.h"
#include "platform/word/render/eq_layout.h"
#include "platform/word/render/font_cache.h"
#include "platform/word/render/glyph_cache.h"

namespace word::model {

// The colour of a BGR number; automatic is black.
QColor wordColor(int bgr);

// Paints stories as the document window shows them: each laid-out line's
// text in its fonts where the layout puts it, fields as their results (an
// EQ field as its construct), list numbers, two lines in one, tab leaders,
// inline pictures and drawings, and shapes with the text of their boxes
// laid out inside them. The window and every picture of text or shapes
// paint through it, so a story looks the same wherever it is shown.
class StoryPainter {
 public:
  // `objects` are the inline objects the stories' characters stand for;
  // without them, an object's character is left blank.
  StoryPainter(std::shared_ptr<const TextMeasurer> measurer, const InlineObjects* objects,
               const double* defaultTabStop);
  StoryPainter(const StoryPainter&) = delete;
  StoryPainter& operator=(const StoryPainter&) = delete;

  const std::shared_ptr<const TextMeasurer>& measurer() const { return measurer_; }

  // Where the bar beside each changed line stands, points from the page's left edge: in the
  // margin, at `x`; unset, just left of the line.
  void setChangeBars(std::optional<double> x) { changeBarX_ = x; }
  // How far left of the text its change bar stands.
  static constexpr double kChangeBarGap = 6;

  // Shows the characters [start, end) of `story` highlighted from now on,
  // as a selection; none when `story` is null.
  void setHighlight(const Story* story, int start, int end);
  // Paints `lines` of `story`; those of a header or footer with the numbers of the page it is
  // shown on, for its page fields.
  void paintLines(QPainter& p, const Story& story, const std::vector<LineBox>& lines,
                  const std::optional<PageNumbers>& page = std::nullopt);
  // `text` in `format` (its colour included) from `at` on its baseline, as the text of a line.
  void paintTextAt(QPainter& p, QPointF at, QStringView text, const CharFormat& format);
  // An inline picture, or a drawing fitted into `box` by its frame.
  void paintInlineObject(QPainter& p, const InlineObject& object, const QRectF& box);
  // A shape, the members of a group, and the text of text boxes. With `area`, the part repainted
  // in the painter's device pixels, a member whose ink lies outside it is left out.
  void paintShapeTree(QPainter& p, const Shape& shape,
                      const std::optional<QRectF>& area = std::nullopt);

 private:
  // A text box's layout, kept while its story lives; `width` is the box's
  // text width at the time it is painted.
  struct BoxLayout {
    std::unique_ptr<Layout> layout;
    double width = 1;
  };
  struct Highlight {
    const Story* story = nullptr;
    int start = 0;
    int end = 0;
  };

  void paintUnit(QPainter& p, const Story& story, const LineBox::Unit& unit, double end,
                 double baseline, const std::optional<PageNumbers>& page);
  // The last unit from `first` of a run of plain characters of one format and face on `line`,
  // which paintRun draws as one; `first` itself when it starts none.
  size_t runFrom(const Story& story, const LineBox& line, size_t first) const;
  // Units [first, last] of `line`, a run: their characters where the layout put them, and what
  // their format draws under each.
  void paintRun(QPainter& p, const Story& story, const LineBox& line, size_t first, size_t last,
                const std::function<double(size_t)>& unitEnd);
  // A legacy form's check box in `room`: the width its field takes, its top at the baseline
  // and its height the text's size.
  static void paintCheckBox(QPainter& p, const QRectF& room, bool checked, const QColor& colour);
  // Where unit `k` of `line` ends.
  double unitEnd(const Story& story, const LineBox& line, size_t k) const;
  // Behind the text of `line`: its highlights, its characters' shading and their borders
  // (story_effects.cpp).
  void paintTextBackgrounds(QPainter& p, const Story& story, const LineBox& line);
  // Over it: the phonetic guides of its bases.
  void paintRubyGuides(QPainter& p, const Story& story, const LineBox& line);
  // The lines through a character and its emphasis mark, from `x` to `end` on `baseline`.
  void paintStrikesAndMarks(QPainter& p, const CharFormat& f, QStringView text, double x,
                            double end, double baseline);
  // The items of an EQ field's construct or of an equation from `origin`, on its baseline:
  // strokes `pen` points wide in `colour`, text in `colour` too or, with `ownColours`, in
  // the colour of its format.
  void paintFormula(QPainter& p, const EqBox& box, QPointF origin, const QColor& colour, double pen,
                    bool ownColours);
  void paintListNumber(QPainter& p, const ListNumber& number, double x, double baseline);
  // A bar beside `line` where it holds a revision, while revisions are shown.
  void paintChangeBar(QPainter& p, const Story& story, const LineBox& line);
  // Text [from, to) set across in text that runs down, in the room [x, end) along its line: turned
  // back to stand as it reads across, about the middle of that room, pressed into its width when
  // its format says so.
  void paintAcross(QPainter& p, const Story& story, int from, int to, double x, double end,
                   double baseline);
  void paintTwoLines(QPainter& p, const Story& story, int from, int to, double x, double end,
                     double baseline);
  void paintTextBoxText(QPainter& p, const Shape& shape, double width, const QRectF& clip);
  // Has `p` draw in face `face` of `format` at `size` points.
  void setFont(QPainter& p, const QString& face, const CharFormat& format, double size);
  // Draws `text` from `at` in the font setFont set last, at its size and as bold as its format
  // is.
  void drawText(QPainter& p, QPointF at, const QString& text);
  // Draws each character of `chars` on the baseline at `y` from xs[i] across, as drawText
  // draws them one at a time.
  void drawChars(QPainter& p, std::vector<double> xs, double y, QStringView chars);
  // Text drawn from `at` in `format` at `size`, each character in its slot's
  // font, the pieces one after another as the measurer spaces them; as its glyphs' outlines
  // filled when `outlined`.
  void paintText(QPainter& p, QPointF at, QStringView text, const CharFormat& format, double size,
                 bool outlined = false);
  // Fills the outlines of letters in `format` with the painter's pen colour or their own fill,
  // as bold as the painter draws, and rings them with their own outline where they have one.
  void paintLetters(QPainter& p, const QPainterPath& letters, const CharFormat& format);
  // The baseline glyphs on `y` are drawn at: for the text of lines, the foot of the device pixel
  // `y` falls in; in drawings and formulas, `y` itself.
  double glyphBaseline(const QPainter& p, double y) const;

  std::shared_ptr<const TextMeasurer> measurer_;
  const InlineObjects* objects_;
  const double* defaultTabStop_;
  // Looked up for every text box painted: hashed, as a page may hold thousands of boxes.
  std::unordered_map<std::shared_ptr<Story>, BoxLayout> boxLayouts_;
  FontCache fonts_;
  double embolden_ = 0;  // the font set last's (FontCache::Drawn)
  double scale_ = 1;     // the same
  // The shaped text of the paints before, for the window's next.
  GlyphCache glyphs_;
  Highlight highlight_;
  std::optional<double> changeBarX_;
  bool upright_ = false;  // East Asian characters of the line being drawn stand upright
  int drawings_ = 0;      // how deep in drawings and formulas the painter is drawing
};

}  // namespace word::model
