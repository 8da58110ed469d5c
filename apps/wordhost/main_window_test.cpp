#include "apps/wordhost/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "platform/office/command_bars.h"
#include "platform/word/api/application_events.h"
#include "platform/word/api/revision_api.h"
#include "platform/word/base/constants.h"
#include "platform/word/files/document_files.h"
#include "platform/word/files/docx_unkept.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/revision_paper_test_files.h"
#include "platform/word/testing/test_document.h"
#include "platform/word/testing/word_paper_files.h"
#include "platform/word/text/table_model.h"

namespace wordhost {
namespace {

using word::model::HostFixture;
using word::model::PagePoint;
using word::model::SampleDocument;

class MainWindowTest : public testing::Test {
 protected:
  MainWindowTest() : window(f.model) {
    f.model->visible = true;
    window.resize(800, 600);
    window.syncFromModel();
  }

  word::model::Document& doc() const { return *f.model->activeDocument(); }
  void key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(window.view(), &event);
  }
  void click(QPoint global, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local = viewport->mapFromGlobal(QPointF(global));
    QMouseEvent event(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, mods);
    QApplication::sendEvent(viewport, &event);
  }
  QPoint screenOf(int pos) {
    const auto at = doc().layoutFor(doc().mainStory()).place(pos);
    return window.view()->globalPixelOf({at.page, QPointF(at.x + 0.5, at.y + 6)});
  }

  // Shows the window with the model as it is, the document view focused as a typing user's is.
  [[nodiscard]] bool showFocused() {
    window.syncFromModel();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.activateWindow();
    window.view()->setFocus();
    return QTest::qWaitFor([&] { return window.view()->hasFocus(); }, 5000);
  }

  // The pixels the window keeps: with screen updating off, a whole repaint shows them.
  QImage keptPixels() {
    f.app.setScreenUpdating(false);
    window.syncFromModel();
    const QImage image = window.view()->viewport()->grab().toImage();
    f.app.setScreenUpdating(true);
    window.syncFromModel();
    return image;
  }
  // A drawing of `type` named `name`, 60 by 40 points.
  word::Shape addNamed(int type, double left, double top, const char* name) {
    const word::Shape shape = f.doc.shapes().addShape(type, left, top, 60, 40);
    shape.setName(QString::fromUtf8(name));
    return shape;
  }

  // Page Down, the wheel and Ctrl+End reach the last page of `view`, Page Up and Ctrl+Home the
  // first.
  static void scrollsToTheLastPage(DocumentView& view);
  // Keys typed in a page of text in `columns` columns with a line between them repaint what they
  // changed, and the window then shows what it shows repainted whole.
  void keysRepaintWhatTheyChanged(int columns);

  HostFixture f;
  MainWindow window;
};

TEST_F(MainWindowTest, FollowsTheApplicationsCaptionVisibilityAndState) {
  f.app.setCaption(QStringLiteral("化学作业"));
  f.app.setWindowState(word::wdWindowStateMaximize);
  window.syncFromModel();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("文档1 - 化学作业"));
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.isMaximized());
  f.app.setWindowState(word::wdWindowStateMinimize);
  window.syncFromModel();
  EXPECT_TRUE(window.isMinimized());
  f.app.setVisible(false);
  window.syncFromModel();
  EXPECT_FALSE(window.isVisible());
}

// A caller's window state shows before its call returns, also the state the window had before
// the user changed it: minimized by the user, the window comes back when the caller maximizes it.
TEST_F(MainWindowTest, ACallerRestoresAWindowTheUserMinimized) {
  f.app.setWindowState(word::wdWindowStateMaximize);
  window.modelMayHaveChanged();
  EXPECT_TRUE(window.isMaximized());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    window.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(f.model->windowState, word::wdWindowStateMinimize);
    f.app.setWindowState(word::wdWindowStateMaximize);
    window.modelMayHaveChanged();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
  }
}

// The title names the active document; the Window menu lists the open
// ones and shows the one picked; a new document shows at once.
TEST_F(MainWindowTest, TheWindowMenuSwitchesDocumentsAndTheTitleFollows) {
  f.app.documents().add();
  window.syncFromModel();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("文档2 - wordhost"));
  EXPECT_EQ(window.view()->renderer()->document(), f.model->activeDocument());

  QMenu* windows = nullptr;
  for (QMenu* m : window.findChildren<QMenu*>()) {
    if (m->title() == QStringLiteral("窗口(&W)")) windows = m;
  }
  ASSERT_TRUE(windows);
  Q_EMIT windows->aboutToShow();
  const QList<QAction*> items = windows->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(items[0]->isChecked());
  EXPECT_EQ(items[1]->text(), QStringLiteral("&2 文档1"));
  items[1]->trigger();
  EXPECT_EQ(f.model->documentName(*f.model->activeDocument()), QStringLiteral("文档1"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("文档1 - wordhost"));
  EXPECT_EQ(window.view()->renderer()->document(), f.model->activeDocument());
}

// The first size fits the screen, whatever its size.
TEST_F(MainWindowTest, TheFirstSizeFitsTheScreen) {
  MainWindow fresh(f.model);
  const QRect room = fresh.screen()->availableGeometry();
  EXPECT_LE(fresh.width(), room.width());
  EXPECT_LE(fresh.height(), room.height());
  EXPECT_GE(fresh.height(), room.height() / 2);
}

// With ScreenUpdating off the screen keeps what it showed, whatever the
// calls change, until it is switched on again.
TEST_F(MainWindowTest, ScreenUpdatingOffPaintsNothingNewUntilItIsOn) {
  f.sel.typeText(QStringLiteral("氢气"));
  window.syncFromModel();
  const QImage before = window.view()->viewport()->grab().toImage();
  f.app.setScreenUpdating(false);
  window.syncFromModel();
  f.sel.typeText(QStringLiteral("和氧气反应生成水"));
  f.doc.shapes().addTextbox(1, 50, 50, 100, 40);
  window.syncFromModel();
  EXPECT_EQ(window.view()->viewport()->grab().toImage(), before);
  f.app.setScreenUpdating(true);
  window.syncFromModel();
  EXPECT_NE(window.view()->viewport()->grab().toImage(), before);
}

