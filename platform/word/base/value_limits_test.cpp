/*
 * Checks that numbers which are not finite, or too large or small for their member, are refused
 * with the right error and leave the document as it was. A table of cases drives the first test:
 * each names an object by path, a member, the values and the error expected, and the document's
 * state is compared before and after. The second test sends such values and then compares the
 * saved and reopened document with the one in memory. The third gives movement calls the extreme
 * int counts, which are to stop at the ends of the text instead of failing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "platform/word/api/test_fixture.h"
#include "platform/word/base/automation_error.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

// NaN compares false with every number, so within() would turn it down as well, but as a range
// error. The cases expect kOverflow, which means the conversion has to fail first.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A document with text, a text box, a freeform and an inline drawing, so
// that every kind of member has something to refuse a value for.
struct Limits : WordFixture {
  Limits() {
    sel.typeText(u"H2O"_s);
    // Extends the selection from the end of the typed text back to its start, so that font and
    // paragraph values are put on H2O and not on a bare insertion point.
    sel.homeKey(wdStory, wdExtend);
    box = doc.shapes().addTextbox(1, 10, 20, 100, 40);
    box.setName(u"box"_s);
    line = doc.shapes().addPolyline({{0, 0}, {30, 10}, {60, 0}});
    line.setName(u"poly"_s);
  }
  // Walks a dotted path: "sel.ParagraphFormat.TabStops" starts at the selection, mid(1) drops
  // "sel", and ParagraphFormat and then TabStops are fetched, each from the object before. A first
  // step that is not box, poly or doc also starts at the selection, so a misspelt one is not
  // noticed here.
  Object object(const QString& path) const {
    Object o = path.startsWith(u"box"_s)    ? Object(box.dispatch())
               : path.startsWith(u"poly"_s) ? Object(line.dispatch())
               : path.startsWith(u"doc"_s)  ? Object(doc.dispatch())
                                            : Object(sel.dispatch());
    for (const QString& step : path.split(u'.').mid(1)) o = Object(o.object(step));
    return o;
  }
  // What a refused call must leave as it was: the model and the page set-up.
  QString state() const {
    const Object page(doc.dispatch()->invoke(u"PageSetup"_s, CallKind::Get, {}).toObject());
    QString s = dumped();
    // Page members missing from this list are compared only as far as the dump shows them; add a
    // member here when a new case puts it.
    for (const char16_t* m : {u"PageWidth", u"PageHeight", u"TopMargin", u"LeftMargin"})
      s += u' ' + page.get(QString::fromUtf16(m)).toString();
    return s + u' ' + Object(doc.dispatch()).get(u"DefaultTabStop"_s).toString();
  }
  Shape box, line;
};

// One refused put or call. A call passes all of `values` as its arguments; a put uses just the
// first, so `values` must not be empty there.
struct Refusal {
  const char* object;  // a path of members from the selection, "doc", "box" or "poly"
  const char* member;
  bool call;  // a method called with `value` as its arguments, else a property put
  std::vector<Variant> values;
  int error;
};

TEST(ValueLimitsTest, NumbersThatAreNotFiniteOrOutOfRangeAreRefusedAndChangeNothing) {
  // The error tells where a value is stopped: for Size, -kInf fails in conversion (kOverflow),
  // while 1e300 converts and then misses the range (kBadParameter). Color 1e12 is finite but still
  // expects kOverflow. IncrementTop 1580 would fit kLengthRange by itself, but the box's top is
  // 20, and 20 + 1580 = 1600 is past 1584.
  const std::vector<Refusal> cases = {
      // Fonts.
      {"sel.Font", "Size", false, {kNaN}, err::kOverflow},
      {"sel.Font", "Size", false, {-kInf}, err::kOverflow},
      {"sel.Font", "Size", false, {1e300}, err::kBadParameter},
      {"sel.Font", "Size", false, {0.2}, err::kBadParameter},
      {"sel.Font", "Spacing", false, {kInf}, err::kOverflow},
      {"sel.Font", "Spacing", false, {1e12}, err::kBadParameter},
      {"sel.Font", "Position", false, {-1e12}, err::kBadParameter},
      {"sel.Font", "Color", false, {kNaN}, err::kOverflow},
      {"sel.Font", "Color", false, {1e12}, err::kOverflow},
      {"sel.Font", "Bold", false, {kNaN}, err::kOverflow},
      // Paragraphs and tab stops.
      {"sel.ParagraphFormat", "LeftIndent", false, {kInf}, err::kOverflow},
      {"sel.ParagraphFormat", "LeftIndent", false, {1e300}, err::kBadParameter},
      {"sel.ParagraphFormat", "FirstLineIndent", false, {-2000}, err::kBadParameter},
      {"sel.ParagraphFormat", "CharacterUnitLeftIndent", false, {1e6}, err::kBadParameter},
      {"sel.ParagraphFormat", "SpaceBefore", false, {-1}, err::kBadParameter},
      {"sel.ParagraphFormat", "SpaceAfter", false, {kNaN}, err::kOverflow},
      {"sel.ParagraphFormat", "Alignment", false, {kNaN}, err::kOverflow},
      {"sel.ParagraphFormat.TabStops", "Add", true, {1e20}, err::kInvalidCall},
      {"sel.ParagraphFormat.TabStops", "Add", true, {kNaN}, err::kOverflow},
      // Shapes, their parts and their nodes.
      {"box", "Left", false, {kNaN}, err::kOverflow},
      {"box", "Top", false, {1e300}, err::kBadParameter},
      {"box", "Width", false, {kInf}, err::kOverflow},
      {"box", "Height", false, {5000}, err::kBadParameter},
      {"box", "Rotation", false, {kNaN}, err::kOverflow},
      {"box", "IncrementLeft", true, {1e300}, err::kInvalidCall},
      {"box", "IncrementTop", true, {1580}, err::kInvalidCall},
      {"box", "ScaleWidth", true, {1e300}, err::kInvalidCall},
      {"box", "ScaleHeight", true, {kNaN}, err::kOverflow},
      {"box.Line", "Weight", false, {-kInf}, err::kOverflow},
      {"box.Line", "Weight", false, {1e9}, err::kBadParameter},
      {"box.Fill", "Transparency", false, {2}, err::kBadParameter},
      {"box.TextFrame", "MarginLeft", false, {kNaN}, err::kOverflow},
      {"poly.Nodes", "SetPosition", true, {1, kNaN, 0}, err::kOverflow},
      {"poly.Nodes", "SetPosition", true, {1, 0, 1e300}, err::kInvalidCall},
      {"poly.Nodes", "Insert", true, {1, 0, 0, 1e300, 0}, err::kInvalidCall},
      {"doc.Shapes", "AddTextbox", true, {1, kNaN, 0, 10, 10}, err::kOverflow},
      {"doc.Shapes", "AddTextbox", true, {1, 0, 0, -10, 10}, err::kInvalidCall},
      {"doc.Shapes", "AddLine", true, {0, 0, 1e300, 0}, err::kInvalidCall},
      {"doc.Shapes", "AddShape", true, {1, 0, 0, 10, kInf}, err::kOverflow},
      // Page set-up and the document's defaults.
      {"doc.PageSetup", "PageWidth", false, {kNaN}, err::kOverflow},
      {"doc.PageSetup", "PageHeight", false, {1e300}, err::kBadParameter},
      {"doc.PageSetup", "LeftMargin", false, {-5}, err::kBadParameter},
      {"doc.PageSetup", "TopMargin", false, {kInf}, err::kOverflow},
      {"doc", "DefaultTabStop", false, {kNaN}, err::kOverflow},
      {"doc", "DefaultTabStop", false, {0}, err::kBadParameter},
      {"doc", "DefaultTabStop", false, {1e300}, err::kBadParameter},
  };
  Limits f;
  for (const Refusal& c : cases) {
    // The trace names the member but not the value, so the four Size cases look alike in a failure
    // message.
    SCOPED_TRACE(QString(u"%1.%2"_s).arg(c.object, c.member).toStdString());
    // Taken anew for each case because they share one document: a change that slips through is
    // reported for its own case and not again for those after it.
    const QString before = f.state();
    const Object target = f.object(QString::fromLatin1(c.object));
    const QString member = QString::fromLatin1(c.member);
    EXPECT_EQ(errorOf([&] {
                if (c.call) {
                  target.call(member, c.values);
                } else {
                  target.put(member, c.values.front());
                }
              }),
              c.error);
    EXPECT_EQ(f.state(), before);
  }
}

TEST(ValueLimitsTest, RefusedValuesNeverReachTheSavedFile) {
  Limits f;
  for (const double bad : {kNaN, kInf, -kInf, 1e300}) {
    // Which error comes back is not checked here; what counts is the document left after these
    // puts.
    errorOf([&] { f.sel.font().put(u"Size"_s, bad); });
    errorOf([&] { f.sel.paragraphFormat().put(u"LeftIndent"_s, bad); });
    errorOf([&] { f.box.setLeft(bad); });
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(u"limits.docx"_s);
  f.doc.saveAs(path);
  const Document reopened = f.app.documents().open(path);
  // The document in memory is the measure, so a value that the file loses or alters shows up as a
  // difference.
  EXPECT_EQ(dump(reopened), f.dumped());
}

TEST(ValueLimitsTest, ExtremeCountsMoveAsFarAsThereIsToGo) {
  WordFixture f;
  f.sel.typeText(u"abc"_s);
  f.sel.typeParagraph();
  f.sel.typeText(u"def"_s);
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  // kMin has no positive counterpart in int, so code that negates a count must not do so in int;
  // kMin + 1 is the nearest count that can be negated, giving kMax.
  for (const int count : {kMin, kMax, kMin + 1}) {
    SCOPED_TRACE(count);
    const Object sel(f.sel.dispatch());
    sel.call(u"MoveLeft"_s, {wdCharacter, count});
    const int left = f.sel.start();
    sel.call(u"MoveRight"_s, {wdCharacter, count});
    const int right = f.sel.start();
    // "abc", the paragraph mark and "def" make 3 + 1 + 3 = 7 positions to cross. A negative count
    // reverses the direction, so kMax gives 0 then 7 and kMin gives 7 then 0.
    EXPECT_TRUE((left == 0 && right == 7) || (left == 7 && right == 0)) << left << ' ' << right;
    sel.call(u"MoveUp"_s, {wdLine, count});
    sel.call(u"MoveDown"_s, {wdLine, count});
    sel.call(u"Move"_s, {wdCharacter, count});
    sel.call(u"GoTo"_s, {wdGoToLine, wdGoToPrevious, count});
    sel.call(u"GoTo"_s, {wdGoToPage, wdGoToNext, count});
    // Where these moves land is left open, only that it is within the text. Each starts where the
    // last one stopped, and the next round's MoveLeft runs to one end whatever the start.
    EXPECT_GE(f.sel.start(), 0);
    EXPECT_LE(f.sel.start(), 7);
  }
  // Unlike kMax, 1e300 does not fit an int at all, so it is refused and not cut down to the
  // farthest move.
  EXPECT_EQ(errorOf([&] {
              Object(f.sel.dispatch()).call(u"MoveLeft"_s, {wdCharacter, 1e300});
            }),
            err::kOverflow);
}

}  // namespace
}  // namespace word
