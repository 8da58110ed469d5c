#pragma once

#include <QRectF>
#include <QSize>
#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "platform/word/render/document_renderer.h"

namespace wordhost {

// What the window shows of its document's main text, so far as an edit there can change it:
// where the pages stand, the caret, and for each page in view the shapes and table cells placed
// on it and its lines, each with all its painting depends on (its box, its characters with their
// formats, where each is drawn, its list number, the part of it selected). Taken once before and
// once after an edit, two of them tell which lines to repaint; whatever else changed has the
// window repaint all it shows.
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

  // The bands of the pages whose painting differs from `before`'s, and the caret's old and new
  // places; nullopt when more than lines changed (the pages' places, count, shapes or cells, or
  // an edit outside the main text), and the whole window is to be repainted.
  struct Changes {
    std::vector<Band> bands;
    std::vector<QRectF> caret;  // viewport pixels
  };
  std::optional<Changes> changesFrom(const ShownText& before) const;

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
    std::pair<int, int> selected;  // offsets in the line, empty when none
    // An automatic number's digits follow from the paragraphs before it, not from its line.
    bool drawnFromElsewhere = false;
    bool operator==(const Line&) const = default;
  };
  struct Page {
    int page = 1;
    QSizeF size;
    std::vector<Line> lines;
    std::vector<std::tuple<const void*, int, double, double>> floats;
    std::vector<QRectF> cells;
  };

  Geometry geometry_;
  int pageCount_ = 0;
  bool inMainText_ = false;
  std::vector<Page> pages_;
  QRectF caret_;
};

}  // namespace wordhost