// Application.Activate brings the window to the front.
TEST_F(MainWindowTest, ActivateBringsTheWindowToTheFront) {
  QWidget other;
  other.show();
  other.activateWindow();
  QApplication::processEvents();
  ASSERT_NE(QApplication::activeWindow(), &window);
  f.app.activate();
  window.syncFromModel();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

// The caret is as tall as the text at it and stands on its line's
// baseline, also on a line a fraction makes taller.
TEST_F(MainWindowTest, TheCaretStandsOnTheBaseline) {
  f.sel.typeText(QStringLiteral("x"));
  doc().selection().addField(QStringLiteral("EQ \\f(1,2)"));
  f.sel.typeText(QStringLiteral("y"));
  window.syncFromModel();
  const auto caret = window.view()->caretLine();
  ASSERT_TRUE(caret);
  auto& layout = doc().layoutFor(doc().mainStory());
  const auto line = layout.linesOfPage(1).front();
  const auto& f0 = doc().mainStory()->formatAt(0);
  const QPoint baseline = window.view()->viewport()->mapFromGlobal(
      window.view()->globalPixelOf({1, QPointF(0, line.baseline)}));
  const double scale = 96.0 / 72.0 * doc().view().zoom / 100.0;
  EXPECT_NEAR(caret->y2(), baseline.y() + doc().measurer->descent(f0, u'y') * scale, 1.5);
  EXPECT_NEAR(caret->y2() - caret->y1(),
              (doc().measurer->ascent(f0, u'y') + doc().measurer->descent(f0, u'y')) * scale, 1.5);
  // The fraction makes the line taller than the caret, which does not start at its top.
  EXPECT_GT(line.height * scale, (caret->y2() - caret->y1()) * 1.3);
}

// The white page lies on a grey desk at every zoom.
TEST_F(MainWindowTest, ThePageStandsOutFromTheDesk) {
  for (const int zoom : {50, 100, 200}) {
    SCOPED_TRACE(zoom);
    doc().view().zoom = zoom;
    window.syncFromModel();
    const QImage shown = window.view()->viewport()->grab().toImage();
    const QPoint corner =
        window.view()->viewport()->mapFromGlobal(window.view()->globalPixelOf({1, QPointF(0, 0)}));
    EXPECT_LT(qGray(shown.pixel(corner - QPoint(5, 5))), 200);  // the desk
    EXPECT_EQ(qGray(shown.pixel(corner + QPoint(5, 5))), 255);  // the paper
  }
}

// The keys of every word processor: Ctrl+N, Ctrl+O, Ctrl+S, F12 (save as)
// and Ctrl+W; Ctrl+A, Home and End (with Ctrl, with Shift) in the text.
TEST_F(MainWindowTest, TheUsualKeysDoWhatTheySay) {
  window.show();
  window.activateWindow();
  window.view()->setFocus();
  QApplication::processEvents();
  QStringList asked;
  f.model->prompts.openPath = [&] { return asked << QStringLiteral("open"), QString(); };
  f.model->prompts.saveAsPath = [&](const word::model::Document&) {
    return asked << QStringLiteral("save as"), QString();
  };
  QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(f.model->documents().size(), 2u);
  QTest::keyClick(&window, Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(f.model->documents().size(), 1u);
  QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
  QTest::keyClick(&window, Qt::Key_F12);
  f.sel.typeText(QStringLiteral("第一行"));
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);  // no file yet: asks for one
  EXPECT_EQ(asked, (QStringList{QStringLiteral("open"), QStringLiteral("save as"),
                                QStringLiteral("save as")}));

  window.view()->setFocus();
  QTest::keyClick(window.view(), Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(f.sel.start(), 0);
  QTest::keyClick(window.view(), Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("第一行"));
  QTest::keyClick(window.view(), Qt::Key_Home);
  QTest::keyClick(window.view(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("第一行"));
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

// After automation calls the window shows their changes within a frame,
// once however many calls came; reads alone repaint nothing.
TEST_F(MainWindowTest, CallsRepaintAtMostOnceAFrameAndReadsNever) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  PaintCounter counter;
  window.view()->viewport()->installEventFilter(&counter);
  for (int i = 0; i < 100; ++i) {
    (void)f.sel.start();
    (void)f.sel.font().size();
    window.modelMayHaveChanged();
  }
  QTest::qWait(60);
  EXPECT_EQ(counter.paints, 0);

  for (int i = 0; i < 100; ++i) {
    f.sel.typeText(QStringLiteral("氢"));
    window.modelMayHaveChanged();
  }
  // A loaded machine may take longer than a frame to get there.
  EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints >= 1; }, 5000));
  QTest::qWait(60);
  EXPECT_LE(counter.paints, 2);
  // What that frame showed is all there is to show.
  const QImage shown = window.view()->viewport()->grab().toImage();
  window.syncFromModel();
  EXPECT_EQ(window.view()->viewport()->grab().toImage(), shown);
}

// A change after a quiet spell is painted as soon as the calls waiting are
// answered, not at the end of a frame.
TEST_F(MainWindowTest, AChangeAfterAQuietSpellIsPaintedAtOnce) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  PaintCounter counter;
  window.view()->viewport()->installEventFilter(&counter);
  f.sel.typeText(QStringLiteral("氢"));
  window.modelMayHaveChanged();
  for (int pass = 0; pass < 3 && counter.paints == 0; ++pass) QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 1);
}

// Page Down moves the scroll bar on the screen at once; the pages it brings are drawn after it.
TEST_F(MainWindowTest, PageDownShowsTheBarsMoveBeforeThePages) {
  for (int i = 0; i < 120; ++i) f.sel.typeText(QStringLiteral("第%1段\r").arg(i));
  window.syncFromModel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  PaintCounter bar, pages;
  window.view()->verticalScrollBar()->installEventFilter(&bar);
  window.view()->viewport()->installEventFilter(&pages);
  key(Qt::Key_PageDown);
  EXPECT_EQ(bar.paints, 1);
  EXPECT_EQ(pages.paints, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return pages.paints >= 1; }, 5000));
  EXPECT_GT(window.view()->verticalScrollBar()->value(), 0);
}

// Records the part of a widget each paint repaints.
struct PaintRegions : QObject {
  QRegion last;
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      last = static_cast<QPaintEvent*>(event)->region();
      ++paints;
    }
    return false;
  }
};

// Switched off, screen updating keeps the pixels the window painted last rather than painting
// them all again: a page crowded with drawings freezes at the cost of an empty one. What was due
// is painted first, and what the calls before it changed in the same frame, so the screen holds
// the document as it was when the call came.
TEST_F(MainWindowTest, ScreenUpdatingOffKeepsThePaintedPixelsWithoutPaintingThemAgain) {
  for (int k = 0; k < 6; ++k) f.doc.shapes().addShape(1, 20 + 70 * k, 40, 60, 50);
  f.sel.typeText(QStringLiteral("氢气"));
  window.syncFromModel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(50);
  QWidget* viewport = window.view()->viewport();
  f.sel.typeText(QStringLiteral("和氧气"));  // due to be painted when the call comes
  window.syncFromModel();
  f.doc.shapes().addShape(9, 300, 120, 60, 40);  // not shown yet when the call comes
  const QImage asItWas = viewport->grab().toImage();
  PaintRegions paints;
  viewport->installEventFilter(&paints);
  f.app.setScreenUpdating(false);
  window.syncFromModel();
  viewport->removeEventFilter(&paints);
  EXPECT_FALSE((QRegion(viewport->rect()) - paints.last).isEmpty());
  f.sel.typeText(QStringLiteral("反应生成水"));
  f.doc.shapes().addTextbox(1, 50, 120, 100, 40);
  window.syncFromModel();
  EXPECT_EQ(viewport->grab().toImage(), asItWas);
  f.app.setScreenUpdating(true);
  window.syncFromModel();
  EXPECT_NE(viewport->grab().toImage(), asItWas);
}

// A key repaints what it changed: the lines it edited or moved, the selection's old and new
// extent, the caret's old and new place. Whatever the keys, the window then shows what it shows
// repainted whole; a key that changes one line repaints a band, not the window.
TEST_F(MainWindowTest, AKeyRepaintsWhatItChangedAndTheWindowShowsWhatAWholeRepaintShows) {
  keysRepaintWhatTheyChanged(1);
}

// In two columns too, the line between them as tall as their text whatever the keys do to it.
TEST_F(MainWindowTest, AKeyInColumnsRepaintsWhatItChangedAndTheWindowShowsWhatAWholeRepaintShows) {
  keysRepaintWhatTheyChanged(2);
}

