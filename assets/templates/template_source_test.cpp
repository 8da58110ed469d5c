/*
 * Tests the parser that turns the text source of the templates into model entries. Small sources
 * written in the tests go through parseTemplateSource, and folders of files go through
 * parseTemplateFolder. The resulting shapes, or the exact text of the SourceError, are then
 * compared with values worked out by hand. Two tests go further: one writes the model to a
 * template file and reads it back, and both insert entries into a document through the automation
 * interface. The tests share no state; those that need files make their own temporary folder,
 * which has to outlive the parsing.
 */
#include "assets/templates/template_source.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/files/docx_template.h"
#include "platform/word/files/docx_test_record.h"

using namespace Qt::StringLiterals;

namespace {

// TEMPLATE_SOURCE_DIR has to be defined by the build as a string literal, since it is joined to
// "/" by literal concatenation. The folder is parsed anew on each call, and a SourceError is not
// caught here, so a mistake in a shipped source fails the calling test with the parser's own
// message.
word::model::Template readSources(const char* folder) {
  return templates::parseTemplateFolder(QStringLiteral(TEMPLATE_SOURCE_DIR "/") +
                                        QString::fromUtf8(folder));
}

// Keeps the order of the entries, which the folder test depends on when it checks that files are
// read by name.
QStringList entryNames(const word::model::Template& t) {
  QStringList names;
  for (const auto& e : t.entries) names << e.name;
  return names;
}

// Lists the top level in stacking order. A group counts as one name here, because all() leaves out
// its members.
QStringList shapeNames(const word::model::AutoTextEntry& e) {
  QStringList names;
  for (const auto& s : e.content->shapes.all()) names << s->name;
  return names;
}

// Every entry the program asks for is there, spelled exactly so.
TEST(TemplateSourceTest, ShippedTemplatesHoldTheEntriesAskedFor) {
  // The template is const, so the lookups below cast that away to call find; they just read what
  // it returns.
  const auto tavo = readSources("tavo");
  const QStringList asked = {
      u"焓变"_s, u"==="_s, u"0-→"_s, u"-→"_s, u"可逆号"_s, u"加热D"_s, u"催化剂加热"_s,
      u"催化剂加热N"_s, u"有机反应箭号"_s, u"myjcD"_s, u"myjcN"_s, u"myjcY"_s, u"myjcSD"_s,
      u"myjcSN"_s, u"myjcSY"_s, u"原子结构1"_s, u"原子结构2"_s, u"原子结构3"_s, u"原子结构4"_s,
      u"原子结构5"_s, u"原子结构6"_s, u"原子结构7"_s, u"0Y01"_s, u"Y_Txt"_s, u"Y_J01"_s, u"Y_J02"_s,
      u"Y_J03"_s, u"Y_J04"_s, u"Y_J05"_s, u"Y_J06"_s, u"Y_J07"_s, u"Y_J08"_s, u"Y_J09"_s,
      u"Y_J10"_s, u"Y_J11"_s, u"Y_J12"_s,
      // electron-dot formulas and the signs of their palette
      u"Y[["_s, u"Y]]"_s, u"DZSc1"_s, u"DZSd1"_s, u"DZSc2"_s, u"DZSd2"_s, u"电子式qtw"_s, u"Y0"_s,
      u"Y1"_s, u"Y2"_s, u"Y3"_s, u"Y4"_s, u"Y5"_s, u"Y6"_s, u"Y7"_s, u"Y8"_s, u"Y9"_s, u"Y＋"_s,
      u"Y－"_s, u"DzsR_j"_s, u"DzsL_j"_s, u"Dzs_DD"_s, u"Dzs_CC"_s, u"N:::N"_s, u":::"_s, u"..."_s,
      u".."_s, u".*"_s, u":..:"_s, u"Y["_s, u"Y＋＋＋"_s, u"Y－－－"_s,
      // the text-box placement cursor
      u"Ktt_0"_s,
      // chain bonds
      u"dxh1"_s, u"dxh2"_s, u"dxh3"_s, u"dxh4"_s, u"lxh1"_s, u"lxh2"_s, u"lxh3"_s, u"lxh4"_s,
      u"sxh1"_s, u"sxh2"_s, u"sxh3"_s, u"sxh4"_s,
      // a few of the building blocks, spelled as the palette asks for them
      u"Y_H801"_s, u"Y_Hk08"_s, u"Y_Jx09"_s, u"Y_samll_b"_s, u"Y_numq_10"_s, u"Y_tsfh_22"_s,
      u"Y-["_s, u"Y┆"_s, u"Y_X2n-2"_s, u"++"_s};
  // EXPECT rather than ASSERT lets the loop go on, so one run reports all the names that are
  // missing.
  for (const QString& name : asked)
    EXPECT_TRUE(const_cast<word::model::Template&>(tavo).find(name)) << name.toStdString();
  // A shell diagram: the nucleus and its charge, then per shell its arc and its count.
  const QStringList shellCounts = {u"第一层N"_s, u"第二层N"_s, u"第三层N"_s, u"第四层N"_s,
                                   u"第五层N"_s, u"第六层N"_s, u"第七层N"_s};
  // The order of the shapes is compared as well as their names: the two of the nucleus, then all
  // the arcs, then all the counts. For n = 2 that is 荷电核数, 核电荷数, N1N, N2N, 第一层N, 第二层N, so an entry
  // holds 2n + 2 shapes.
  for (int n = 1; n <= 7; ++n) {
    auto* t = const_cast<word::model::Template&>(tavo).find(u"原子结构%1"_s.arg(n));
    QStringList names = {u"荷电核数"_s, u"核电荷数"_s};
    for (int k = 1; k <= n; ++k) names << u"N%1N"_s.arg(k);
    names << shellCounts.mid(0, n);
    EXPECT_EQ(shapeNames(*t), names) << n;
  }
  // kt002 has to stay last although its number is not the highest: the insertion test at the end
  // expects to find it as the last shape of the document.
  for (const char* name : {"myjcD", "myjcN", "myjcY"}) {
    auto* t = const_cast<word::model::Template&>(tavo).find(QString::fromUtf8(name));
    EXPECT_EQ(shapeNames(*t), (QStringList{u"kt001"_s, u"kt003"_s, u"kt002"_s})) << name;
  }
  // The S forms lack kt002, the second text box of the entries above.
  for (const char* name : {"myjcSD", "myjcSN", "myjcSY"}) {
    auto* t = const_cast<word::model::Template&>(tavo).find(QString::fromUtf8(name));
    EXPECT_EQ(shapeNames(*t), (QStringList{u"kt001"_s, u"kt003"_s})) << name;
  }
  const auto user = readSources("user");
  // value(0) gives an empty string when there are no entries, so an empty template fails the
  // comparison instead of reading out of range.
  EXPECT_EQ(entryNames(user).value(0), u"等号"_s);
}

TEST(TemplateSourceTest, SourceErrorsNameTheLine) {
  const struct {
    const char16_t* source;
    const char* message;
  } cases[] = {
      {u"text \"x\"", "line 1: content before the first entry"},
      {u"entry a\nshape s 0 0 1", "line 2: too few numbers for shape"},
      {u"entry a\nshape s 0 0 x 1", "line 2: not a number: x"},
      {u"entry a\ndrawing\nline l 0 0 1 1", "drawing without end at the end of the file"},
      {u"entry a\ntext \"open", "line 2: unterminated quotes"},
      {u"entry a\nfreeform f 0 0", "line 2: too few vertices for f"},
      {u"entry a\nfreeform f 0 0 1", "line 2: a vertex without its y: 1"},
      {u"entry a\nfreeform f ~ 0 0 1 1", "line 2: a curve mark before the first vertex"},
      {u"entry a\narc a 0 0 0 5 0 90", "line 2: an arc needs radii above 0"},
      {u"entry a\narc a 0 0 5 5 90 90", "line 2: an arc needs two different angles"},
      {u"entry a\nshape s 0 0 1 1 wobbly noline", "line 2: unknown option wobbly"},
      {u"entry a\nshape s 0 0 1 1 kind=oval shade=FFFFFF", "line 2: shade needs a fill"},
      {u"entry a\nshape s 0 0 1 1 fill=FF0000 shade=white", "line 2: not a colour: white"},
      {u"entry a\nline l 0 0 1 1 wieght=2", "line 2: unknown option wieght=2"},
      {u"entry a\nshape s 0 0 1 1 \"text\"", "line 2: unknown option text"},
      {u"entry a\nshape s 0 0 1 1 fill=red", "line 2: not a colour: red"},
      {u"entry a\nshape s 0 0 1 1 arrow=end", "line 2: only lines and freeforms have arrowheads"},
      {u"entry a\nline l 0 0 1 1 arrow=up", "line 2: unknown arrow up"},
      {u"entry a\nline l 0 0 1 1 closed", "line 2: only freeforms close"},
      {u"entry a\ntextbox t 0 0 1 1 vertical=sideways", "line 2: unknown vertical text sideways"},
      {u"entry a\ntextbox t 0 0 1 1 margins=1,2", "line 2: margins take one number or four"},
      {u"entry a\ntextbox t 0 0 1 1 align=middle", "line 2: unknown alignment middle"},
      {u"entry a\ntexteffect e 0 0 size=9", "line 2: a text effect without its text"},
      {u"entry a\npicture p 0 0 \"none.png\"", "line 2: cannot read none.png"},
      {u"entry a\npicture p 0 0 5 \"none.png\"",
       "line 2: a picture takes its left, top and maybe its size"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nend", "line 4: a group needs two shapes or more"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nline m 0 0 1 1",
       "group without end at the end of the file"},
      {u"entry a\ndrawing\ntext \"x\"", "line 3: text inside a drawing or group"},
      {u"entry a\nimage 5 \"none.png\"", "line 2: image takes maybe its size, then its file"},
      {u"entry a\nend", "line 2: end without drawing"},
      // placing another entry's drawing
      {u"entry a\nplace p b 0 0", "line 2: place outside a group"},
      {u"entry a\ndrawing\ngroup g\nplace p b 0 0", "line 4: place inside a drawing"},
      {u"entry a\ngroup g\nplace p b 0", "line 3: place takes a name, an entry, x and y"},
      {u"entry a\ngroup g\nplace p b 0 0 flip=x", "line 3: unknown flip x"},
      {u"entry a\ngroup g\nplace p b 0 0 scale=0", "line 3: a scale above 0"},
      {u"entry a\ngroup g\nplace p b 0 0 size=2", "line 3: unknown option size=2"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nplace p b 0 0\nend", "line 4: no entry b to place"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nplace p a 0 0\nend", "line 4: entry a places itself"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nplace p b 0 0\nend\n"
       u"entry b\ngroup h\nline m 0 0 1 1\nplace q a 0 0\nend",
       "line 9: entry b places itself through a"},
      {u"entry a\ngroup g\nline l 0 0 1 1\nplace p b 0 0\nend\n"
       u"entry b\nline m 0 0 1 1\nline n 0 0 1 1",
       "line 4: cannot place b: it is not one shape"},
  };
  for (const auto& c : cases) {
    try {
      // No folder is passed, so the cases that name none.png are about a picture that cannot be
      // read. fromUtf16 without a length reads up to the terminating zero.
      templates::parseTemplateSource(QString::fromUtf16(c.source));
      // Reached when the source was accepted. The failure is recorded with the message that was
      // expected, and the loop goes on to the next case.
      ADD_FAILURE() << c.message;
    } catch (const templates::SourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

// Numbers the word processor would refuse from automation are errors of their line, so no
// shape too large to draw or dash style it does not know reaches a template.
TEST(TemplateSourceTest, NumbersBeyondTheWordProcessorsLimitsAreErrorsOfTheirLine) {
  const struct {
    const char16_t* source;
    const char* message;
  } cases[] = {
      {u"entry a\n\ntextbox t 0 0 2222222222 10", "line 3: 2222222222 is outside 0 to 1584"},
      {u"entry a\nshape s -1585 0 1 1", "line 2: -1585 is outside -1584 to 1584"},
      {u"entry a\nshape s 0 0 1 -1", "line 2: -1 is outside 0 to 1584"},
      {u"entry a\nline l 0 0 1 1 dash=1e300", "line 2: 1e300 is outside 1 to 10"},
      {u"entry a\nline l 0 0 1 1 dash=0", "line 2: 0 is outside 1 to 10"},
      {u"entry a\nline l 0 0 1 1 dash=2.5", "line 2: not a dash style: 2.5"},
      {u"entry a\nline l 0 0 1 1 weight=1e9", "line 2: 1e9 is outside 0 to 1584"},
      {u"entry a\nline l 0 0 1e6 1", "line 2: 1e6 is outside -1584 to 1584"},
      {u"entry a\nfreeform f 0 0 1 1 2 1584.5", "line 2: 1584.5 is outside -1584 to 1584"},
      {u"entry a\narc a 0 0 5 1e5 0 90", "line 2: 1e5 is outside 0 to 1584"},
      {u"entry a\ntextbox t 0 0 1 1 margins=1,2,3,1600", "line 2: 1600 is outside 0 to 1584"},
      {u"entry a\ntextbox t 0 0 1 1 size=0 \"x\"", "line 2: 0 is outside 1 to 1638"},
      {u"entry a\ntext size=1639 \"x\"", "line 2: 1639 is outside 1 to 1638"},
      {u"entry a\ntexteffect e 0 1e300 \"x\"", "line 2: 1e300 is outside -1584 to 1584"},
      {u"entry a\ntexteffect e 0 0 tracking=-1 \"x\"", "line 2: -1 is outside 0 to 1584"},
      {u"entry a\npicture p 0 0 1 99999 \"none.png\"", "line 2: 99999 is outside 0 to 1584"},
      {u"entry a\nimage 5 1e40 \"none.png\"", "line 2: 1e40 is outside 0 to 1584"},
  };
  for (const auto& c : cases) {
    try {
      templates::parseTemplateSource(QString::fromUtf16(c.source));
      ADD_FAILURE() << c.message;
    } catch (const templates::SourceError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // The limits themselves are taken, and a drawing that spans them renders.
  const auto t = templates::parseTemplateSource(
      u"entry a\ndrawing\nshape s -1584 -1584 1584 1584 dash=10 weight=1584\n"
      "line l 1584 1584 -1584 -1584\nend"_s);
  // Getting here without an exception is the main check. The limits hold for each number as
  // written and not for the extent that results: the line from 1584 to -1584 spans 3168 pt and is
  // still accepted.
  ASSERT_EQ(t.entries.size(), 1u);
}

// Every kind of shape an entry can hold, as the source writes it.
TEST(TemplateSourceTest, DrawingKindsAreBuiltAsWritten) {
  QTemporaryDir dir;
  // Width and height differ so that swapping them would show up in the sizes checked below.
  QImage dot(8, 6, QImage::Format_ARGB32);
  dot.fill(Qt::red);
  ASSERT_TRUE(dot.save(dir.filePath(u"dot.png"_s)));
  const auto t = templates::parseTemplateSource(
      uR"(entry e
freeform f 0 0 10 0 ~ 20 10 ~ 30 0 closed fill=FF8000 weight=1.5 color=0000FF
curve c 0 10 10 0 20 10 arrow=end dash=4
curve loop 0 0 10 0 5 8 closed
arc a 50 50 20 10 -90 90
group g
  textbox t1 0 0 20 10 margins=2,1,3,4 vertical=up align=center b font=Arial size=9 "x y"
  shape o 5 5 10 10 kind=oval noline
end
texteffect te 0 0 font=Arial size=20 tracking=0.8 vertical "ABCD"
picture p 1 2 "dot.png"
picture p2 1 2 30 15 "dot.png"
)"_s,
      dir.path());
  ASSERT_EQ(t.entries.size(), 1u);
  const word::model::Document& doc = *t.entries[0].content;
  QStringList names;
  for (const auto& s : doc.shapes.all()) names << s->name;
  EXPECT_EQ(names,
            (QStringList{u"f"_s, u"c"_s, u"loop"_s, u"a"_s, u"g"_s, u"te"_s, u"p"_s, u"p2"_s}));
  const auto shape = [&](const QString& name) { return doc.shapes.find(name); };
  using Nodes = std::vector<std::tuple<double, double, int>>;
  // Flattens the vertices so that an outline can be compared in one step. A segmentType belongs to
  // the segment that leaves its vertex, while "~" in the source stands before the vertex the
  // segment arrives at. The mark therefore shows up one vertex earlier.
  const auto nodes = [](const word::model::Shape& s) {
    Nodes out;
    for (const auto& n : s.nodes) out.emplace_back(n.x, n.y, n.segmentType);
    return out;
  };

  const auto f = shape(u"f"_s);
  EXPECT_EQ(f->type, word::model::kFreeform);
  // The marks before 20,10 and 30,0 make the vertices 10,0 and 20,10 curved (1). "closed" repeats
  // the first vertex at the end, and the closing segment from 30,0 is straight, as it has no mark.
  EXPECT_EQ(nodes(*f), (Nodes{{0, 0, 0}, {10, 0, 1}, {20, 10, 1}, {30, 0, 0}, {0, 0, 0}}));
  // The box is not written in the source; it follows from the vertices, x from 0 to 30 and y from
  // 0 to 10.
  EXPECT_EQ(QRectF(f->left, f->top, f->width, f->height), QRectF(0, 0, 30, 10));
  EXPECT_TRUE(f->fill.visible);
  EXPECT_EQ(f->fill.color, 0x0080FF);  // BGR
  // The source writes RRGGBB, but the model keeps red in the low byte, so the blue 0000FF turns
  // into 0xFF0000.
  EXPECT_EQ(f->line.color, 0xFF0000);
  EXPECT_DOUBLE_EQ(f->line.weight, 1.5);

  const auto c = shape(u"c"_s);
  // A curve needs no marks: all its vertices are 1 except the last, which no segment leaves.
  EXPECT_EQ(nodes(*c), (Nodes{{0, 10, 1}, {10, 0, 1}, {20, 10, 0}}));
  // 2 is the plain triangle head and 1 means no head, so arrow=end must leave the beginning at 1.
  EXPECT_EQ(c->line.endArrowheadStyle, 2);
  EXPECT_EQ(c->line.beginArrowheadStyle, 1);
  EXPECT_EQ(c->line.dashStyle, 4);
  // A closed curve ends on a copy of its first vertex, and the closing segment from 5,8 is curved
  // too.
  EXPECT_EQ(nodes(*shape(u"loop"_s)), (Nodes{{0, 0, 1}, {10, 0, 1}, {5, 8, 1}, {0, 0, 0}}));

  // Half an ellipse, its right half: every vertex on it, none 10 degrees
  // or more from the next, the ends where the angles say.
  const auto a = shape(u"a"_s);
  EXPECT_EQ(a->type, word::model::kFreeform);
  EXPECT_FALSE(a->fill.visible);
  // 19 vertices make 18 segments for the 180 degrees from -90 to 90, on average 10 degrees each.
  ASSERT_EQ(a->nodes.size(), 19u);
  for (const auto& n : a->nodes) {
    // Puts the vertex into the equation of the ellipse round 50,50 with radii 20 and 10; the
    // result is 1 for a point on it.
    EXPECT_NEAR(std::pow((n.x - 50) / 20, 2) + std::pow((n.y - 50) / 10, 2), 1, 1e-9);
    // n has to be a reference here: its address is compared with that of the last vertex, and a
    // copy would never match.
    EXPECT_EQ(n.segmentType, &n == &a->nodes.back() ? 0 : 1);
  }
  // y grows downwards, so -90 degrees is the top of the ellipse, 50 - 10 = 40, and 90 degrees is
  // the bottom, 50 + 10 = 60.
  EXPECT_NEAR(a->nodes.front().y, 40, 1e-9);
  EXPECT_NEAR(a->nodes.back().y, 60, 1e-9);
  EXPECT_NEAR(a->left + a->width, 70, 1e-9);  // through the rightmost point
  EXPECT_NEAR(a->left, 50, 1e-9);

  const auto g = shape(u"g"_s);
  EXPECT_EQ(g->type, word::model::kGroup);
  ASSERT_EQ(g->items.size(), 2u);
  EXPECT_EQ(g->items[0]->name, u"t1"_s);
  EXPECT_EQ(g->items[1]->name, u"o"_s);
  // A member points back to its group by plain address, so the pointer must be that of the group
  // held by the document.
  EXPECT_EQ(g->items[0]->parent, g.get());
  EXPECT_NE(g->items[0]->id, g->items[1]->id);
  // A member's name counts as in use for the whole document, even though all() does not list the
  // member.
  EXPECT_TRUE(doc.shapes.nameInUse(u"o"_s, nullptr));
  const word::model::Shape& box = *g->items[0];
  // 2 is text running upward, from vertical=up.
  EXPECT_EQ(box.textFrame.orientation, 2);
  // Four different values, in the source's order left, top, right, bottom, so that no two can be
  // mixed up unnoticed.
  EXPECT_EQ(std::tuple(box.textFrame.marginLeft, box.textFrame.marginTop, box.textFrame.marginRight,
                       box.textFrame.marginBottom),
            std::tuple(2.0, 1.0, 3.0, 4.0));
  // The text of a box ends with a paragraph mark, which the length - 1 leaves out.
  EXPECT_EQ(box.text->text(0, box.text->length() - 1), u"x y"_s);
  EXPECT_TRUE(box.text->formatAt(0).bold);
  EXPECT_EQ(box.text->formatAt(0).name, u"Arial"_s);
  EXPECT_EQ(box.text->formatAt(0).size, 9);
  // 1 is centred.
  EXPECT_EQ(box.text->paragraphFormatAt(0).alignment, 1);
  EXPECT_EQ(g->items[1]->autoShapeType, word::model::kOvalShape);
  EXPECT_FALSE(g->items[1]->line.visible);

  const auto te = shape(u"te"_s);
  EXPECT_EQ(te->type, word::model::kTextEffect);
  EXPECT_EQ(te->textEffect.text, u"ABCD"_s);
  EXPECT_EQ(te->textEffect.fontSize, 20);
  EXPECT_DOUBLE_EQ(te->textEffect.tracking, 0.8);
  EXPECT_TRUE(te->textEffect.vertical);
  // The length of the text depends on the font, so the height is just compared with the width. The
  // width is that of one upright line, 1.2 times the font size: 24 pt for size 20.
  EXPECT_GT(te->height, te->width);  // vertical: as tall as the text is long
  EXPECT_DOUBLE_EQ(te->width, 20 * 1.2);

  const auto p = shape(u"p"_s);
  EXPECT_EQ(p->type, word::model::kPicture);
  EXPECT_EQ(p->picture->image().size(), QSize(8, 6));
  EXPECT_EQ(p->picture->format, u"png"_s);
  // 8 by 6 pixels at 0.75 pt a pixel give 6 by 4.5 pt.
  EXPECT_EQ(QRectF(p->left, p->top, p->width, p->height), QRectF(1, 2, 6, 4.5));
  const auto p2 = shape(u"p2"_s);
  EXPECT_EQ(QRectF(p2->left, p2->top, p2->width, p2->height), QRectF(1, 2, 30, 15));
}

// What the source builds is what the template file keeps: written and read
// back, every shape comes back as it was, and a drawing's group of named
// shapes inserts with those names.
TEST(TemplateSourceTest, DrawingKindsSurviveTheTemplateFile) {
  QTemporaryDir dir;
  QImage dot(8, 6, QImage::Format_ARGB32);
  dot.fill(Qt::blue);
  ASSERT_TRUE(dot.save(dir.filePath(u"dot.png"_s)));
  word::model::Template t = templates::parseTemplateSource(
      uR"(entry floating
freeform f 0 0 10 0 ~ 20 10 ~ 30 0 closed fill=FF8000
curve c 0 10 10 0 20 10 arrow=end
arc a 50 50 20 10 -60 60 weight=0.75
texteffect te 0 0 font=Arial size=20 "AB"
picture p 1 2 "dot.png"
entry grouped
group 组
  textbox 框 0 0 20 10 margins=2 vertical=down autosize size=9 "x"
  arc 弧 10 10 5 5 0 180
  group 内
    shape o 5 5 10 10 kind=oval fill=D21414 shade=FFB9B9
    line l 0 0 5 5
  end
end
entry inline
drawing
  arc a 0 0 10 10 -45 45
  textbox t 12 -4 8 8 noline nofill size=7 "2"
end
entry picture
text "a"
image "dot.png"
image 16 12 "dot.png"
)"_s,
      dir.path());
  // Pictures in the text: as large as their pixels at 96 dots an inch, or as given.
  const word::model::Document& pictures = *t.entries.back().content;
  // Each picture takes one character, \x01, in the story, so the text has three characters before
  // its closing mark.
  EXPECT_EQ(pictures.mainStory()->text(0, 3), u"a\x01\x01"_s);
  ASSERT_EQ(pictures.inlineObjects.size(), 2u);
  // std::tie makes a tuple of references, so both names refer to the objects in the document and
  // nothing is copied. With two pictures, the first and last elements are all there are; the one
  // without a size was written first.
  const auto& [small, given] =
      std::tie(pictures.inlineObjects.begin()->second, pictures.inlineObjects.rbegin()->second);
  EXPECT_EQ(QSizeF(small.width, small.height), QSizeF(6, 4.5));
  EXPECT_EQ(QSizeF(given.width, given.height), QSizeF(16, 12));
  // Setting a size on the picture leaves its pixels as they were in the file.
  EXPECT_EQ(given.picture->image().pixelColor(0, 0), QColor(Qt::blue));
  t.fullName = dir.filePath(u"t.dot"_s);
  word::docx::writeTemplate(t, word::model::ListGalleries(), t.fullName);
  const word::model::Template read = word::docx::readTemplate(t.fullName);
  // ASSERT, because the loop indexes both lists with the same number and must not run past the
  // shorter one.
  ASSERT_EQ(read.entries.size(), t.entries.size());
  for (std::size_t i = 0; i < t.entries.size(); ++i) {
    SCOPED_TRACE(t.entries[i].name.toStdString());
    EXPECT_EQ(read.entries[i].name, t.entries[i].name);
    // The record puts the content of a document into text, so a difference anywhere in an entry
    // shows up as a readable difference of strings. Anything the file format loses would make the
    // two records unequal.
    EXPECT_EQ(word::test::documentRecord(*read.entries[i].content).toStdString(),
              word::test::documentRecord(*t.entries[i].content).toStdString());
  }

  word::WordFixture f;
  // Loading the file as an add-in is what makes its entries reachable through templates(), so it
  // has to come before the insertion.
  f.app.addIns().add(t.fullName);
  f.app.templates().item(t.fullName).autoTextEntries().item(u"grouped"_s).insert(f.sel.range());
  // The group arrives as one shape; its members do not count at the top level.
  EXPECT_EQ(f.doc.shapes().count(), 1);
  const word::Shape g = f.doc.shapes().item(u"组"_s);
  // 6 is a group and, below, 5 is a freeform: an arc has no type of its own. Items are counted
  // from 1 here, unlike in the model, and the third item is the nested group, which stays a group
  // after insertion.
  EXPECT_EQ(g.type(), 6);
  EXPECT_EQ(g.groupItems().item(1).name(), u"框"_s);
  EXPECT_EQ(g.groupItems().item(2).name(), u"弧"_s);
  EXPECT_EQ(g.groupItems().item(2).type(), 5);
  EXPECT_EQ(g.groupItems().item(3).type(), 6);
  // The shaded ball keeps its radial fill through the file and into the document.
  const auto& inner = t.entries[1].content->shapes.all().front()->items[2]->items[0];
  EXPECT_EQ(inner->fill.shade, 0xB9B9FF);  // as BGR
  EXPECT_EQ(inner->fill.color, 0x1414D2);
}

// A template's folder reads its files in name order; an entry name is used once
// in the whole template, and an error names the file it is in.
// A quoted last word is a text box's text even when it reads like a flag: the letters "b" and
// "i" are glyphs of their own; unquoted, the same word is the flag.
TEST(TemplateSourceTest, AQuotedTextIsNeverAFlag) {
  // Box i has both forms at once: the bare i sets italic and the quoted "i" becomes the text. A
  // parser that drops the quotes before looking for options could not tell them apart.
  const auto t = templates::parseTemplateSource(
      uR"(entry e
textbox b 0 0 9 14 noline nofill "b"
textbox i 0 0 9 14 noline nofill i "i"
textbox flag 0 0 9 14 noline b
)"_s);
  const word::model::Document& doc = *t.entries[0].content;
  const auto text = [&](const QString& name) {
    const auto& box = *doc.shapes.find(name);
    return box.text->text(0, box.text->length() - 1);
  };
  EXPECT_EQ(text(u"b"_s), u"b"_s);
  EXPECT_FALSE(doc.shapes.find(u"b"_s)->text->formatAt(0).bold);
  EXPECT_EQ(text(u"i"_s), u"i"_s);
  EXPECT_TRUE(doc.shapes.find(u"i"_s)->text->formatAt(0).italic);
  // The bare b is taken as an option, so this box is left without text.
  EXPECT_EQ(text(u"flag"_s), QString());
}

TEST(TemplateSourceTest, FolderJoinsItsFilesInNameOrder) {
  QTemporaryDir dir;
  // Opening with WriteOnly empties a file that already exists, so a later write to the same name
  // replaces its content. The file is closed when f goes out of scope, which puts the text on disk
  // before the folder is parsed.
  auto write = [&](const char* name, const char* text) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // b.txt is written before a.txt, so that the order of creation differs from the order of names.
  // notes.md would add an entry if files were not chosen by their ".txt" ending.
  write("b.txt", "entry b1\ntext \"x\"\n");
  write("a.txt", "entry a1\ntext \"x\"\nentry a2\ntext \"y\"\n");
  write("notes.md", "entry ignored\n");
  EXPECT_EQ(entryNames(templates::parseTemplateFolder(dir.path())),
            (QStringList{u"a1"_s, u"a2"_s, u"b1"_s}));

  // b1 already comes from b.txt. The file read later is the one blamed, and this message carries
  // no line number.
  write("c.txt", "entry b1\ntext \"z\"\n");
  // The inner handler checks the text and then throws again, so that EXPECT_THROW still sees the
  // exception. No exception at all, or one of another type, fails the test.
  EXPECT_THROW(
      {
        try {
          templates::parseTemplateFolder(dir.path());
        } catch (const templates::SourceError& e) {
          EXPECT_EQ(QString::fromUtf8(e.what()),
                    dir.filePath(u"c.txt"_s) + u": entry b1 is defined twice"_s);
          throw;
        }
      },
      templates::SourceError);

  // Replaces the duplicate with a shape that has no entry above it. Although a.txt and b.txt come
  // first, their last entry does not carry over into c.txt, and lines are counted from 1 again in
  // each file.
  write("c.txt", "shape s 0 0 1 1\n");
  try {
    templates::parseTemplateFolder(dir.path());
    ADD_FAILURE() << "content before an entry must fail";
  } catch (const templates::SourceError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()),
              dir.filePath(u"c.txt"_s) + u": line 1: content before the first entry"_s);
  }
}

// A placed drawing is a copy of the other entry's shape, moved, scaled and
// mirrored inside its own box; placements nest and may name later entries.
TEST(TemplateSourceTest, PlacedDrawingsAreCopiedIntoTheirGroup) {
  // The piece is drawn at 100,100 on purpose: a placement measures from the top-left corner of the
  // piece's own box, so that offset must not appear in the copies. Its box is 4 by 10, with the
  // stem along the left edge and the arm along the top, so either mirroring changes where the arm
  // lies. "set" places entries that are defined after it.
  const auto t = templates::parseTemplateSource(
      uR"(entry set
group set
  line axis 0 0 0 100
  place left piece 10 20
  place big piece 40 20 scale=2
  place mirrored piece 10 60 flip=h
  place upside piece 40 60 flip=v
  place nested pair 70 0 scale=0.5
  place turned piece 10 80 turn=90
end
entry pair
group pair
  place a piece 0 0
  place b piece 20 0 flip=hv
end
entry piece
group piece
  line stem 100 100 100 110
  line arm 100 100 104 100
end
)"_s);
  // A plain pointer into t, which has to stay alive as long as doc is used.
  const auto* doc = const_cast<word::model::Template&>(t).find(u"set"_s)->content.get();
  const auto set = doc->shapes.find(u"set"_s);
  ASSERT_TRUE(set);
  QStringList names;
  for (const auto& m : set->items) names << m->name;
  EXPECT_EQ(names, (QStringList{u"axis"_s, u"left"_s, u"big"_s, u"mirrored"_s, u"upside"_s,
                                u"nested"_s, u"turned"_s}));
  // Each copy's arm as two points: where the stem's top meets it, and its free end.
  const auto arm = [&](const word::model::Shape& g) {
    // The arm is the second line of the piece, and copies keep the order of the members.
    const auto& n = g.items[1]->nodes;
    return QLineF(n[0].x, n[0].y, n[1].x, n[1].y);
  };
  // Flipping keeps the box and moves the content in it. For "mirrored" the box runs from x = 10 to
  // 14, so the arm's start goes to 14 and its free end to 10. For "turned" the arm points down
  // instead of right, and the stem, 10 long, points left from 10,80. That puts the box at 0,80 and
  // swaps its sides to 10 by 4. Member 5, the nested pair, is checked further down.
  const struct {
    int member;
    QLineF arm;
    QRectF box;
  } cases[] = {
      {1, QLineF(10, 20, 14, 20), QRectF(10, 20, 4, 10)},
      {2, QLineF(40, 20, 48, 20), QRectF(40, 20, 8, 20)},
      {3, QLineF(14, 60, 10, 60), QRectF(10, 60, 4, 10)},
      {4, QLineF(40, 70, 44, 70), QRectF(40, 60, 4, 10)},
      // a quarter turn clockwise round its corner
      {6, QLineF(10, 80, 10, 84), QRectF(0, 80, 10, 4)},
  };
  for (const auto& c : cases) {
    const auto& g = *set->items[c.member];
    const QLineF a = arm(g);
    EXPECT_NEAR(a.x1(), c.arm.x1(), 1e-9) << g.name.toStdString();
    EXPECT_NEAR(a.y1(), c.arm.y1(), 1e-9) << g.name.toStdString();
    EXPECT_NEAR(a.x2(), c.arm.x2(), 1e-9) << g.name.toStdString();
    EXPECT_NEAR(a.y2(), c.arm.y2(), 1e-9) << g.name.toStdString();
    const QRectF box(g.left, g.top, g.width, g.height);
    // Adds up how far the top-left and bottom-right corners are off, so one comparison covers
    // position and size.
    EXPECT_LT((box.topLeft() - c.box.topLeft()).manhattanLength() +
                  (box.bottomRight() - c.box.bottomRight()).manhattanLength(),
              1e-9)
        << g.name.toStdString();
    EXPECT_EQ(g.items[1]->name, g.name + u".arm"_s);
    // The copies must hang on their new group and not on the piece they were copied from.
    EXPECT_EQ(g.parent, set.get());
    EXPECT_EQ(g.items[1]->parent, &g);
  }
  // The pair, half size at 70, 0: its second piece turned both ways inside its own box.
  const auto& nested = *set->items[5];
  ASSERT_EQ(nested.items.size(), 2u);
  EXPECT_EQ(nested.items[1]->name, u"nested.b"_s);
  EXPECT_EQ(arm(*nested.items[0]), QLineF(70, 0, 72, 0));
  // In the pair, b's box runs from 20,0 to 24,10. Flipped both ways, its arm goes from 24,10 to
  // 20,10. Halved and moved to 70,0 this becomes 82,5 to 80,5.
  EXPECT_EQ(arm(*nested.items[1]), QLineF(82, 5, 80, 5));
  // The group's box covers the placed copies too: the right edge, 82, comes from the nested pair
  // (70 + 24 / 2), the bottom, 100, from the axis.
  EXPECT_EQ(QRectF(set->left, set->top, set->width, set->height), QRectF(0, 0, 82, 100));
  // Line weights stay as drawn; every shape has an id of its own.
  EXPECT_DOUBLE_EQ(set->items[2]->items[0]->line.weight,
                   doc->shapes.find(u"set"_s)->items[0]->line.weight);
  QSet<int> ids;
  // Walks the group and its members at all depths. It is a std::function because a lambda held by
  // auto could not call itself by name.
  std::function<void(const word::model::Shape&)> collect = [&](const word::model::Shape& s) {
    EXPECT_FALSE(ids.contains(s.id)) << s.name.toStdString();
    ids.insert(s.id);
    for (const auto& m : s.items) collect(*m);
  };
  collect(*set);
  // The placed entry itself is left as it was.
  const auto piece =
      const_cast<word::model::Template&>(t).find(u"piece"_s)->content->shapes.find(u"piece"_s);
  // Placing copies the shape, so the piece keeps its own position and size.
  EXPECT_EQ(QRectF(piece->left, piece->top, piece->width, piece->height), QRectF(100, 100, 4, 10));
}

// A turned box keeps its size and turns round its middle, as the word processor turns a shape.
TEST(TemplateSourceTest, TurnedPlacementTurnsBoxesRoundTheirMiddle) {
  // The axis is there because a group needs at least two shapes.
  const auto t = templates::parseTemplateSource(
      uR"(entry set
group set
  line axis 0 0 0 1
  place turned boxy 0 0 turn=90
end
entry boxy
group boxy
  shape r 0 0 4 2
  line l 0 0 4 0
end
)"_s);
  const auto set =
      const_cast<word::model::Template&>(t).find(u"set"_s)->content->shapes.find(u"set"_s);
  const auto& r = *set->items[1]->items[0];
  // The box is stored unturned, with the angle beside it. Its middle 2,1 goes to -1,2 when turned
  // a quarter clockwise round 0,0. A box of 4 by 2 round that point has its left at -1 - 2 = -3
  // and its top at 2 - 1 = 1.
  EXPECT_DOUBLE_EQ(r.rotation, 90);
  EXPECT_NEAR(r.left, -3, 1e-9);
  EXPECT_NEAR(r.top, 1, 1e-9);
  EXPECT_NEAR(r.width, 4, 1e-9);
  EXPECT_NEAR(r.height, 2, 1e-9);
}

// Placements reach across the files of a folder; an error names the file and line of the
// placement.
TEST(TemplateSourceTest, PlacementsReachAcrossFiles) {
  QTemporaryDir dir;
  auto write = [&](const char* name, const char* text) {
    QFile f(dir.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  };
  // The set comes first in name order and places an entry from the file after it, so placements
  // can be resolved only once all the files are read.
  write("a_sets.txt", "entry set\ngroup set\n  line l 0 0 1 1\n  place p piece 5 5\nend\n");
  write("b_pieces.txt", "entry piece\ngroup piece\n line s 0 0 0 10\n line t 0 0 3 0\nend\n");
  const auto t = templates::parseTemplateFolder(dir.path());
  const auto set =
      const_cast<word::model::Template&>(t).find(u"set"_s)->content->shapes.find(u"set"_s);
  // The piece is 3 by 10 and sits at 5,5, so the group reaches to 8,15.
  EXPECT_EQ(QRectF(set->left, set->top, set->width, set->height), QRectF(0, 0, 8, 15));

  write("b_pieces.txt", "entry piece\ngroup piece\n line s 0 0 0 10\n place back set 0 0\nend\n");
  try {
    templates::parseTemplateFolder(dir.path());
    ADD_FAILURE() << "a loop across files must fail";
  } catch (const templates::SourceError& e) {
    EXPECT_EQ(
        QString::fromUtf8(e.what()),
        dir.filePath(u"b_pieces.txt"_s) + u": line 4: entry piece places itself through set"_s);
  }
}

// The generated shared template, loaded as an add-in, inserts its entries.
TEST(TemplateSourceTest, GeneratedTemplateInsertsItsEntries) {
  word::WordFixture f;
  // TEMPLATE_DIR is where the build puts the finished .dot files, so this test needs them
  // generated beforehand.
  const QString tavo = QStringLiteral(TEMPLATE_DIR "/tavo.dot");
  f.app.addIns().add(QStringLiteral(TEMPLATE_DIR "/user.dot"));
  f.app.addIns().add(tavo);
  // One template is there before the two add-ins, and they follow in the order they were added,
  // which makes tavo.dot the third.
  EXPECT_EQ(f.app.templates().count(), 3);
  EXPECT_EQ(f.app.templates().item(3).name(), u"tavo.dot"_s);

  f.sel.typeText(u"2KClO3"_s);
  const word::Template shared = f.app.templates().item(tavo);
  shared.autoTextEntries().item(u"myjcD"_s).insert(f.sel.range());
  EXPECT_EQ(f.doc.shapes().count(), 3);
  // 17 is a text box, 1 an autoshape.
  EXPECT_EQ(f.doc.shapes().item(u"kt001"_s).type(), 17);
  EXPECT_EQ(f.doc.shapes().item(u"kt002"_s).type(), 17);
  EXPECT_EQ(f.doc.shapes().item(u"kt003"_s).type(), 1);  // the sign: an autoshape
  EXPECT_EQ(f.doc.shapes().item(f.doc.shapes().count()).name(), u"kt002"_s);

  shared.autoTextEntries().item(u"==="_s).insert(f.sel.range());
  f.sel.typeText(u"2KCl"_s);
  // The three floating shapes leave no character in the text, while the inline sign leaves one
  // \x01. The literal is split after it because a hex escape takes all the hex digits that follow,
  // and would swallow the 2 of 2KCl.
  EXPECT_EQ(f.doc.content().text(),
            u"2KClO3\x01"
            "2KCl\r"_s);  // the sign, then the typing

  // Looking up a missing name throws at item(), before any insertion. The error number is checked
  // because callers through automation tell errors apart by it.
  try {
    shared.autoTextEntries().item(u"没有这个"_s);
    ADD_FAILURE() << "a missing entry must fail";
  } catch (const word::AutomationError& e) {
    EXPECT_EQ(e.number(), word::err::kNoSuchMember);
  }
}

}  // namespace
