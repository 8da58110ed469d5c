// A Chinese paper's footer as the window shows it on a real screen: with the paper compressing
// punctuation, the full-width "（" stands clear of the "共" after it.
#include <QDir>
#include <QScreen>

#include "apps/wordhost/paper_window_screen_test.h"

using namespace Qt::StringLiterals;

namespace wordhost {
namespace {

using FooterOnScreenTest = PaperWindowOnScreenTest;

TEST_F(FooterOnScreenTest, TheOpeningBracketStandsApartFromTheCharacterAfterIt) {
  if (const QString why = unavailable(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  ASSERT_NO_FATAL_FAILURE(showPaperOf(u"1．氧气是一种无色无味的气体。"_s));
  // The footer Chinese papers carry, in 宋体 9 pt, on a paper that compresses punctuation.
  const QString footerText = u"第1页）（共1页。”"_s;
  document().context().compressPunctuation = true;
  word::model::Story& footer = *document().footer(1);
  word::model::CharFormat song = footer.formatAt(0);
  song.nameFarEast = u"宋体"_s;
  song.size = 9;
  footer.insert(0, footerText, footer.context().chars.intern(song));
  window_->syncFromModel();
  desktop::pumpEvents(50);

  const word::model::LineBox line =
      document().layoutFor(document().footer(1)).linesOfPage(1).front();
  const int bracket = int(footerText.indexOf(u'（'));
  ASSERT_GT(line.units.size(), size_t(bracket + 2));
  // The line stands its footer distance above the page's foot.
  const double top =
      document().pageSetup.pageHeight - document().pageSetup.footerDistance - line.height;
  const double bracketX = line.units[size_t(bracket)].x;
  const double nextX = line.units[size_t(bracket) + 1].x;
  const QPoint centre = showOnScreen({1, QPointF(nextX, top + line.height / 2)});
  // From the bracket's room to the middle of 共 on the screen, the window scrolled so, and the
  // line's top and foot.
  DocumentView& view = *window_->view();
  const int from = view.globalPixelOf({1, QPointF(bracketX, top)}).x();
  const int to = view.globalPixelOf({1, QPointF(nextX + 4.5, top)}).x();
  const int above = view.globalPixelOf({1, QPointF(nextX, top)}).y();
  const int below = view.globalPixelOf({1, QPointF(nextX, top + line.height)}).y();
  const QImage screen = window_->screen()->grabWindow(0).toImage();
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    screen.copy(QRect(centre - QPoint(120, 30), QSize(240, 60)))
        .save(QDir(look).filePath(u"footer.png"_s));
  // Across: the bracket's ink, then at least one blank column, then 共's ink.
  QString seen;  // one letter a run of columns: i inked, b blank
  for (int x = from; x <= to; ++x) {
    bool blank = true;
    for (int y = above; y <= below; ++y) blank = blank && qGray(screen.pixel(x, y)) >= 160;
    const QChar kind = blank ? u'b' : u'i';
    if (!seen.endsWith(kind)) seen += kind;
  }
  EXPECT_TRUE(seen.contains(u"ibi"_s)) << seen.toStdString();
}

}  // namespace
}  // namespace wordhost