void MainWindowTest::keysRepaintWhatTheyChanged(int columns) {
  f.doc.pageSetup().textColumns().setCount(columns);
  f.doc.pageSetup().textColumns().setLineBetween(columns > 1);
  for (int i = 0; i < 14 * columns; ++i) {
    f.sel.typeText(
        QStringLiteral("氢气在氧气中燃烧生成水，放出大量的热。Hydrogen burns in air, 2H"));
    f.sel.font().setSubscript(true);
    f.sel.typeText(QStringLiteral("2"));
    f.sel.font().setSubscript(false);
    f.sel.typeText(QStringLiteral(" + O = H"));
    f.sel.typeParagraph();
  }
  doc().selection().setRange(60, 60);
  ASSERT_TRUE(showFocused());
  QWidget* viewport = window.view()->viewport();
  QTest::qWait(50);
  PaintRegions paints;
  viewport->installEventFilter(&paints);
  QImage screen = viewport->grab().toImage();  // what the window shows, kept as it repaints
  const auto step = [&](const std::function<void()>& keys) {
    const int before = paints.paints;
    keys();
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    if (paints.paints == before) return QRegion();
    const QRegion repainted = paints.last;
    viewport->render(&screen, repainted.boundingRect().topLeft(), repainted);
    return repainted;
  };
  const auto typed = [&](const QString& text) {
    return [this, text] {
      for (const QChar ch : text) key(0, Qt::NoModifier, QString(ch));
    };
  };
  const QRegion first = step(typed(QStringLiteral("水")));
  EXPECT_FALSE(first.isEmpty());
  EXPECT_LT(first.boundingRect().height(), viewport->height() / 2);
  EXPECT_EQ(viewport->grab().toImage(), screen);
  const struct {
    const char* what;
    std::function<void()> keys;
  } cases[] = {
      {"a word that moves the rest of its paragraph", typed(QStringLiteral("电解水"))},
      {"enough to add a line", typed(QString(40, QChar(u'氧')))},
      {"a new paragraph", [&] { key(Qt::Key_Return); }},
      {"backspace joining paragraphs",
       [&] {
         key(Qt::Key_Backspace);
         key(Qt::Key_Backspace);
       }},
      {"a selection growing",
       [&] {
         key(Qt::Key_Right, Qt::ShiftModifier);
         key(Qt::Key_Down, Qt::ShiftModifier);
       }},
      {"the selection shrinking", [&] { key(Qt::Key_Up, Qt::ShiftModifier); }},
      {"typing over the selection", typed(QStringLiteral("H"))},
      {"the caret moving",
       [&] {
         key(Qt::Key_Down);
         key(Qt::Key_End);
       }},
      {"delete", [&] { key(Qt::Key_Delete); }},
      {"lines deleted, leaving paper blank below the text",
       [&] {
         for (int i = 0; i < 5; ++i) key(Qt::Key_Down, Qt::ShiftModifier);
         key(Qt::Key_Delete);
       }},
      {"a subscript typed",
       [&] {
         f.sel.font().setSubscript(true);
         key(0, Qt::NoModifier, QStringLiteral("2"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    step(c.keys);
    EXPECT_EQ(viewport->grab().toImage(), screen);
  }
}

// A change made through automation repaints the drawings it changed, where they were and where
// they are, and the lines it changed; the window then shows what it shows repainted whole. A
// drawing moved repaints round it, not the window.
TEST_F(MainWindowTest, ACallRepaintsWhatItChangedAndTheWindowShowsWhatAWholeRepaintShows) {
  for (int i = 0; i < 12; ++i) {
    f.sel.typeText(QStringLiteral("第%1题 如图所示的装置：氢气在氧气中燃烧生成水。").arg(i + 1));
    f.sel.typeParagraph();
  }
  doc().selection().setRange(80, 80);
  const word::Shapes shapes = f.doc.shapes();
  const word::Shape box = shapes.addTextbox(1, 40, 10, 90, 30);
  box.textFrame().textRange().setText(QStringLiteral("CH3"));
  const word::Shape arrow = shapes.addLine(160, 20, 400, 20);
  arrow.line().setEndArrowheadStyle(2);
  window.syncFromModel();
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QWidget* viewport = window.view()->viewport();
  QTest::qWait(50);
  PaintRegions paints;
  viewport->installEventFilter(&paints);
  QImage screen = viewport->grab().toImage();  // what the window shows, kept as it repaints
  const auto step = [&](const std::function<void()>& calls) {
    const int before = paints.paints;
    calls();
    window.syncFromModel();
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    if (paints.paints == before) return QRegion();
    const QRegion repainted = paints.last;
    viewport->render(&screen, repainted.boundingRect().topLeft(), repainted);
    return repainted;
  };
  const QRegion moved = step([&] { box.incrementLeft(30); });
  EXPECT_FALSE(moved.isEmpty());
  EXPECT_LT(moved.boundingRect().height(), viewport->height() / 2);
  EXPECT_EQ(viewport->grab().toImage(), screen);
  const struct {
    const char* what;
    std::function<void()> calls;
  } cases[] = {
      {"a shape added", [&] { shapes.addShape(1, 300, 60, 40, 40).setName(QStringLiteral("块")); }},
      {"a shape moved down", [&] { shapes.item(QStringLiteral("块")).incrementTop(50); }},
      {"its fill", [&] { shapes.item(QStringLiteral("块")).fill().foreColor().setRgb(0x3366CC); }},
      {"its line", [&] { shapes.item(QStringLiteral("块")).line().setWeight(4); }},
      {"a text box's text", [&] { box.textFrame().textRange().setText(QStringLiteral("CH2OH")); }},
      {"an arrowhead", [&] { arrow.line().setEndArrowheadStyle(1); }},
      {"a shape turned", [&] { box.incrementRotation(30); }},
      {"shapes grouped",
       [&] {
         shapes.range({box.name(), arrow.name()}).group().setName(QStringLiteral("组"));
       }},
      {"a grouped text box's text",
       [&] {
         shapes.item(QStringLiteral("组"))
             .groupItems()
             .item(box.name())
             .textFrame()
             .textRange()
             .setText(QStringLiteral("C2H5"));
       }},
      {"a group moved", [&] { shapes.item(QStringLiteral("组")).incrementLeft(-20); }},
      {"a group turned", [&] { shapes.item(QStringLiteral("组")).incrementRotation(90); }},
      {"a group mirrored", [&] { shapes.item(QStringLiteral("组")).flip(0); }},
      {"a group ungrouped", [&] { shapes.item(QStringLiteral("组")).ungroup(); }},
      {"a shape hidden", [&] { shapes.item(QStringLiteral("块")).setVisible(false); }},
      {"a shape deleted", [&] { shapes.item(QStringLiteral("块")).remove(); }},
      {"text above the drawings, which moves them",
       [&] {
         doc().selection().setRange(0, 0);
         f.sel.typeParagraph();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    step(c.calls);
    EXPECT_EQ(viewport->grab().toImage(), screen);
  }
}

// A drawing that comes in on top of all its painting may cover is painted over the pixels the
// window keeps, and the caret over it; one that comes in behind the text, under another drawing
// or past its page's foot has all that lies there repainted with it. Either way, the pixels the
// window keeps are those a whole repaint shows.
TEST_F(MainWindowTest, ADrawingThatComesInOnTopIsPaintedOverThePixelsTheWindowKeeps) {
  for (int i = 0; i < 60; ++i) {
    f.sel.typeText(QStringLiteral("第%1题 氢气在氧气中燃烧生成水，火焰呈淡蓝色。").arg(i + 1));
    f.sel.typeParagraph();
  }
  doc().selection().setRange(0, 0);  // new drawings hang at the first paragraph
  doc().view().zoom = 30;            // the whole first page and the head of the second in view
  const word::Shapes shapes = f.doc.shapes();
  shapes.addShape(1, 100, 40, 120, 80).fill().foreColor().setRgb(0x3366CC);
  ASSERT_TRUE(showFocused());
  QTest::qWait(50);
  QWidget* viewport = window.view()->viewport();
  PaintRegions paints;
  viewport->installEventFilter(&paints);
  // Each case's steps are shown one after another before the window paints again.
  const struct {
    const char* what;
    std::vector<std::function<void()>> steps;
  } cases[] = {
      {"in front of the text and of another drawing",
       {[&] { shapes.addShape(9, 160, 70, 100, 60).fill().foreColor().setRgb(0xCC3300); }}},
      {"behind the text", {[&] { shapes.addShape(1, 20, 100, 300, 40).zOrder(5); }}},
      {"under another drawing", {[&] { shapes.addShape(1, 180, 20, 60, 60).zOrder(1); }}},
      {"one coloured, moved, and another over it",
       {[&] { addNamed(1, 260, 150, "甲"); },
        [&] { shapes.item("甲").fill().foreColor().setRgb(0x33AA33); },
        [&] { shapes.item("甲").incrementLeft(-40); }, [&] { addNamed(9, 240, 170, "乙"); }}},
      {"two grouped",
       {[&] { addNamed(1, 60, 300, "丙"); }, [&] { addNamed(9, 90, 320, "丁"); },
        [&] {
          shapes.range({QStringLiteral("丙"), QStringLiteral("丁")}).group();
        }}},
      {"one, then one shown moved",
       {[&] { addNamed(1, 300, 400, "戊"); }, [&] { shapes.item("甲").incrementTop(60); }}},
      {"one, then one shown deleted",
       {[&] { addNamed(1, 400, 100, "庚"); }, [&] { shapes.item("甲").remove(); }}},
      {"one, then it behind the text",
       {[&] { addNamed(9, 100, 500, "己"); }, [&] { shapes.item("己").zOrder(5); }}},
      {"over the caret", {[&] { shapes.addShape(1, -10, -5, 40, 30); }}},
      {"past the page's foot", {[&] { shapes.addShape(9, 200, 700, 100, 150); }}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = paints.paints;
    for (const auto& step : c.steps) {
      step();
      window.syncFromModel();
    }
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
    ASSERT_GT(paints.paints, before);
    EXPECT_LT(paints.last.boundingRect().height(), viewport->height() / 2);
    const QImage whole = viewport->grab().toImage();
    EXPECT_EQ(keptPixels(), whole);
    viewport->repaint();  // each case from pixels as they should be
  }
}

// Drawings grouped paint just as they did apart, and a group taken apart as it did whole: the
// window paints nothing again for them, screen updating on or off meanwhile. Grouped round a
// drawing stacked between them, or changed as well, they paint otherwise, and what lies there
// is repainted. Either way, the pixels the window keeps are those a whole repaint shows.
TEST_F(MainWindowTest, DrawingsGroupedAsTheyShowAreNotPaintedAgain) {
  for (int i = 0; i < 40; ++i) {
    f.sel.typeText(QStringLiteral("第%1题 铁在氧气中燃烧，火星四射，生成黑色固体。").arg(i + 1));
    f.sel.typeParagraph();
  }
  doc().selection().setRange(0, 0);
  doc().view().zoom = 30;
  const word::Shapes shapes = f.doc.shapes();
  const auto group = [&](const char* a, const char* b, const char* name) {
    shapes.range({QString::fromUtf8(a), QString::fromUtf8(b)})
        .group()
        .setName(QString::fromUtf8(name));
  };
  ASSERT_TRUE(showFocused());
  QWidget* viewport = window.view()->viewport();
  PaintRegions paints;
  viewport->installEventFilter(&paints);
  const auto settle = [&] {
    window.syncFromModel();
    for (int pass = 0; pass < 3; ++pass) QCoreApplication::processEvents();
  };
  const struct {
    const char* what;
    std::function<void()> shown;   // painted before the change
    std::function<void()> change;  // shown step by step before the window paints again
    bool repainted;
  } cases[] = {
      {"two grouped",
       [&] {
         addNamed(1, 60, 100, "甲").fill().foreColor().setRgb(0x3366CC);
         addNamed(9, 90, 120, "乙");
       },
       [&] { group("甲", "乙", "甲乙"); }, false},
      {"grouped with screen updating off",
       [&] {
         addNamed(1, 260, 100, "丙");
         addNamed(9, 290, 120, "丁").fill().foreColor().setRgb(0xCC3300);
       },
       [&] {
         f.app.setScreenUpdating(false);
         window.syncFromModel();
         group("丙", "丁", "丙丁");
         window.syncFromModel();
         f.app.setScreenUpdating(true);
       },
       false},
      {"a group taken apart", [] {}, [&] { shapes.item("甲乙").ungroup(); }, false},
      {"grouped, one of them coloured first",
       [&] {
         addNamed(1, 260, 250, "辛");
         addNamed(9, 290, 270, "壬");
       },
       [&] {
         shapes.item("辛").fill().foreColor().setRgb(0x33AA33);
         group("辛", "壬", "辛壬");
       },
       true},
      {"grouped round one stacked between them",
       [&] {
         addNamed(1, 60, 400, "戊").fill().foreColor().setRgb(0x33AA33);
         addNamed(1, 80, 410, "己").fill().foreColor().setRgb(0xCC3300);
         addNamed(1, 100, 420, "庚").fill().foreColor().setRgb(0x3366CC);
       },
       [&] { group("戊", "庚", "戊庚"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.shown();
    settle();
    viewport->repaint();
    const int before = paints.paints;
    c.change();
    settle();
    EXPECT_EQ(paints.paints > before, c.repainted);
    EXPECT_EQ(keptPixels(), viewport->grab().toImage());
  }
}

TEST_F(MainWindowTest, TypingAndSelectingReachTheModelsSelection) {
  for (const QString& ch : {QStringLiteral("氢"), QStringLiteral("气"), QStringLiteral("H")}) {
    key(0, Qt::NoModifier, ch);
  }
  EXPECT_EQ(f.sel.range().text(), QString());
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢气H\r"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("气H"));
  key(0, Qt::NoModifier, QStringLiteral("水"));
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢水\r"));

  // A click puts the insertion point where the character is drawn; a shift
  // click extends the selection to there.
  click(screenOf(1));
  EXPECT_EQ(doc().selection().start(), 1);
  EXPECT_TRUE(doc().selection().collapsed());
  click(screenOf(2), Qt::ShiftModifier);
  EXPECT_EQ(f.sel.text(), QStringLiteral("水"));
}

// Enter at the end of a heading of a paper Word's template wrote starts a paragraph of the style
// the heading's names to follow it, and what is typed there is body text.
TEST_F(MainWindowTest, EnterAfterAHeadingStartsTheStyleThatFollowsIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("heading.docx"));
  word::word_paper::writePaper(
      path,
      {word::word_paper::styledParagraph(QStringLiteral("Heading1"), QStringLiteral("Title")) +
           word::word_paper::styledParagraph({}, QStringLiteral("Body")),
       14,
       {}});
  const word::Document paper = f.app.documents().open(path);
  window.syncFromModel();
  key(Qt::Key_End);
  key(Qt::Key_Return);
  key(0, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(paper.content().text(), QStringLiteral("Title\rx\rBody\r"));
  const word::Range typed = paper.content().paragraphs(2).range();
  EXPECT_EQ(typed.get(QStringLiteral("Style")).toString(), QStringLiteral("Normal"));
  EXPECT_FALSE(typed.font().bold());
  EXPECT_EQ(paper.content().paragraphs(1).range().get(QStringLiteral("Style")).toString(),
            QStringLiteral("Heading 1"));
}

// The edit menu's keys reach the clipboard as the user presses them: cut
// and paste move text with its format, and copy leaves its text for other
// programs; a paste with nothing on the clipboard changes nothing.
TEST_F(MainWindowTest, ClipboardKeysCutCopyAndPaste) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  f.sel.typeText(QStringLiteral("氢"));
  f.sel.font().setSubscript(true);
  f.sel.typeText(QStringLiteral("2"));
  f.sel.moveLeft(word::wdCharacter, 2, word::wdExtend);
  const auto press = [this](Qt::Key key) {
    QTest::keyClick(window.view(), key, Qt::ControlModifier);
  };
  press(Qt::Key_X);
  EXPECT_EQ(f.dumped(), QString());
  press(Qt::Key_V);
  press(Qt::Key_V);
  EXPECT_EQ(f.dumped(), QStringLiteral("\"氢\" {sub}\"2\" \"氢\" {sub}\"2\""));
  f.sel.moveLeft(word::wdCharacter, 1, word::wdExtend);
  press(Qt::Key_C);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2"));

  QGuiApplication::clipboard()->clear();
  press(Qt::Key_V);
  EXPECT_EQ(f.dumped(), QStringLiteral("\"氢\" {sub}\"2\" \"氢\" {sub}\"2\""));
}

// Keys typed one after another are one step, as typing is: one Ctrl+Z takes the typed line back
// whole, one Ctrl+Y brings it back whole. A key that types nothing (Backspace) is a step of its
// own, and typing after an undone or redone step starts one; with nothing left to take back,
// Ctrl+Z changes nothing.
TEST_F(MainWindowTest, CtrlZTakesBackATypedLineWholeAndCtrlYBringsItBack) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto press = [this](Qt::Key k) { QTest::keyClick(window.view(), k, Qt::ControlModifier); };
  for (const QString& ch : {QStringLiteral("氢"), QStringLiteral("的"), QStringLiteral("化"),
                            QStringLiteral("学"), QStringLiteral("式"), QStringLiteral("H")}) {
    key(0, Qt::NoModifier, ch);
  }
  QInputMethodEvent commit;  // a word an input method gives at once
  commit.setCommitString(QStringLiteral("氢气"));
  QApplication::sendEvent(window.view(), &commit);
  key(0, Qt::NoModifier, QStringLiteral("2"));
  const QString line = QStringLiteral("氢的化学式H氢气2\r");
  EXPECT_EQ(f.doc.content().text(), line);
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("\r"));
  press(Qt::Key_Y);
  EXPECT_EQ(f.doc.content().text(), line);
  // The caret stands after what was done again, so typing goes on from there.
  key(0, Qt::NoModifier, QStringLiteral("。"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  key(Qt::Key_Backspace);
  EXPECT_EQ(f.doc.content().text(), line);
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氢的化学式H氢气2。\r"));
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), line);
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("\r"));
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("\r"));

  // A paste from the menu is one step too, however many characters it puts in.
  f.sel.typeText(QStringLiteral("氧气"));
  f.sel.homeKey(word::wdLine, word::wdExtend);
  press(Qt::Key_C);
  f.sel.endKey(word::wdLine);
  press(Qt::Key_V);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氧气氧气\r"));
  press(Qt::Key_Z);
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("氧气\r"));
}

TEST_F(MainWindowTest, MapsScreenPixelsToPagePointsAtTheZoom) {
  const SampleDocument sample;
  MainWindow other(sample.model);
  sample.model->visible = true;
  other.resize(900, 700);
  other.syncFromModel();
  auto& d = *sample.model->activeDocument();
  d.view().zoom = 150;
  other.view()->refresh();
  const PagePoint at{1, QPointF(120, 200)};
  const auto back = other.view()->pagePointAt(other.view()->globalPixelOf(at));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->page, 1);
  EXPECT_NEAR(back->point.x(), 120, 1);
  EXPECT_NEAR(back->point.y(), 200, 1);
  const auto box = d.shapes.find(sample.group);
  const QRect r = other.view()->screenRect(*box);
  EXPECT_NEAR(r.width(), box->width * 1.5 * 96 / 72, 2);
  EXPECT_NEAR(r.height(), box->height * 1.5 * 96 / 72, 2);
  // Outside every page there is no page point.
  EXPECT_FALSE(other.view()->pagePointAt(other.view()->viewport()->mapToGlobal(QPoint(2, 2))));
}

// A landscape section before a portrait one: each page is drawn at its own size, one under the
// other, and a pixel finds the point of the page it lies on, for clicks as for the caret.
TEST_F(MainWindowTest, PagesOfEachSizeStandOneUnderAnother) {
  f.sel.typeText(QStringLiteral("横向的一页。\r竖向的一页。"));
  word::model::InlineObject end;
  end.type = word::model::kInlineKept;
  end.kept = word::model::KeptXml{QStringLiteral("w"), QStringLiteral("sectPr"), {}, {}, {}};
  end.keptPlace = word::model::KeptPlace::Section;
  word::model::SectionSetup landscape;
  landscape.pageWidth = 841.9;
  landscape.pageHeight = 595.3;
  end.section = landscape;
  word::model::Story& story = *doc().mainStory();
  const int mark = story.markPosition(0);
  story.insertCells(mark, {{word::model::kInlineObject, story.formatIdAt(mark - 1),
                            std::uint32_t(doc().addInlineObject(end))}});
  window.resize(1300, 900);
  window.view()->refresh();
  ASSERT_EQ(doc().layoutFor(doc().mainStory()).pageCount(), 2);

  DocumentView& view = *window.view();
  for (const PagePoint& at : {PagePoint{1, QPointF(800, 590)}, PagePoint{2, QPointF(100, 800)}}) {
    const auto back = view.pagePointAt(view.globalPixelOf(at));
    ASSERT_TRUE(back) << at.page;
    EXPECT_EQ(back->page, at.page);
    EXPECT_NEAR(back->point.x(), at.point.x(), 1);
    EXPECT_NEAR(back->point.y(), at.point.y(), 1);
  }
  // Past the narrower page's right edge lies no page.
  EXPECT_FALSE(view.pagePointAt(view.globalPixelOf({2, QPointF(600, 100)})));
  // The second page starts below the first, as tall as a landscape page.
  const double scale = 96.0 / 72;
  const QPoint first = view.globalPixelOf({1, QPointF(0, 0)});
  const QPoint second = view.globalPixelOf({2, QPointF(0, 0)});
  EXPECT_GT(second.y() - first.y(), 595.3 * scale);
  EXPECT_LT(second.y() - first.y(), 595.3 * scale + 30);
  // The scroll bar reaches the foot of the portrait page.
  QScrollBar* bar = view.verticalScrollBar();
  EXPECT_GE(bar->maximum() + view.viewport()->height(), int((595.3 + 841.9) * scale));

  // A click on the portrait page's text puts the caret there.
  const int at = story.paragraphStartByIndex(1) + 2;
  click(screenOf(at));
  EXPECT_EQ(f.model->activeDocument()->selection().start(), at);
}

TEST_F(MainWindowTest, ScrollsAPositionIntoView) {
  for (int i = 0; i < 120; ++i) f.sel.typeText(QStringLiteral("第%1段\r").arg(i));
  window.view()->refresh();
  QScrollBar* bar = window.view()->verticalScrollBar();
  bar->setValue(0);
  const int last = doc().mainStory()->length() - 1;
  window.view()->scrollIntoView(last);
  EXPECT_GT(bar->value(), 0);
  const QPoint shown = window.view()->viewport()->mapFromGlobal(screenOf(last));
  EXPECT_TRUE(window.view()->viewport()->rect().contains(shown));

  bar->setValue(0);
  window.view()->smallScroll(3, 0, 0, 0);
  EXPECT_EQ(bar->value(), 3 * bar->singleStep());
  window.view()->smallScroll(0, 1, 0, 0);
  EXPECT_EQ(bar->value(), 2 * bar->singleStep());
}

// After a drop maximized the window, the pages still scroll to the last one: Page Down, the
// wheel, Ctrl+End and back with Ctrl+Home and Page Up; also while the dropping program still
// keeps screen updating off, where the user sees the pages as they are.
TEST_F(MainWindowTest, AMaximizedWindowAfterADropScrollsToTheLastPage) {
  for (const bool leftOff : {false, true}) {
    SCOPED_TRACE(leftOff);
    HostFixture g;
    g.model->visible = true;
    MainWindow shown(g.model);
    shown.resize(800, 600);
    for (int i = 0; i < 120; ++i) g.sel.typeText(QStringLiteral("第%1段\r").arg(i));
    g.sel.homeKey(word::wdStory);
    shown.syncFromModel();
    // The drop: screen updating off, a drawing, the window maximized.
    g.app.setScreenUpdating(false);
    shown.syncFromModel();
    g.doc.shapes().addShape(1, 50, 50, 100, 60);
    g.app.setWindowState(word::wdWindowStateMaximize);
    shown.syncFromModel();
    if (!leftOff) {
      g.app.setScreenUpdating(true);
      shown.syncFromModel();
    }
    ASSERT_TRUE(shown.isMaximized());
    scrollsToTheLastPage(*shown.view());
  }
}

void MainWindowTest::scrollsToTheLastPage(DocumentView& view) {
  const auto key = [&](int code, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, code, mods);
    QApplication::sendEvent(&view, &event);
  };
  {
    QScrollBar* bar = view.verticalScrollBar();
    const int pages = view.renderer()->pageCount();
    ASSERT_GE(pages, 3);
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_TRUE(bar->isVisible());
    const auto lastPageShown = [&] {
      const QRect shown = view.viewport()->rect();
      const auto at = view.pagePointAt(
          view.viewport()->mapToGlobal(QPoint(shown.center().x(), shown.bottom() - 20)));
      return at && at->page == pages;
    };
    bar->setValue(0);
    const QImage top = view.viewport()->grab().toImage();
    for (int i = 0; i < 10 * pages && bar->value() < bar->maximum(); ++i) key(Qt::Key_PageDown);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(lastPageShown());
    EXPECT_NE(view.viewport()->grab().toImage(), top);  // what is shown moved too
    for (int i = 0; i < 10 * pages && bar->value() > 0; ++i) key(Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 0);

    for (int i = 0; i < 100 * pages && bar->value() < bar->maximum(); ++i) {
      const QPointF at = view.viewport()->rect().center();
      QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view.viewport(), &wheel);
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(lastPageShown());

    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(lastPageShown());
  }
}

// What calls changed out of sight comes into view at the next showing, as a drawing inserted
// at the caret far down the document; with screen updating off it waits for it to come on.
TEST_F(MainWindowTest, CallsBringTheSelectionIntoViewAtTheNextShowing) {
  for (int i = 0; i < 120; ++i) f.sel.typeText(QStringLiteral("第%1段\r").arg(i));
  window.syncFromModel();
  DocumentView& view = *window.view();
  QScrollBar* bar = view.verticalScrollBar();
  const auto inView = [&](const word::Shape& shape) {
    const auto model = doc().shapes.find(shape.name());
    return view.viewport()->rect().contains(
        view.viewport()->mapFromGlobal(view.screenRect(*model).center()));
  };
  for (const bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    bar->setValue(0);  // the user looks at the top
    if (frozen) {
      f.app.setScreenUpdating(false);
      window.syncFromModel();
    }
    f.sel.endKey(word::wdStory);
    const word::Shape drawing = f.doc.shapes().addShape(1, 50, 0, 100, 60);
    window.syncFromModel();
    if (frozen) {
      EXPECT_EQ(bar->value(), 0);
      f.app.setScreenUpdating(true);
      window.syncFromModel();
    }
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(inView(drawing));
    // A call that changes nothing leaves the view where the user put it.
    bar->setValue(0);
    f.sel.text();
    window.syncFromModel();
    EXPECT_EQ(bar->value(), 0);
  }
}

TEST_F(MainWindowTest, QuittingAsksAboutUnsavedDocumentsAndCancelKeepsThem) {
  f.sel.typeText(QStringLiteral("未保存"));
  int asked = 0;
  f.model->prompts.saveChanges = [&](const word::model::Document&) {
    ++asked;
    return 1;  // cancel
  };
  EXPECT_FALSE(window.close());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(f.model->documents().size(), 1u);
  EXPECT_TRUE(f.model->alive());

  f.model->prompts.saveChanges = [](const word::model::Document&) {
    return word::wdDoNotSaveChanges;
  };
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(f.model->documents().empty());
  EXPECT_FALSE(f.model->alive());
}

TEST_F(MainWindowTest, SaveAsAndOpenGoThroughThePrompts) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("作业.docx"));
  f.sel.typeText(QStringLiteral("内容"));
  f.model->prompts.saveAsPath = [&](const word::model::Document&) { return path; };
  window.saveDocument();  // a document without a file asks where to save it
  EXPECT_TRUE(QFileInfo::exists(path));
  EXPECT_TRUE(doc().saved());
  window.closeDocument();
  EXPECT_TRUE(f.model->documents().empty());
  EXPECT_EQ(window.view()->renderer(), nullptr);
  EXPECT_EQ(window.windowTitle(), f.model->caption);

  f.model->prompts.openPath = [&] { return path; };
  window.openDocument();
  ASSERT_EQ(f.model->documents().size(), 1u);
  EXPECT_EQ(f.model->documentName(doc()), QStringLiteral("作业.docx"));
  EXPECT_EQ(window.view()->renderer()->document(), f.model->activeDocument());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("作业.docx - wordhost"));
}

