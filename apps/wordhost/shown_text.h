#pragma once

#include <QLineF>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "apps/wordhost/painting_print.h"
#include "platform/word/render/document_renderer.h"

namespace wordhost {

// What the window shows of its document, so far as an edit can change it: where the pages stand,
// the caret, and for each page in view its table cells, its lines, each with all its painting
// depends on (its box, its characters with their formats, where each is drawn, its list number,
// the part of it selected), and its drawings, each with what its painting covers and a print of
// all its painting depends on. Taken once before and once after an edit, two of them tell which
// lines and drawings to repaint; whatever else changed has the window repaint all it shows.
class ShownText {
 public:
  // Where the pages stand in the window: scrolled by `scroll` in a viewport of `viewport`
  // pixels, `scale` pixels to the point, `pageGap` pixels between pages.
  struct Geometry {
    QPoint scroll;
    QSize viewport;
    double scale = 1;
    int pageGap = 0;
    bool operator==(const Geometry&) const = default;
  };
  // A band of a page to repaint, in points from the page's top-left corner.
  struct Band {
    int page = 1;
    QRectF rect;
  };

  // What pages `firstPage` to `lastPage` of `renderer`'s document show, with the caret standing
  // at `caret` (viewport pixels; empty when none is drawn).
  static ShownText take(word::model::DocumentRenderer& renderer, const Geometry& geometry,
                        int firstPage, int lastPage, const QRectF& caret);

  // The bands of the pages whose painting differs from `before`'s (lines, and drawings where
  // they were and where they are), and the caret's old and new places; nullopt when more
  // changed (the pages' places or count, table cells, the notes at their foot, the lines between
  // columns, the margins' text, the view's options, a selection outside the main text), and the
  // whole window is to be repainted.
  struct Changes {
    std::vector<Band> bands;
    std::vector<QRectF> caret;  // viewport pixels
    // Set when the window, showing `before` but for the drawings `unpainted`, differs from what
    // is shown now only by drawings in front of the text and of every drawing it shows that
    // their painting may cover, and no drawing shown reaches past its page: painted over what
    // the window shows, in the order a whole repaint paints them, these drawings give the same
    // pixels. Their pages and keys.
    std::vector<std::pair<int, const void*>> onTop;
  };
  // `unpainted`: drawings of `before` that came in on top (its Changes::onTop) and are not
  // painted yet.
  std::optional<Changes> changesFrom(const ShownText& before,
                                     const std::vector<const void*>& unpainted = {}) const;

 private:
  struct Line {
    double top = 0;
    double height = 0;
    double baseline = 0;
    // Per character: the character, its format id and auxiliary value.
    std::vector<std::tuple<char16_t, std::uint32_t, std::uint32_t>> cells;
    // Per unit: its offset in the line, where it is drawn, its drop and its leader.
    std::vector<std::tuple<int, double, double, int>> units;
    std::optional<std::tuple<QString, word::model::CharFormat, double>> number;
    std::vector<std::uint64_t> objects;  // prints of the inline objects it holds
    std::pair<int, int> selected;        // offsets in the line, empty when none
    // An automatic number's digits follow from the paragraphs before it, not from its line.
    bool drawnFromElsewhere = false;
    bool operator==(const Line&) const = default;
  };
  // A drawing placed on a page: where its shapes are placed from and what its painting may cover
  // (points of the page), and a print of what it paints.
  struct Float {
    const void* key = nullptr;
    QPointF origin;
    QRectF ink;
    PaintedPrint print;
    int zOrder = 0;
    bool behindText = false;
    bool operator==(const Float&) const = default;
  };
  struct Cell {
    QRectF rect;
    word::model::BorderSide top, left, bottom, right;
    std::optional<QColor> fill;
    bool operator==(const Cell&) const = default;
  };
  struct Page {
    int page = 1;
    QSizeF size;
    std::vector<Line> lines;
    std::vector<Float> floats;  // in the order they are painted
    std::vector<Cell> cells;
    word::model::PageNotes notes;
    std::vector<QLineF> rules;  // between columns
  };

  // Whether `f`, a drawing of `now` not in `was`, came in in front of all the window shows of
  // the page where its painting may reach, the window showing `was` but for `unpainted`.
  static bool cameOnTop(const Page& now, const Page& was, const Float& f,
                        const std::vector<const void*>& unpainted);
  // The drawings the window shows of `was` that are gone from `now`, and those of `now` not in
  // `was`, when the ones paint just what the others painted, in the same place among the
  // drawings they cover: drawings grouped, or a group taken apart, nothing between them in the
  // stacking. None otherwise.
  static std::vector<const void*> regrouped(const Page& now, const Page& was,
                                            const std::vector<const void*>& unpainted);

  Geometry geometry_;
  int pageCount_ = 0;
  bool inMainText_ = false;
  // A print of what the pages show besides their lines and drawings: the margins' text, the
  // notes, the view's options.
  std::uint64_t rest_ = 0;
  std::vector<Page> pages_;
  QRectF caret_;
};

}  // namespace wordhost
