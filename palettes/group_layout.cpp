#include "palettes/group_layout.h"

#include "engine/label_box.h"

namespace palettes {
namespace {

// The prototypes the first labels follow: run label 0 at 75, 60 wide; digit label 0 75 wide.
constexpr int kRunPrototypeLeft = 75;
constexpr int kRunPrototypeWidth = 60;
constexpr int kDigitPrototypeWidth = 75;
// A run label starts this much left of where the previous digit ends.
constexpr int kRunOverlap = 10;
constexpr int kWindowMargin = 280;
// A north or south bond over the end of a text that begins with "H".
constexpr int kVerticalAfterRun = 125;
constexpr int kVerticalAfterDigit = 190;

struct SideRow {
  int member;  // index into the bond orders: 0 north, then clockwise
  int images[3];
  bool right;
  int afterRun[3];  // how far left of the last label's right edge the picture starts
  int afterDigit[3];
};
// West, north-west, south-west, east, north-east, south-east.
constexpr SideRow kSides[] = {
    {6, {1, 2, 3}, false, {}, {}},
    {7, {18, 17, 16}, false, {}, {}},
    {5, {15, 14, 13}, false, {}, {}},
    {2, {24, 23, 22}, true, {25, 20, 20}, {25, 20, 20}},
    {1, {10, 11, 12}, true, {10, 25, 25}, {15, 20, 30}},
    {3, {7, 8, 9}, true, {10, 20, 25}, {15, 15, 30}},
};

}  // namespace

GroupPreview LayOutGroup(const QString& text, const std::array<int, 8>& bonds,
                         PreviewLabels& labels) {
  GroupPreview p;
  int runLeft = kRunPrototypeLeft;
  int runWidth = kRunPrototypeWidth;
  int digitWidth = kDigitPrototypeWidth;
  QString pending;
  bool lowered = false;
  int n = 0;
  for (const QChar c : text) {
    lowered = engine::LowersInLabel(c, lowered);
    if (!lowered) {
      pending += c;
      continue;
    }
    ++n;
    runLeft = runLeft + runWidth + digitWidth - kRunOverlap;
    runWidth = labels.place(false, n, pending, runLeft);
    p.lastLeft = runLeft + runWidth;
    digitWidth = labels.place(true, n, QString(c), p.lastLeft);
    p.lastWidth = digitWidth;
    pending.clear();
  }
  p.digitLabels = n;
  p.endsWithDigit = pending.isEmpty();
  if (!pending.isEmpty()) {
    ++n;
    p.lastLeft = runLeft + runWidth + digitWidth - kRunOverlap;
    p.lastWidth = labels.place(false, n, pending, p.lastLeft);
  }
  p.runLabels = n;
  const int right = p.lastLeft + p.lastWidth;

  for (const SideRow& side : kSides) {
    const int order = bonds[size_t(side.member)];
    if (order < 1 || order > 3) continue;
    PreviewBond bond{side.images[order - 1], std::nullopt};
    if (side.right)
      bond.left = right - (p.endsWithDigit ? side.afterDigit : side.afterRun)[order - 1];
    p.sideBonds.push_back(bond);
  }
  const bool overTheEnd = text.startsWith(u'H');
  const int endLeft = right - (p.endsWithDigit ? kVerticalAfterDigit : kVerticalAfterRun);
  for (auto [vertical, member] : {std::pair{&p.north, 0}, std::pair{&p.south, 4}}) {
    vertical->order = bonds[size_t(member)];
    if (vertical->order != 0 && overTheEnd) vertical->left = endLeft;
  }
  p.windowWidth = right + kWindowMargin;
  return p;
}

float GroupFontSize(const QString& sizeName) {
  if (sizeName == u"中五") return 10;
  if (sizeName == u"小五") return 9;
  return 10.5f;
}

}  // namespace palettes