// A file with what cannot be kept says so beside the window as it opens, without holding up
// whoever opened it; the document is there at once. It names only what saving will lose: a
// footnote, a table inside a table's cell and a formula are kept, a table deeper than the
// model holds is not.
TEST_F(MainWindowTest, OpeningAFileNamesOnlyWhatSavingLoses) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("试卷.docx"));
  QByteArray deepTable = "<w:p/>";
  for (int depth = 0; depth <= word::model::kMaxTableDepth; ++depth)
    deepTable = "<w:tbl><w:tr><w:tc>" + deepTable + "</w:tc></w:tr></w:tbl><w:p/>";
  word::ooxml::Package package;
  package.add(
      QStringLiteral("word/document.xml"),
      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")"
      R"( xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math">)"
      R"(<w:body><w:p><w:r><w:t>1.题</w:t></w:r><w:r><w:footnoteReference w:id="1"/>)"
      R"(</w:r></w:p><w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>)"
      R"(<w:p/></w:tc></w:tr></w:tbl><w:p><m:oMath><m:r><m:t>x</m:t></m:r></m:oMath></w:p>)" +
          deepTable + R"(</w:body></w:document>)");
  package.write(path);
  window.installDialogPrompts();
  f.model->prompts.openPath = [&] { return path; };
  window.openDocument();
  EXPECT_EQ(f.model->documentName(doc()), QStringLiteral("试卷.docx"));
  const auto notices = window.findChildren<QMessageBox*>(QStringLiteral("unkeptNotice"));
  ASSERT_EQ(notices.size(), 1);
  EXPECT_TRUE(notices[0]->isVisible());
  EXPECT_EQ(notices[0]->text(), word::docx::unkeptMessage(QStringLiteral("试卷.docx"),
                                                          {QStringLiteral("表格中的表格")}));
  notices[0]->button(QMessageBox::Ok)->click();
}

