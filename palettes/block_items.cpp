/*
 * Answers, for a picture given by array and index, which template entry it stands for, how it
 * drops and where it sits on the palette's pages. Entry names come from a literal list for the
 * blocks and from index ranges for the glyphs. Positions come from one set of tables, built on the
 * first call to cell or placeOf and only read afterwards. Building lays out the cells first and
 * then derives each picture's box from its cell. Index and label are separate numberings that
 * coincide only for the earlier blocks, so the two must not be interchanged.
 */
#include "palettes/block_items.h"

#include <array>

namespace palettes::blocks {
namespace {

// The entries of `Image2`, by index.
const char* const kBlockEntries[kBlockCount] = {
    "Y_H801",  "Y_H601", "Y_H602", "Y_H603", "Y_H604", "Y_H605",  "Y_H606",  "Y_H501", "Y_H502",
    "Y_H401",  "Y_H402", "Y_H301", "Y_H302", "Y_H611", "Y_H612",  "Y_H505",  "Y_H506", "Y_H613",
    "Y_H614",  "Y_H615", "Y_H616", "Y_H507", "Y_H508", "Y_H503",  "Y_H504",  "Y_G001", "Y_G002",
    "Y_G003",  "Y_G004", "Y_J01",  "Y_J02",  "Y_J03",  "Y_J04",   "Y_J05",   "Y_J06",  "Y_J07",
    "Y_J08",   "Y_J09",  "Y_J10",  "Y_J11",  "Y_J12",  "Y＋＋＋", "Y－－－", "++",     "Y1",
    "Y2",      "Y3",     "Y4",     "Y5",     "Y6",     "Y7",      "Y8",      "Y9",     "Y*",
    "Y△",      "Y▲",     "Y∞",     "Yα",     "Yβ",     "Yγ",      "Yδ",      "Yπ",     "Yρ",
    "Yω",      "Yσ",     "Y→",     "Y←",     "Y↑",     "Y↓",      "Y_Xn",    "Y_X2n",  "Y_X2n+2",
    "Y_X2n-2", "Y_G005", "-→",     "Y_Dzy1", "Y_Dzy2", "Y_Dzy3",  "Y_Dzy4",  "Y[",     "Y]",
    "Y-[",     "Y]-",    "Y┄",     "Y┆",     "Y_H617", "Y_H618",  "Y_H619",  "Y_Hk01", "Y_Hk02",
    "Y_Hk03",  "Y_Hk04", "Y_Hk05", "Y_Hk06", "Y_Hk07", "Y_Hk08",  "Y_Jx01",  "Y_Jx02", "Y_Jx03",
    "Y_Jx04",  "Y_Jx05", "Y_Jx06", "Y_Jx07", "Y_Jx08", "Y_Jx09"};

// Each range restarts its own count, so index 8 gives Y_9, 9 gives Y_A, 34 gives Y_Z and 35 gives
// Y_numq_1. The tests run in ascending order and rely on the earlier ones having failed. The
// caller has already checked the index.
QString glyphEntry(int i) {
  if (i < 9) return QStringLiteral("Y_%1").arg(i + 1);
  if (i < 35) return QStringLiteral("Y_") + QChar(u'A' + (i - 9));
  if (i < 44) return QStringLiteral("Y_numq_%1").arg(i - 35 + 1);
  // The entries of the small letters are spelled so in the template.
  if (i < 70) return QStringLiteral("Y_samll_") + QChar(u'a' + (i - 44));
  // Y_numq_10 sits apart from its nine fellows at 35 to 43, so it needs a case of its own ahead of
  // the next range.
  if (i == 70) return QStringLiteral("Y_numq_10");
  if (i < 79) return QStringLiteral("Y_numlm_%1").arg(i - 71 + 1);
  return QStringLiteral("Y_tsfh_%1").arg(i - 79 + 1);
}

// The symbol pages: 4 rows of 14 cells.
constexpr int kGridCell = 510;
constexpr int kGridCellHeight = 480;
QRect gridBox(int row, int column) {
  // Columns step by 525 and rows by 495, which leaves 15 twips between neighbouring cells. Row 1,
  // column 2 starts at 1215, 675.
  static constexpr int kTops[] = {180, 675, 1170, 1665};
  return QRect(165 + 525 * column, kTops[row], kGridCell, kGridCellHeight);
}

struct Tables {
  std::array<Cell, kCellCount> cells{};
  std::array<Place, kBlockCount> blocks{};
  std::array<Place, kGlyphCount> glyphs{};
};

// A cell holding one picture, or two side by side (`part` 0 left, 1 right), or a small digit at
// the upper left with the large one at the lower right (`part` 2 and 3).
QRect partOf(const QRect& box, int part) {
  const int w = box.width(), h = box.height();
  switch (part) {
    case 0:
      return QRect(box.left(), box.top(), w / 2, h);
    case 1:
      // The right part takes what the halving leaves, so an odd width loses nothing: 485 splits
      // into 242 and 243.
      return QRect(box.left() + w / 2, box.top(), w - w / 2, h);
    case 2:
      return QRect(box.left(), box.top(), w * 2 / 5, h * 2 / 5);
    case 3:
      // In a cell of 510 by 480 the small digit gets 204 by 192 and the large one 306 by 360,
      // starting 204 in and 120 down. They share some height but no width, so the boxes don't
      // overlap.
      return QRect(box.left() + w * 2 / 5, box.top() + h / 4, w - w * 2 / 5, h - h / 4);
    default:
      return box;
  }
}

Tables buildTables() {
  Tables t;
  const auto put = [&](int label, Page page, QRect box) { t.cells[size_t(label)] = {page, box}; };
  // Copies page and box out of the cell as it is now, so the cell must have been put before;
  // otherwise the picture would keep an empty box. Without a part it fills the whole cell.
  const auto block = [&](int index, int label, int part = -1) {
    const Cell& c = t.cells[size_t(label)];
    t.blocks[size_t(index)] = {c.page, label, partOf(c.box, part)};
  };
  const auto glyph = [&](int index, int label, int part = -1) {
    const Cell& c = t.cells[size_t(label)];
    t.glyphs[size_t(index)] = {c.page, label, partOf(c.box, part)};
  };

  // The rings: three rows, the fused rings standing apart on the right of each.
  const int row1[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  for (int k = 0; k < 11; ++k) put(row1[k], Page::Rings, QRect(270 + 585 * k, 270, 570, 570));
  // The labels stand in page order, not numeric order: 23 and 24 follow 12 here, while 13 and 14
  // open the third row.
  const int row2[] = {11, 12, 23, 24, 15, 16, 22, 21, 86, 87};
  for (int k = 0; k < 10; ++k) put(row2[k], Page::Rings, QRect(270 + 585 * k, 855, 570, 570));
  const int row3[] = {13, 14, 17, 18, 19, 20, 85};
  for (int k = 0; k < 7; ++k) put(row3[k], Page::Rings, QRect(270 + 675 * k, 1440, 660, 645));
  const int fusedLefts[] = {6975, 7560, 6615, 7200, 7785, 6480, 7155, 7830};
  const int fusedTops[] = {270, 270, 855, 855, 855, 1440, 1440, 1440};
  for (int k = 0; k < 8; ++k) {
    // The first five belong to the upper two rows and take their cell size; the last three match
    // the larger cells of the third row.
    const QSize size = k < 5 ? QSize(570, 570) : QSize(660, 645);
    put(102 + k, Page::Rings, QRect(QPoint(fusedLefts[k], fusedTops[k]), size));
  }
  for (int i = 0; i <= 24; ++i) block(i, i);
  for (int i : {85, 86, 87}) block(i, i);
  // From here on index and label part ways: block 88 stands in cell 102, block 95 in cell 109.
  for (int k = 0; k < 8; ++k) block(88 + k, 102 + k);

  // The groups and bonds.
  const int groupLefts[] = {135, 1185, 2235};
  for (int k = 0; k < 3; ++k) put(25 + k, Page::Groups, QRect(groupLefts[k], 180, 1035, 990));
  put(28, Page::Groups, QRect(3285, 180, 1110, 990));
  for (int k = 0; k < 6; ++k) {
    put(29 + k, Page::Groups, QRect(135 + 525 * k, 1185, 510, 480));
    put(35 + k, Page::Groups, QRect(135 + 525 * k, 1680, 510, 480));
  }
  put(73, Page::Groups, QRect(3285, 1185, 1110, 975));
  put(110, Page::Groups, QRect(4410, 180, 1455, 1980));
  for (int i = 25; i <= 40; ++i) block(i, i);
  block(73, 73);
  // The special bonds, scattered in their tall cell: three columns of three.
  for (int k = 0; k < 9; ++k) {
    const QRect tall = t.cells[110].box;
    const int w = tall.width() / 3, h = tall.height() / 3;
    // Nine blocks share label 110, so the label alone doesn't tell which one is meant. Each part
    // is 485 by 660; block 100 (k = 4) gets the middle one, at 4895, 840.
    t.blocks[size_t(96 + k)] = {Page::Groups, 110,
                                QRect(tall.left() + (k % 3) * w, tall.top() + (k / 3) * h, w, h)};
  }

  // The first symbol page.
  const int symbols1[4][14] = {{44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 57, 58, 59, 60},
                               {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 41, 42},
                               {43, 74, 54, 55, 56, 75, 76, 77, 78, 79, 80, 81, 82, 83},
                               {84, 88, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101}};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 14; ++column)
      put(symbols1[row][column], Page::Symbols1, gridBox(row, column));
  }
  for (int k = 0; k < 9; ++k) {
    // Cells 44 to 52 each serve both arrays: the small digit is a block, the large one a glyph.
    // Cell 44 holds block 44 and glyph 0.
    block(44 + k, 44 + k, 2);
    glyph(k, 44 + k, 3);
  }
  for (int row = 0; row < 3; ++row) {
    // The first row starts at column 9 because its first nine blocks already have their small
    // part; placing them again would widen them to the whole cell.
    for (int column = row == 0 ? 9 : 0; column < 14; ++column)
      block(symbols1[row][column], symbols1[row][column]);
  }
  block(84, 84);
  for (int k = 0; k < 13; ++k) {
    // The 26 capitals go two to a cell, starting after block 84's cell. Glyphs 9 and 10 share
    // label 88, glyphs 33 and 34 label 101.
    glyph(9 + 2 * k, symbols1[3][k + 1], 0);
    glyph(10 + 2 * k, symbols1[3][k + 1], 1);
  }

