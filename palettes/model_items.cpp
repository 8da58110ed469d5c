/*
 * Holds the model palette's fixed tables and answers questions about them by picture index. That
 * index, 0 to 83, is the one key shared by names, tips, template choice, line style and layout, so
 * renumbering a picture means changing all of them together. The functions keep no state beyond
 * layout lists that are built on first use and then returned by reference.
 */
#include "palettes/model_items.h"

namespace palettes::models {
namespace {

// The position in this table is the picture index. Entries 5 to 40 are the ones starting with
// "Y_", the same range that fromUserTemplate() tests.
const char* const kEntries[kStripCount] = {
    "二氧化碳",    "氯化钠",      "氯化铯",    "金刚石的结构", "石墨的结构", "Y_Q水",
    "Y_B乙酸乙酯", "Y_B苯酚",     "Y_Q苯酚",   "Y_B甲烷",      "Y_B乙烯",    "Y_B乙炔",
    "Y_Q乙烷",     "Y_B苯",       "Y_B苯酚1",  "Y_Q甲烷",      "Y_B苯1",     "Y_B溴乙烷",
    "Y_B乙醇",     "Y_B水",       "Y_Q溴乙烷", "Y_B乙酸",      "Y_B乙醇1",   "Y_Q苯",
    "Y_Q丙烷",     "Y_Q丁烷",     "Y_Q新戊烷", "Y_Q正戊烷",    "Y_Q乙烯",    "Y_B乙醛",
    "Y_Q异丁烷",   "Y_Q1234已烷", "Y_Q葡萄糖", "Y_Q异戊烷",    "Y_Q果糖",    "Y_Q乙酸乙酯",
    "Y_Q乙醇",     "Y_Q乙酸",     "Y_Q乙醛",   "Y_Q氨",        "Y_B氨",      "立方体2",
    "立方体0",     "八面体0",     "立方体1",   "八面体1",      "四面体1",    "四面体0",
    "八面体2",     "JG_C60",      "JG_C20"};

struct Tip {
  int index;
  const char* text;
};
// Picture 17 shows bromoethane, so its tip names it.
constexpr Tip kTips[] = {
    {5, "水分子球棒模型"},    {6, "乙酸乙酯比例模型"},  {7, "苯酚分子比例模型"},
    {8, "苯酚分子球棒模型"},  {9, "甲烷分子比例模型"},  {10, "乙烯分子比例模型"},
    {12, "乙烷分子球棒模型"}, {13, "苯分子比例模型"},   {14, "苯酚分子比例模型"},
    {15, "甲烷分子球棒模型"}, {16, "苯分子比例模型"},   {17, "溴乙烷比例模型"},
    {18, "乙醇分子比例模型"}, {19, "水分子比例模型"},   {20, "溴乙烷球棒模型"},
    {21, "乙酸分子比例模型"}, {22, "乙醇分子比例模型"}, {23, "苯分子球棒模型"},
    {24, "丙烷分子球棒模型"}, {28, "乙烯分子球棒模型"}, {29, "乙醛分子比例模型"},
    {35, "乙酸乙酯球棒模型"}, {36, "乙醇分子球棒模型"}, {37, "乙酸分子球棒模型"},
    {38, "乙醛分子球棒模型"}, {39, "氨分子球棒模型"},   {40, "氨分子比例模型"}};

}  // namespace

// Index 51 gives Jmmk_1 and 79 gives Jmmk_29, but 80 gives Jmmk_80. The range check comes first,
// so a bad index never reaches the table.
QString entryName(int index) {
  if (index < 0 || index >= kModelCount) return {};
  if (index < kStripCount) return QString::fromUtf8(kEntries[index]);
  // The base shapes are numbered from 1 up to 29, then 80 up to 83 by their own index.
  const int number = index < 80 ? index - 50 : index;
  return QStringLiteral("Jmmk_%1").arg(number);
}

bool fromUserTemplate(int index) { return index >= 5 && index <= 40; }

// Pictures 49 and 50 belong to the strip but fall outside both ranges, so they are not thin-lined.
bool thinLined(int index) { return (index >= 0 && index <= 4) || (index >= 41 && index <= 48); }

// Only picture 0 is shifted, 12.5 points left and 10 up, because positive values mean right and
// down.
QPointF dropOffset(int index) { return index == 0 ? QPointF(-12.5, -10.0) : QPointF(); }

QString toolTip(int index) {
  for (const Tip& tip : kTips) {
    if (tip.index == index) return QString::fromUtf8(tip.text);
  }
  return {};
}

const std::vector<StripCell>& stripCells() {
  // Row and column come from the nesting: {11, 34} is the third cell of the third row and becomes
  // row 2, column 2. Each strip picture must appear exactly once; some rows fill only four
  // columns.
  static const std::vector<StripCell> cells = [] {
    const std::vector<std::vector<std::vector<int>>> rows = {
        {{19, 5}, {15}, {10, 9}, {28, 12}, {24}},
        {{30}, {25}, {27}, {26}, {33}},
        {{31}, {32}, {11, 34}, {22}},
        {{13}, {16}, {23}, {14}, {7}},
        {{8}, {21}, {37}, {17}, {20}},
        {{18}, {36}, {6}, {35}},
        {{38}, {29}, {39, 40}, {3}},
        {{0}, {2}, {1}, {4}},
        {{42}, {44}, {41}, {47}, {46}},
        {{43}, {45}, {48}, {49}, {50}}};
    std::vector<StripCell> all;
    for (int r = 0; r < int(rows.size()); ++r) {
      for (int c = 0; c < int(rows[r].size()); ++c) all.push_back({r, c, rows[r][c]});
    }
    return all;
  }();
  return cells;
}

const std::vector<int>& stripRowLines() {
  // Nine lines part the ten rows.
  static const std::vector<int> lines = {1620, 3285, 4920, 6585, 8220, 9885, 11520, 13185, 14820};
  return lines;
}

const std::vector<int>& stripColumnLines() {
  static const std::vector<int> lines = {1620, 3315, 4980, 6675};
  return lines;
}

const std::vector<ShapeRow>& shapeRows() {
  // The three rows together hold pictures 51 to 83, each once. In {75, 74} picture 75 is the upper
  // one.
  static const std::vector<ShapeRow> rows = {
      {375,
       525,
       {{51}, {52}, {53}, {54}, {55}, {57}, {56}, {83}, {82}, {59}, {61}, {58}, {60}, {62}, {63}}},
      {1005, 1050, {{65}, {66}, {67}, {68}, {69}, {70}, {71}, {72}}},
      {2205, 1140, {{64}, {73}, {75, 74}, {76, 77}, {78, 79}, {80, 81}}}};
  return rows;
}

}  // namespace palettes::models