// Tab types a tab, set at the next default stop; in a table Tab and Shift+Tab select the next
// and the previous cell's text, and stop at the table's first and last cells.
TEST_F(MainWindowTest, TabTypesATabAndMovesBetweenCells) {
  key(0, Qt::NoModifier, QStringLiteral("A"));
  key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
  key(0, Qt::NoModifier, QStringLiteral("B"));
  key(Qt::Key_Backtab, Qt::ShiftModifier);  // outside a table: nothing
  EXPECT_EQ(f.doc.content().text(), QStringLiteral("A\tB\r"));
  word::model::Layout& layout = doc().layoutFor(doc().mainStory());
  EXPECT_NEAR(layout.place(2).x - layout.place(0).x, doc().defaultTabStop, 0.01);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("表格.docx"));
  QString rows;
  for (const QString& row : {QStringLiteral("甲乙"), QStringLiteral("丙丁")}) {
    rows += QStringLiteral("<w:tr>");
    for (const QChar cell : row)
      rows += QStringLiteral("<w:tc><w:p><w:r><w:t>%1</w:t></w:r></w:p></w:tc>").arg(cell);
    rows += QStringLiteral("</w:tr>");
  }
  word::ooxml::Package package;
  package.add(
      QStringLiteral("word/document.xml"),
      (R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
       R"(<w:body><w:tbl><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>)" +
       rows + R"(</w:tbl><w:p/></w:body></w:document>)")
          .toUtf8());
  package.write(path);
  f.app.documents().open(path);
  window.syncFromModel();
  const int paragraphs = doc().mainStory()->paragraphCount();
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    QString selected;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("乙")},
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("丙")},
      {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("乙")},
      {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("甲")},
      {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("甲")},  // the first cell
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("乙")},
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("丙")},
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("丁")},
      {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("丁")},  // the last cell: no row is added
  };
  for (const auto& step : steps) {
    key(step.key, step.mods);
    EXPECT_EQ(doc().selection().text(), step.selected) << step.selected.toStdString();
  }
  EXPECT_EQ(doc().mainStory()->paragraphCount(), paragraphs);
  EXPECT_FALSE(doc().mainStory()->text(0, doc().mainStory()->length()).contains(u'\t'));
}