  // The second symbol page: every cell drawn, some left empty.
  int next = 89;
  int symbols2[4][14];
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 14; ++column) {
      symbols2[row][column] = next;
      put(next, Page::Symbols2, gridBox(row, column));
      // Labels 90 to 110 belong to cells of the other pages, so the count jumps from 89 to 111 and
      // ends at 165, the last label. Counting straight on would overwrite those cells.
      next = next == 89 ? 111 : next + 1;
    }
  }
  for (int k = 0; k < 8; ++k) {
    // Two separate glyph ranges meet in each cell: the first holds glyph 71 on the left and glyph
    // 35 on the right.
    glyph(71 + k, symbols2[0][k], 0);
    glyph(35 + k, symbols2[0][k], 1);
  }
  glyph(43, symbols2[0][8]);
  glyph(70, symbols2[0][9]);
  for (int k = 0; k < 13; ++k) {
    glyph(44 + 2 * k, symbols2[1][k], 0);
    glyph(45 + 2 * k, symbols2[1][k], 1);
  }
  for (int k = 0; k < 14; ++k) glyph(79 + k, symbols2[2][k]);
  for (int k = 0; k < 8; ++k) glyph(93 + k, symbols2[3][k]);
  return t;
}

const Tables& tables() {
  // Built once, on first use; the reference stays valid until the program ends.
  static const Tables t = buildTables();
  return t;
}

}  // namespace

