/*
 * Turns a section's w:sectPr into page set-up values the layout can use, and turns a page set-up
 * back into such elements for saving. Reading starts from a default SectionSetup, overwrites what
 * the file states in a usable form, and bounds sizes, margins and header distances last, when the
 * final page size is known. Writing goes the other way: heldSection lists the elements that
 * describe a page, and lastSection merges them into the properties kept from the file, so that
 * what the model does not hold can survive. Files give lengths in twips and the model holds
 * points, 20 twips to a point.
 */
#include "platform/word/files/docx_sections.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_kinds.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/text/cell_direction.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/section_columns.h"

namespace word::docx {
namespace {

// Beyond this a page number is none a page shows; counting on from it stays far from overflow.
constexpr int kLargestPageNumber = 1000000000;

// The children of w:sectPr in the order the schema gives them.
constexpr QStringView kSectionOrder[] = {u"headerReference",
                                         u"footerReference",
                                         u"footnotePr",
                                         u"endnotePr",
                                         u"type",
                                         u"pgSz",
                                         u"pgMar",
                                         u"paperSrc",
                                         u"pgBorders",
                                         u"lnNumType",
                                         u"pgNumType",
                                         u"cols",
                                         u"formProt",
                                         u"vAlign",
                                         u"noEndnote",
                                         u"titlePg",
                                         u"textDirection",
                                         u"bidi",
                                         u"rtlGutter",
                                         u"docGrid",
                                         u"printerSettings",
                                         u"sectPrChange"};

}  // namespace

// Scales both by one factor, so their proportion stays. Margins of 90 and 30 on a page 78 wide
// have 78 - 18 = 60 to share: the factor is 0.5 and they become 45 and 15. Two zeros return early
// when `room` is not negative, so nothing is divided by zero.
void shareRoom(double& a, double& b, double room) {
  if (a + b <= room) return;
  const double share = room / (a + b);
  a *= share;
  b *= share;
}

// The match is exact and case-sensitive. A value such as "nextColumn" becomes NextPage here, so
// the model alone cannot give back what the file said.
model::SectionStart readSectionStart(QStringView type) {
  if (type == u"continuous") return model::SectionStart::Continuous;
  if (type == u"evenPage") return model::SectionStart::EvenPage;
  if (type == u"oddPage") return model::SectionStart::OddPage;
  return model::SectionStart::NextPage;
}

QString sectionStartName(model::SectionStart start) {
  switch (start) {
    case model::SectionStart::Continuous:
      return QStringLiteral("continuous");
    case model::SectionStart::EvenPage:
      return QStringLiteral("evenPage");
    case model::SectionStart::OddPage:
      return QStringLiteral("oddPage");
    case model::SectionStart::NextPage:
      break;
  }
  return QStringLiteral("nextPage");
}

// Count, spacing and line are read before the w:col children, as they hold for either kind of
// column; the children then replace the count if they are used.
model::SectionColumns readColumns(const model::KeptXml& cols) {
  model::SectionColumns c;
  // A length in twips from 0 up; one absent or no number keeps what it had.
  const auto length = [](const model::KeptXml& e, const QString& name, double& field) {
    bool ok = false;
    const double twips = e.attribute(name).toDouble(&ok);
    if (!ok || !(twips >= 0)) return;
    if (const std::optional<double> points = fileLength(twips / 20, kExtentRange)) field = *points;
  };
  // Tells an attribute that is absent (none) from one that is present, where any value but "0",
  // "false" and "off" means on.
  const auto onOff = [&](const QString& name) -> std::optional<bool> {
    if (!std::any_of(cols.attributes.begin(), cols.attributes.end(),
                     [&](const model::KeptXml::Attribute& a) { return a.name == name; }))
      return std::nullopt;
    const QString v = cols.attribute(name);
    return !(v == u"0" || v == u"false" || v == u"off");
  };
  bool ok = false;
  const int count = cols.attribute(QStringLiteral("num")).toInt(&ok);
  // A number out of range is brought to the nearest limit, so 0 gives 1 column, while text that is
  // no number leaves the default count.
  if (ok) c.count = std::clamp(count, 1, model::kMostColumns);
  length(cols, QStringLiteral("space"), c.spacing);
  c.lineBetween = onOff(QStringLiteral("sep")).value_or(false);
  // Only a stated "on" skips the w:col children. With w:equalWidth absent they are still read, and
  // count if there are any.
  if (onOff(QStringLiteral("equalWidth")).value_or(false)) return c;
  for (const model::KeptXml& col : cols.children) {
    if (col.name != u"col" || int(c.columns.size()) >= model::kMostColumns) continue;
    model::TextColumn column;
    length(col, QStringLiteral("w"), column.width);
    length(col, QStringLiteral("space"), column.spaceAfter);
    c.columns.push_back(column);
  }
  if (c.columns.empty()) return c;
  c.evenlySpaced = false;
  // The w:col elements outrank w:num: num="3" with two of them gives two columns, keeping the
  // count equal to the size of `columns`.
  c.count = int(c.columns.size());
  return c;
}

bool readVertical(const model::KeptXml& sectPr) {
  return model::textDirection(childNamed(sectPr, u"textDirection")) == model::CellDirection::Down;
}

// A missing element or unusable length leaves the default in its field, so each step can be
// skipped independently of the others.
model::SectionSetup readSectionSetup(const model::KeptXml& sectPr) {
  model::SectionSetup s;
  // A length in twips above 0; one absent, no number or not above 0 keeps what it had.
  const auto length = [](const model::KeptXml& e, const QString& name, double& field) {
    bool ok = false;
    const double twips = e.attribute(name).toDouble(&ok);
    if (!ok || !(twips > 0)) return;
    if (const std::optional<double> points = fileLength(twips / 20, kExtentRange)) field = *points;
  };
  if (const model::KeptXml* size = childNamed(sectPr, u"pgSz")) {
    length(*size, QStringLiteral("w"), s.pageWidth);
    length(*size, QStringLiteral("h"), s.pageHeight);
  }
  if (const model::KeptXml* margins = childNamed(sectPr, u"pgMar")) {
    length(*margins, QStringLiteral("top"), s.topMargin);
    length(*margins, QStringLiteral("bottom"), s.bottomMargin);
    length(*margins, QStringLiteral("left"), s.leftMargin);
    length(*margins, QStringLiteral("right"), s.rightMargin);
  }
  if (const model::KeptXml* type = childNamed(sectPr, u"type")) {
    s.start = readSectionStart(type->attribute(QStringLiteral("val")));
  }
  if (const model::KeptXml* margins = childNamed(sectPr, u"pgMar")) {
    // The distances to the header and footer may be 0.
    const auto distance = [&](const QString& name, double& field) {
      bool ok = false;
      const double twips = margins->attribute(name).toDouble(&ok);
      if (!ok || !(twips >= 0)) return;
      if (const std::optional<double> points = fileLength(twips / 20, kExtentRange))
        field = *points;
    };
    distance(QStringLiteral("header"), s.headerDistance);
    distance(QStringLiteral("footer"), s.footerDistance);
  }
  if (const model::KeptXml* title = childNamed(sectPr, u"titlePg")) {
    const QString v = title->attribute(QStringLiteral("val"));
    // The bare element, as heldSection writes it, counts as on.
    s.differentFirstPageHeaderFooter = !(v == u"0" || v == u"false" || v == u"off");
  }
  if (const model::KeptXml* numbers = childNamed(sectPr, u"pgNumType")) {
    s.pageNumberStart = readPageNumberStart(numbers->attribute(QStringLiteral("start")));
    // The format is kept as the file's own text, unchecked, so whoever uses it must cope with an
    // unknown name.
    s.pageNumberFormat = numbers->attribute(QStringLiteral("fmt"));
  }
  if (const model::KeptXml* cols = childNamed(sectPr, u"cols")) s.columns = readColumns(*cols);
  s.vertical = readVertical(sectPr);
  readPageMarks(sectPr, s);
  // The page sides are raised before the margins are shared: a side of at least 36 leaves at least
  // 36 - 18 = 18 for two margins, so the room passed to shareRoom stays above 0.
  s.pageWidth = std::max(s.pageWidth, kLeastPage);
  s.pageHeight = std::max(s.pageHeight, kLeastPage);
  shareRoom(s.leftMargin, s.rightMargin, s.pageWidth - kLeastText);
  shareRoom(s.topMargin, s.bottomMargin, s.pageHeight - kLeastText);
  // Each distance stops at the middle of the page, so header and footer cannot start beyond one
  // another.
  s.headerDistance = std::min(s.headerDistance, s.pageHeight / 2);
  s.footerDistance = std::min(s.footerDistance, s.pageHeight / 2);
  return s;
}

// 0 is a valid start, and so is the limit itself; an empty text fails the conversion and gives
// none.
std::optional<int> readPageNumberStart(QStringView start) {
  bool ok = false;
  const int n = start.toInt(&ok);
  if (!ok || n < 0 || n > kLargestPageNumber) return std::nullopt;
  return n;
}

void readPageMarks(const model::KeptXml& sectPr, model::SectionSetup& setup) {
  // 0 stands for an element the section lacks. Both fields are assigned either way, so a mark
  // `setup` held before is cleared.
  const auto kept = [&](const QString& name) {
    const model::KeptXml* e = childNamed(sectPr, name);
    return e ? model::keepElement(*e) : 0;
  };
  setup.pageBorders = kept(QStringLiteral("pgBorders"));
  setup.lineNumbers = kept(QStringLiteral("lnNumType"));
}

std::vector<model::KeptXml> heldSection(const model::PageSetup& page) {
  std::vector<model::KeptXml> held;
  const auto element = [&](const QString& name, QList<model::KeptXml::Attribute> attributes) {
    held.push_back({kW, name, std::move(attributes), {}, {}, keptKindOf(kW, name)});
  };
  // The 20 undoes the division by 20 done on reading: 72 points are 1440 twips.
  const auto lengths = [](std::initializer_list<std::pair<QString, double>> named) {
    QList<model::KeptXml::Attribute> out;
    for (const auto& [name, points] : named) out += measureAttributes(name, points, 20);
    return out;
  };
  if (page.start != model::SectionStart::NextPage)
    element(QStringLiteral("type"), {{kW, QStringLiteral("val"), sectionStartName(page.start)}});
  element(QStringLiteral("pgSz"),
          lengths({{QStringLiteral("w"), page.pageWidth}, {QStringLiteral("h"), page.pageHeight}}));
  QList<model::KeptXml::Attribute> margins =
      lengths({{QStringLiteral("top"), page.topMargin},
               {QStringLiteral("right"), page.rightMargin},
               {QStringLiteral("bottom"), page.bottomMargin},
               {QStringLiteral("left"), page.leftMargin},
               {QStringLiteral("header"), page.headerDistance},
               {QStringLiteral("footer"), page.footerDistance}});
  // The schema requires w:gutter on w:pgMar, and no gutter is taken from `page`, so 0 is stated.
  margins.push_back({kW, QStringLiteral("gutter"), QStringLiteral("0")});
  element(QStringLiteral("pgMar"), std::move(margins));
  if (page.columns != model::SectionColumns{})
    held.push_back(model::columnsElement(page.columns, kW));
  if (page.differentFirstPageHeaderFooter) element(QStringLiteral("titlePg"), {});
  // Type, line pitch and character space are tested separately, so a grid with only a pitch is
  // written without w:type.
  if (page.gridType != model::DocGridType::None || page.linePitch > 0 || page.charSpace != 0) {
    // Indexed by the value of DocGridType, so the names must follow the order of its enumerators,
    // and a new enumerator needs a name here.
    static const QString kGridTypes[] = {QStringLiteral("default"), QStringLiteral("lines"),
                                         QStringLiteral("linesAndChars"),
                                         QStringLiteral("snapToChars")};
    QList<model::KeptXml::Attribute> grid;
    if (page.gridType != model::DocGridType::None)
      grid.push_back({kW, QStringLiteral("type"), kGridTypes[int(page.gridType)]});
    if (page.linePitch > 0) grid += lengths({{QStringLiteral("linePitch"), page.linePitch}});
    // Unlike the pitch, this is no length in twips: the number is written as it stands, and may be
    // negative.
    if (page.charSpace != 0)
      grid.push_back({kW, QStringLiteral("charSpace"), QString::number(page.charSpace)});
    element(QStringLiteral("docGrid"), std::move(grid));
  }
  return held;
}

// Works on a copy, so `kept` stays as read for the next save. The page as it is now goes to
// restateChildren together with `kept.sectionStated`, which lets unchanged elements keep the
// file's wording: a w:type of "nextColumn" is saved as such, although heldSection states no type
// for the NextPage it was read as. kSectionOrder supplies the schema's order of the children.
model::KeptXml lastSection(const model::KeptPackage& kept, const model::PageSetup& page) {
  model::KeptXml sectPr = kept.section.value_or(model::newKept(model::KeptKind::SectionProperties));
  restateChildren(sectPr, kept.sectionStated, heldSection(page), kSectionOrder);
  return sectPr;
}

}  // namespace word::docx