// A tool program's windows stay on top of everything: the question about a changed document
// that a quit asks stands above them, and its Cancel keeps the word processor with the document.
TEST_F(MainWindowTest, TheSaveQuestionStaysOnTopAndCancelKeepsTheDocument) {
  f.sel.typeText(QStringLiteral("未保存"));
  window.installDialogPrompts();
  bool onTop = false;
  QTimer::singleShot(0, [&] {
    auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr);
    onTop = question->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    question->button(QMessageBox::Cancel)->click();
  });
  EXPECT_THROW(f.app.quit(), word::AutomationError);
  EXPECT_TRUE(onTop);
  EXPECT_TRUE(f.model->alive());
  ASSERT_EQ(f.model->documents().size(), 1u);
  EXPECT_FALSE(doc().saved());
}

TEST_F(MainWindowTest, TheOpenDialogAnswersDialogsFileOpen) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("练习.docx"));
  f.sel.typeText(QStringLiteral("练习"));
  word::model::saveDocumentAs(*f.model, f.model->activeDocument(), path);
  word::model::closeDocument(*f.model, f.model->activeDocument(), word::wdDoNotSaveChanges);
  window.installDialogPrompts();

  // The user picks the file in the window's open dialog.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  EXPECT_EQ(f.app.dialogs(word::wdDialogFileOpen).show(), -1);
  ASSERT_EQ(f.model->documents().size(), 1u);
  EXPECT_EQ(f.model->documentName(doc()), QStringLiteral("练习.docx"));

  // Cancelled, it opens nothing.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(f.app.dialogs(word::wdDialogFileOpen).show(), 0);
  EXPECT_EQ(f.model->documents().size(), 1u);
}