int countOf(Pictures pictures) { return pictures == Pictures::Blocks ? kBlockCount : kGlyphCount; }

QString entryName(Pictures pictures, int index) {
  // This check guards both the raw array below and the open-ended last range of glyphEntry.
  if (index < 0 || index >= countOf(pictures)) return QString();
  if (pictures == Pictures::Glyphs) return glyphEntry(index);
  // The list holds signs outside ASCII, so the bytes must be decoded as UTF-8.
  return QString::fromUtf8(kBlockEntries[index]);
}

DropStyle dropStyle(Pictures pictures, int index) {
  if (pictures == Pictures::Glyphs) return {};
  if (index == 0) return {{0.25, 0.25}, false};
  // The ring skeletons are drawn in thin lines, placed half a point in.
  if ((index >= 1 && index <= 24) || (index >= 85 && index <= 87)) return {{0.5, 0.5}, true};
  // Offsets are in points, and a negative y moves the picture up: block 25 drops a quarter point
  // right and a quarter up. An index without a case gets zero offsets and no thin line.
  switch (index) {
    case 25:
      return {{0.25, -0.25}, false};
    case 26:
      return {{0, -0.25}, false};
    case 27:
      return {{-0.5, -0.5}, false};
    case 29:
      return {{0, 0.5}, false};
    case 32:
      return {{0.25, 0}, false};
    case 36:
      return {{0, 0.25}, false};
    case 37:
      return {{-0.15, 0.5}, false};
    case 38:
      return {{-0.5, -0.15}, false};
    case 74:
      return {{0, 2.55}, false};
    case 79:
    case 80:
      return {{0, 0.75}, false};
    default:
      return {};
  }
}

QString pageName(Page page) {
  switch (page) {
    case Page::Rings:
      return QStringLiteral("常用环状");
    case Page::Groups:
      return QStringLiteral("线型基团");
    case Page::Symbols1:
      return QStringLiteral("常用符号1");
    case Page::Symbols2:
      return QStringLiteral("常用符号2");
  }
  // Reached only by a value outside the four enumerators.
  return QString();
}

// A label outside the table, negative ones included, makes at() throw std::out_of_range.
Cell cell(int label) { return tables().cells.at(size_t(label)); }

// Unlike entryName, which returns an empty string, this throws on an index outside the array.
Place placeOf(Pictures pictures, int index) {
  return pictures == Pictures::Blocks ? tables().blocks.at(size_t(index))
                                      : tables().glyphs.at(size_t(index));
}

}  // namespace palettes::blocks
