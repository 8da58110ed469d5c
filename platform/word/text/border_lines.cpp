/*
 * Turns the border, shading and highlight markup kept from a document into values that can be
 * measured and drawn, and turns line styles and colours back into the file's text. A border
 * element passes through borderSide, which reads its style, width, room, colour and shadow; the
 * paragraph, page and cell readers gather such sides into groups. The room functions then decide
 * how much height a paragraph's borders take beside its neighbours. Colours are held as integers
 * with red in the lowest byte, the reverse of the file's RRGGBB order, so both directions swap
 * bytes.
 */
#include "platform/word/text/border_lines.h"

#include <algorithm>

#include "platform/word/base/format_constants.h"
#include "platform/word/base/value_limits.h"

namespace word::model {
namespace {

// The kinds of line by their names in a file; a kind without a name of its own here is read as
// the nearest (a thick line as a single one).
constexpr std::pair<int, const char16_t*> kLineStyles[] = {
    {wdLineStyleSingle, u"single"},
    {wdLineStyleDot, u"dotted"},
    {wdLineStyleDashSmallGap, u"dashSmallGap"},
    {wdLineStyleDashLargeGap, u"dashed"},
    {wdLineStyleDashDot, u"dotDash"},
    {wdLineStyleDashDotDot, u"dotDotDash"},
    {wdLineStyleDouble, u"double"},
    {wdLineStyleTriple, u"triple"},
    {wdLineStyleThinThickSmallGap, u"thinThickSmallGap"},
    {wdLineStyleThickThinSmallGap, u"thickThinSmallGap"},
    {wdLineStyleSingleWavy, u"wave"},
    {wdLineStyleDoubleWavy, u"doubleWave"},
};

// A missing val counts as no line, while a name that is not in the table still gives a visible
// one.
int lineStyle(QStringView val) {
  if (val.isEmpty() || val == u"nil" || val == u"none") return wdLineStyleNone;
  for (const auto& [style, name] : kLineStyles) {
    if (val == QStringView(name)) return style;
  }
  // Other kinds (art borders among them) are drawn as a plain line.
  return wdLineStyleSingle;
}

// The first name wins when both are present. Callers pass the same kind twice for a side that has
// no alias.
const KeptXml* sideOf(const KeptXml* group, KeptKind name, KeptKind alias) {
  if (!group) return nullptr;
  const KeptXml* e = group->child(name);
  return e ? e : group->child(alias);
}

}  // namespace

// A style outside the table is written as "single", matching how lineStyle reads unknown names.
QString lineStyleName(int style) {
  if (style == wdLineStyleNone) return QStringLiteral("nil");
  for (const auto& [kind, name] : kLineStyles) {
    if (kind == style) return QString::fromUtf16(name);
  }
  return QStringLiteral("single");
}

// Red comes from the low byte: 0x0080FF gives "FF8000". Anything outside 0 to 0xFFFFFF, a negative
// marker included, becomes "auto".
QString fileColorText(int bgr) {
  if (bgr < 0 || bgr > 0xFFFFFF) return QStringLiteral("auto");
  return QStringLiteral("%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar(u'0'))
      .toUpper();
}

// The inverse of fileColorText: "FF8000" gives 0x0080FF. "auto" fails the hex parse and a short
// form such as "FFF" fails the length test, so both give the automatic colour.
int fileColor(const QString& text) {
  bool ok = false;
  const int rgb = text.toInt(&ok, 16);
  if (!ok || text.size() != 6) return kColorAutomatic;
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// Presence alone switches the property on; only an explicit 0, false or off turns it off.
bool isOn(const KeptXml* e) {
  if (!e) return false;
  const QString val = e->attribute(QStringLiteral("val"));
  return val != u"0" && val != u"false" && val != u"off";
}

// Each stroke is its centre's distance from the border's near edge, its thickness and, for wavy
// lines, the swing to either side. A double line of width 1 has centres at 0.5 and 2.5, leaving a
// gap of 1. A thin-thick line of width 3 fills 0 to 3, then 3.75 to 4.5.
std::vector<BorderSide::Stroke> BorderSide::strokes() const {
  // The thin stroke of a thin-thick line and the gap beside it are this wide whatever its width.
  constexpr double kThin = 0.75;
  const double w = width;
  switch (style) {
    case wdLineStyleDouble:
      return {{w / 2, w}, {w * 2.5, w}};
    case wdLineStyleTriple:
      return {{w / 2, w}, {w * 2.5, w}, {w * 4.5, w}};
    case wdLineStyleThinThickSmallGap:
      return {{w / 2, w}, {w + kThin * 1.5, kThin}};
    case wdLineStyleThickThinSmallGap:
      return {{kThin / 2, kThin}, {kThin * 2 + w / 2, w}};
    case wdLineStyleSingleWavy:
      return {{w * 1.5, w, w}};
    case wdLineStyleDoubleWavy:
      return {{w * 1.5, w, w}, {w * 3.5, w, w}};
    default:
      return {{w / 2, w}};
  }
}

// Relies on strokes() never being empty and listing the farthest stroke last. A single wave of
// width 1 gives 1.5 + 0.5 + 1 = 3.
double BorderSide::drawnWidth() const {
  const std::vector<Stroke> s = strokes();
  return s.back().at + s.back().width / 2 + s.back().wave;
}

BorderSide borderSide(const KeptXml* e) {
  BorderSide side;
  if (!e) return side;
  side.style = lineStyle(e->attribute(QStringLiteral("val")));
  // With no line, the remaining attributes are not read and the side keeps its default values.
  if (side.style == wdLineStyleNone) return side;
  bool ok = false;
  const double eighths = e->attribute(QStringLiteral("sz")).toDouble(&ok);
  // Eighths of a point, drawn at least a quarter point and at most 6 points wide.
  // A width or a room that is no finite number reads as if the file gave none.
  side.width = (ok ? fileLength(eighths / 8, kBorderWidthRange) : std::nullopt).value_or(0.5);
  // This parse sets ok afresh, so a bad width does not discard a good room, nor the reverse.
  const double space = e->attribute(QStringLiteral("space")).toDouble(&ok);
  side.space = (ok ? fileLength(space, {0.0, 31.0}) : std::nullopt).value_or(0);
  side.color = fileColor(e->attribute(QStringLiteral("color")));
  const QString shadow = e->attribute(QStringLiteral("shadow"));
  side.shadow = shadow == u"1" || shadow == u"true" || shadow == u"on";
  return side;
}

// The sides are filled by position, so their order here must match the order of the struct's
// fields.
ParagraphBorders paragraphBorders(KeptId pBdr) {
  const KeptXml* group = keptElement(pBdr);
  if (!group) return {};
  return {borderSide(sideOf(group, KeptKind::Top, KeptKind::Top)),
          borderSide(sideOf(group, KeptKind::Left, KeptKind::Start)),
          borderSide(sideOf(group, KeptKind::Bottom, KeptKind::Bottom)),
          borderSide(sideOf(group, KeptKind::Right, KeptKind::End)),
          borderSide(sideOf(group, KeptKind::Between, KeptKind::Between))};
}

CellDiagonals cellDiagonals(const TableCell& cell) {
  const KeptXml* group = cell.props ? cell.props->child(KeptKind::CellBorders) : nullptr;
  if (!group) return {};
  return {borderSide(group->child(KeptKind::DiagonalDown)),
          borderSide(group->child(KeptKind::DiagonalUp))};
}

// Borders are compared by id, not by content, and an id of 0 means none. Differing indents or
// table cells keep two paragraphs apart even when their borders are the same.
bool bordersJoin(const ParagraphFormat& a, const ParagraphFormat& b) {
  return a.borders != 0 && a.borders == b.borders && a.leftIndent == b.leftIndent &&
         a.rightIndent == b.rightIndent && a.tableCell == b.tableCell;
}

// Between joined paragraphs the lower one alone takes the room of the between line;
// borderRoomBelow gives 0 for the upper one, so the room is counted once.
double borderRoomAbove(const ParagraphFormat& f, const ParagraphFormat* above) {
  if (!f.borders) return 0;
  const ParagraphBorders b = paragraphBorders(f.borders);
  return above && bordersJoin(*above, f) ? b.between.room() : b.top.room();
}

double borderRoomBelow(const ParagraphFormat& f, const ParagraphFormat* below) {
  if (!f.borders || (below && bordersJoin(f, *below))) return 0;
  return paragraphBorders(f.borders).bottom.room();
}

PageBorders pageBorders(KeptId pgBorders) {
  PageBorders b;
  const KeptXml* group = keptElement(pgBorders);
  if (!group) return b;
  b.top = borderSide(sideOf(group, KeptKind::Top, KeptKind::Top));
  b.left = borderSide(sideOf(group, KeptKind::Left, KeptKind::Start));
  b.bottom = borderSide(sideOf(group, KeptKind::Bottom, KeptKind::Bottom));
  b.right = borderSide(sideOf(group, KeptKind::Right, KeptKind::End));
  b.fromText = group->attribute(QStringLiteral("offsetFrom")) == u"text";
  const QString display = group->attribute(QStringLiteral("display"));
  b.pages = display == u"firstPage"      ? PageBorders::Pages::First
            : display == u"notFirstPage" ? PageBorders::Pages::NotFirst
                                         : PageBorders::Pages::All;
  return b;
}

// Blends the pattern colour over the fill by the pattern's share. For pct25 with both colours
// automatic, that is 0.75 of white plus 0.25 of black, a light grey.
std::optional<QColor> shadingColor(KeptId shd) {
  const KeptXml* e = keptElement(shd);
  if (!e) return std::nullopt;
  const QString val = e->attribute(QStringLiteral("val"));
  if (val == u"nil") return std::nullopt;
  const int fill = fileColor(e->attribute(QStringLiteral("fill")));
  const int pattern = fileColor(e->attribute(QStringLiteral("color")));
  // The pattern's share: solid is all of it, pctN N percent, clear none; stripes and grids
  // are drawn as a quarter of it.
  double share = 0;
  if (val == u"solid") {
    share = 1;
  } else if (val.startsWith(u"pct")) {
    // Text after "pct" that is not a number parses as 0, leaving just the fill; shares above 100
    // percent are held at 1.
    share = std::clamp(val.mid(3).toDouble() / 100, 0.0, 1.0);
  } else if (!val.isEmpty() && val != u"clear") {
    share = 0.25;
  }
  // Nothing would show but an automatic fill, so the result is no shading rather than opaque
  // white.
  if (share == 0 && fill == kColorAutomatic) return std::nullopt;
  const auto rgb = [](int bgr, QColor automatic) {
    return bgr == kColorAutomatic ? automatic
                                  : QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  };
  const QColor back = rgb(fill, Qt::white);
  const QColor front = rgb(pattern, Qt::black);
  return QColor::fromRgbF(float(back.redF() * (1 - share) + front.redF() * share),
                          float(back.greenF() * (1 - share) + front.greenF() * share),
                          float(back.blueF() * (1 - share) + front.blueF() * share));
}

// The table is in RRGGBB order, unlike the other colours here: index 2 is blue. Slot 0 is a filler
// that lets the index be used directly, so 1 to 16 are valid.
std::optional<QColor> highlightColor(int index) {
  static const QRgb kColors[] = {0,        0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF,
                                 0xFF0000, 0xFFFF00, 0xFFFFFF, 0x000080, 0x008080, 0x008000,
                                 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0};
  if (index <= 0 || index >= int(std::size(kColors))) return std::nullopt;
  return QColor(kColors[index]);
}

}  // namespace word::model