// What the user does in the window raises the application's events as a program's calls do.
TEST_F(MainWindowTest, TheWindowsCommandsRaiseTheApplicationEvents) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("作业.docx"));
  word::model::saveDocumentAs(*f.model, f.model->activeDocument(), path);
  QStringList heard;
  word::ApplicationEvents events;
  events.documentOpen = [&](const word::Document& d) {
    heard << QStringLiteral("DocumentOpen ") + d.name();
  };
  events.newDocument = [&](const word::Document& d) {
    heard << QStringLiteral("NewDocument ") + d.name();
  };
  events.windowActivate = [&](const word::Document& d, const word::Window&) {
    heard << QStringLiteral("WindowActivate ") + d.name();
  };
  events.quit = [&] { heard << QStringLiteral("Quit"); };
  events.bind(f.app);

  window.newDocument();
  QMenu* windows = nullptr;
  for (QMenu* m : window.findChildren<QMenu*>()) {
    if (m->title() == QStringLiteral("窗口(&W)")) windows = m;
  }
  ASSERT_TRUE(windows);
  Q_EMIT windows->aboutToShow();
  windows->actions().at(1)->trigger();  // back to the first document
  window.closeDocument();
  f.model->prompts.openPath = [&] { return path; };
  window.openDocument();
  f.model->prompts.saveChanges = [](const word::model::Document&) {
    return word::wdDoNotSaveChanges;
  };
  EXPECT_TRUE(window.close());
  EXPECT_EQ(
      heard,
      (QStringList{QStringLiteral("NewDocument 文档2"), QStringLiteral("WindowActivate 文档2"),
                   QStringLiteral("WindowActivate 作业.docx"),
                   QStringLiteral("WindowActivate 文档2"), QStringLiteral("DocumentOpen 作业.docx"),
                   QStringLiteral("WindowActivate 作业.docx"), QStringLiteral("Quit")}));
}

// Command bars are tool bars: those enabled and visible show, with their faces, tooltips and
// widths, at their position; a click reaches the program, and the user hiding one hides it.
TEST_F(MainWindowTest, CommandBarsShowAsToolBarsWhoseButtonsReachTheirHandlers) {
  const office::CommandBars bars(f.app);
  const office::CommandBar top = bars.add(QStringLiteral("公式"), true);
  const office::CommandBar left = bars.add(QStringLiteral("试题"), true);
  const office::CommandBar hidden = bars.add(QStringLiteral("隐藏"), true);
  const office::CommandBar disabled = bars.add(QStringLiteral("停用"), true);
  QImage face(16, 16, QImage::Format_RGB888);
  face.fill(Qt::blue);
  for (const office::CommandBar& bar : {top, left, hidden, disabled}) {
    for (int k = 1; k <= 2; ++k) {
      QGuiApplication::clipboard()->setImage(face);
      const office::CommandBarButton button = bar.controls().add(true);
      button.pasteFace();
      button.setTooltipText(bar.name() + QString::number(k));
      button.setWidth(24 + k);
    }
    bar.setVisible(true);
  }
  top.setPosition(office::msoBarTop);
  left.setPosition(office::msoBarLeft);
  hidden.setVisible(false);
  disabled.setEnabled(false);
  window.syncFromModel();

  QList<QToolBar*> shown;
  for (QToolBar* t : window.findChildren<QToolBar*>()) {
    if (!window.toolBarArea(t) || !t->isVisible()) continue;
    shown << t;
  }
  ASSERT_EQ(shown.size(), 2);
  QToolBar* formula = window.findChild<QToolBar*>(QStringLiteral("公式"));
  ASSERT_TRUE(formula);
  EXPECT_EQ(window.toolBarArea(formula), Qt::TopToolBarArea);
  EXPECT_EQ(window.toolBarArea(window.findChild<QToolBar*>(QStringLiteral("试题"))),
            Qt::LeftToolBarArea);
  ASSERT_EQ(formula->actions().size(), 2);
  QAction* second = formula->actions().at(1);
  EXPECT_EQ(second->toolTip(), QStringLiteral("公式2"));
  EXPECT_EQ(second->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(formula->widgetForAction(second)->width(), 26);

  int clicks = 0;
  office::CommandBarButtonEvents holder;
  holder.click = [&](const office::CommandBarButton&, bool&) {
    ++clicks;
    f.app.selection().typeText(QStringLiteral("点"));
    top.remove();  // a click may delete its own bar
  };
  holder.bind(top.controls().item(2));
  QTest::mouseClick(formula->widgetForAction(second), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(word::dump(doc()), QStringLiteral("\"点\""));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QToolBar*>(QStringLiteral("公式")), nullptr);

  window.findChild<QToolBar*>(QStringLiteral("试题"))->toggleViewAction()->trigger();
  EXPECT_FALSE(left.visible());
  window.syncFromModel();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window.findChild<QToolBar*>(QStringLiteral("试题")), nullptr);
}

// An add-in's button tells what it does when the pointer rests on it, also while the active window
// is another program's (the user comes from the tool windows beside the word processor): the
// window, and a bar floating as a window of its own, show their tooltips whatever window is active,
// as Qt does for windows that ask it to.
TEST_F(MainWindowTest, AButtonsTooltipShowsWhileAnotherWindowIsActive) {
  const office::CommandBars bars(f.app);
  const office::CommandBar bar = bars.add(QStringLiteral("公式"), true);
  const office::CommandBarButton button = bar.controls().add(true);
  button.setTooltipText(QStringLiteral("分式"));
  bar.setVisible(true);
  window.syncFromModel();
  QToolBar* formula = window.findChild<QToolBar*>(QStringLiteral("公式"));
  ASSERT_TRUE(formula);
  EXPECT_EQ(formula->actions().at(0)->toolTip(), QStringLiteral("分式"));
  EXPECT_TRUE(window.testAttribute(Qt::WA_AlwaysShowToolTips));
  EXPECT_TRUE(formula->testAttribute(Qt::WA_AlwaysShowToolTips));  // floating, it is a window
}

// A bar too long to stand beside the one before it in the window's width starts a row of its own,
// so that no bar is left in the overflow of another; bars that fit share a row.
TEST_F(MainWindowTest, BarsThatDoNotFitBesideEachOtherTakeARowEach) {
  const office::CommandBars bars(f.app);
  const QStringList names = {QStringLiteral("长一"), QStringLiteral("长二"), QStringLiteral("短一"),
                             QStringLiteral("短二")};
  for (const QString& name : names) {
    const office::CommandBar bar = bars.add(name, true);
    const int buttons = name.startsWith(u'长') ? 22 : 2;
    for (int k = 1; k <= buttons; ++k) bar.controls().add(true).setWidth(23);
    bar.setPosition(office::msoBarTop);
    bar.setVisible(true);
  }
  window.syncFromModel();
  const auto bar = [&](const QString& name) { return window.findChild<QToolBar*>(name); };
  ASSERT_TRUE(bar(names[0]) && bar(names[1]) && bar(names[2]) && bar(names[3]));
  EXPECT_TRUE(window.toolBarBreak(bar(names[1])));
  EXPECT_FALSE(window.toolBarBreak(bar(names[2])));
  EXPECT_FALSE(window.toolBarBreak(bar(names[3])));
}

// 审阅 → 下一处修订 goes from one revision to the next as the document lists them, each selected
// alone: a word replaced (its deletion, then the insertion beside it), then every kind of
// revision of a paper Word reviewed, those that begin at one place or cover one span included.
TEST_F(MainWindowTest, NextRevisionSelectsOneRevisionAtATime) {
  QTemporaryDir dir;
  const QString reviewed = dir.filePath(QStringLiteral("reviewed.docx"));
  word::revision_paper_test::writePaper(reviewed);
  f.app.selection().typeText(QStringLiteral("1．氧气是无色无味的气体。"));
  f.app.setUserName(QStringLiteral("李老师"));
  const word::Document typed = f.app.activeDocument();
  typed.setTrackRevisions(true);
  const word::Selection sel = f.app.selection();
  sel.homeKey(word::wdStory);
  sel.find().setText(QStringLiteral("无色无味"));
  ASSERT_TRUE(sel.find().execute());
  sel.typeText(QStringLiteral("有色"));
  typed.setTrackRevisions(false);
  QAction* next = nullptr;
  for (QAction* a : window.findChildren<QAction*>()) {
    if (a->text() == QStringLiteral("下一处修订(&N)")) next = a;
  }
  ASSERT_TRUE(next);
  for (const word::Document& paper : {typed, f.app.documents().open(reviewed)}) {
    SCOPED_TRACE(paper.name().toStdString());
    paper.activate();
    const word::Selection caret = f.app.selection();
    caret.homeKey(word::wdStory);
    window.syncFromModel();
    const word::Revisions revisions = paper.revisions();
    ASSERT_GE(revisions.count(), 2);
    for (int i = 1; i <= revisions.count(); ++i) {
      SCOPED_TRACE(i);
      next->trigger();
      const word::Range revision = revisions.item(i).range();
      EXPECT_EQ(caret.start(), revision.start());
      // No selection holds the text's last paragraph mark.
      EXPECT_EQ(caret.end(), std::min(revision.end(), paper.content().end() - 1));
    }
  }
}

// A program binds its bars again at every document it hears of, and a click may change the bar
// it came from: the tool bars stay the ones they were, in the rows they took, whatever the
// window's width meanwhile, so that no button moves from under the pointer.
TEST_F(MainWindowTest, BarsBoundAgainKeepTheirRows) {
  const office::CommandBars bars(f.app);
  const QStringList names = {QStringLiteral("公式"), QStringLiteral("试题")};
  for (const QString& name : names) {
    const office::CommandBar bar = bars.add(name, true);
    for (int k = 1; k <= 22; ++k) bar.controls().add(true).setWidth(24);
    bar.setPosition(office::msoBarTop);
    bar.setVisible(true);
  }
  window.syncFromModel();
  const auto bar = [&](const QString& name) { return window.findChild<QToolBar*>(name); };
  QToolBar* exam = bar(names[1]);
  ASSERT_TRUE(bar(names[0]) && exam);
  ASSERT_TRUE(window.toolBarBreak(exam));

  // Wide enough now for both in one row; the exam bar's first button is given another tooltip,
  // as binding its buttons again does.
  window.resize(2000, 600);
  bars.item(names[1]).controls().item(1).setTooltipText(QStringLiteral("重新绑定"));
  window.syncFromModel();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(bar(names[1]), exam);
  EXPECT_TRUE(window.toolBarBreak(exam));
  ASSERT_EQ(exam->actions().size(), 22);
  EXPECT_EQ(exam->actions().at(0)->toolTip(), QStringLiteral("重新绑定"));
}

}  // namespace
}  // namespace wordhost
