// Content controls bound to custom XML show what the part holds and write what is typed into them
// back into it; the part is otherwise kept byte for byte.
#include "platform/word/files/docx_data_binding.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/document/protection.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/bound_control_files.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

class DataBindingTest : public ::testing::Test {
 protected:
  DataBindingTest() { bound_control::writePaper(paper_); }

  QString text(const QString& file) {
    Document doc = f.app.documents().open(file);
    // Without the characters that bound the controls.
    const QString out = doc.content().text().remove(QChar(1));
    doc.close(wdDoNotSaveChanges);
    return out;
  }

  // The header's text, without the characters that bound its controls.
  static QString headerText(const Document& doc) {
    return doc.headerRange(1, 1).text().remove(QChar(1));
  }

  QTemporaryDir dir_;
  const QString paper_ = dir_.filePath(u"学校.docx"_s);
  WordFixture f;
};

// On opening, each bound control shows the part's value over its cached text, in the main text as
// in the header, as its kind shows it: a text control the value, a date control the date in its
// picture and language, a list the item of that value (a combo box the value itself when no item
// has it; a drop-down list then keeps its text), a check box its state's symbol. One bound to an
// element the part lacks, or to a part the package lacks, keeps its text. Saved unchanged, the
// part and its properties are as read, and the text saved is the value shown, a check box's state
// with it.
TEST_F(DataBindingTest, ABoundControlShowsThePartsValue) {
  EXPECT_EQ(text(paper_),
            u"学校：第二中学\r班级：三班教师：张老师\r答：单击此处输入文字。\r☒已检查\r"
            u"日期：2026年9月1日 星期二科目：化学类型：月考\r☐已批改\r照片：\r"_s);
  Document doc = f.app.documents().open(paper_);
  EXPECT_EQ(headerText(doc), u"第二中学化学试卷 9/10/2026 数学☒已封\r"_s);
  doc.content().insertAfter(u"附"_s);  // a change of text elsewhere saves the parts again
  const QString saved = dir_.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package package = ooxml::Package::read(saved);
  ASSERT_NE(package.part(bound_control::kItem), nullptr);
  EXPECT_EQ(*package.part(bound_control::kItem), bound_control::itemData());
  ASSERT_NE(package.part(bound_control::kItemProps), nullptr);
  EXPECT_EQ(*package.part(bound_control::kItemProps), bound_control::kItemPropsData);
  EXPECT_EQ(package.contentType(bound_control::kItemProps),
            u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml"_s);
  EXPECT_EQ(ooxml::resolveTarget(
                bound_control::kItem,
                ooxml::readRelationshipEntries(package, bound_control::kItem).at(0).target),
            bound_control::kItemProps);
  const QString main = QString::fromUtf8(*package.part(u"word/document.xml"_s));
  EXPECT_TRUE(main.contains(u"<w:t>第二中学</w:t>"_s));
  EXPECT_FALSE(main.contains(u"第一中学"_s));
  EXPECT_EQ(main.count(u"w:dataBinding"_s), 8);
  EXPECT_TRUE(main.contains(u"<w:t>2026年9月1日 星期二</w:t>"_s));
  EXPECT_TRUE(main.contains(
      uR"(<w:tag w:val="marked"/><w:dataBinding w:prefixMappings="xmlns:ns0='urn:corvane:paper' " w:xpath="/ns0:paper[1]/ns0:marked[1]" w:storeItemID="{5A3C1E2B-8F4D-4C6A-9B1E-2D7F3A6C8E01}"/><w14:checkbox><w14:checked w14:val="0"/>)"_s));
  const QString header = QString::fromUtf8(*package.part(u"word/header1.xml"_s));
  EXPECT_TRUE(header.contains(u"<w:t>9/10/2026</w:t>"_s));
  EXPECT_TRUE(header.contains(u"<w14:checked w14:val=\"1\"/>"_s));
}

// A bound picture control draws the image the part holds (red) in the box of the picture it
// cached (blue), in the main text as in the header; saved, the cached picture's part is as read.
TEST_F(DataBindingTest, ABoundPictureControlDrawsThePartsImage) {
  Document doc = f.app.documents().open(paper_);
  model::DocumentRenderer renderer(f.model->activeDocument());
  const QImage page = renderer.renderPage(1, 100);
  if (const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR"); !look.isEmpty())
    page.save(QDir(look).filePath(u"bound_controls_page1.png"_s));
  const double scale = page.width() / renderer.pageSize(1).width();
  const int headerEnd = int(72 * scale);  // the top margin
  int red[2] = {0, 0};                    // in the header, in the main text
  int blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red[y < headerEnd ? 0 : 1];
      if (c.blue() > 200 && c.red() < 60 && c.green() < 60) ++blue;
    }
  }
  // Each a box 36 points square.
  const int box = int(36 * scale) * int(36 * scale);
  EXPECT_GT(red[0], box * 8 / 10);
  EXPECT_GT(red[1], box * 8 / 10);
  EXPECT_EQ(blue, 0);
  doc.content().insertAfter(u"附"_s);
  const QString saved = dir_.filePath(u"saved.docx"_s);
  doc.saveAs(saved);
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package package = ooxml::Package::read(saved);
  ASSERT_NE(package.part(bound_control::kPicture), nullptr);
  EXPECT_EQ(*package.part(bound_control::kPicture), bound_control::cachedPicture());
}

// What is typed into a bound control is written into its part, the rest of the part as it was; the
// control reopens showing it. Typing into one bound to a part the package lacks changes no part.
TEST_F(DataBindingTest, TypingIntoABoundControlWritesThePart) {
  Document doc = f.app.documents().open(paper_);
  const int school = int(doc.content().text().indexOf(u"第二中学"_s));
  doc.range(school, school + 4).setText(u"第三中学 & <分校>"_s);
  const int teacher = int(doc.content().text().indexOf(u"张老师"_s));
  doc.range(teacher, teacher + 3).setText(u"李老师"_s);
  doc.save();
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package package = ooxml::Package::read(paper_);
  QByteArray expected = bound_control::itemData();
  expected.replace("第二中学", "第三中学 &amp; &lt;分校&gt;");
  EXPECT_EQ(*package.part(bound_control::kItem), expected);
  EXPECT_EQ(*package.part(bound_control::kItemProps), bound_control::kItemPropsData);
  EXPECT_TRUE(text(paper_).startsWith(u"学校：第三中学 & <分校>\r班级：三班教师：李老师\r"_s));
}

// What is typed into a bound control of the header is written into its part as from the main
// text, and the control of the main text bound to the same element, which was not typed into,
// shows it once saved, and leaves it so when saved again.
TEST_F(DataBindingTest, TypingIntoABoundControlOfTheHeaderWritesThePart) {
  Document doc = f.app.documents().open(paper_);
  const Range header = doc.headerRange(1, 1);
  const int school = header.start() + int(header.text().indexOf(u"第二中学"_s));
  header.setStart(school);
  header.setEnd(school + 4);
  header.setText(u"实验中学"_s);
  doc.save();
  EXPECT_TRUE(doc.content().text().remove(QChar(1)).startsWith(u"学校：实验中学\r"_s));
  doc.content().insertAfter(u"附"_s);
  doc.save();
  doc.close(wdDoNotSaveChanges);
  QByteArray expected = bound_control::itemData();
  expected.replace("第二中学", "实验中学");
  EXPECT_EQ(*ooxml::Package::read(paper_).part(bound_control::kItem), expected);
  EXPECT_TRUE(text(paper_).startsWith(u"学校：实验中学\r"_s));
  const Document reopened = f.app.documents().open(paper_);
  EXPECT_TRUE(headerText(reopened).startsWith(u"实验中学化学试卷 "_s));
}

// Text typed into a bound list or date control is written as Word writes it: a list item's value
// for its text, a combo box's own text where no item has it, a date read in the control's picture
// as an xsd dateTime (its w:fullDate with it), text that is no date as it stands. A drop-down list
// given text that is none of its items leaves the part as it is. The header's drop-down list bound
// to the same element, which could not show 月考, shows the item written.
TEST_F(DataBindingTest, TypingIntoABoundListOrDateWritesThePart) {
  Document doc = f.app.documents().open(paper_);
  // Replaces the text `was` that follows `after` in `story`.
  const auto retype = [](Range story, const QString& after, const QString& was,
                         const QString& now) {
    const QString text = story.text();
    const int at = story.start() + int(text.indexOf(was, text.indexOf(after)));
    ASSERT_GE(at, story.start()) << was.toStdString();
    story.setStart(at);
    story.setEnd(at + int(was.size()));
    story.setText(now);
  };
  retype(doc.content(), u"日期："_s, u"2026年9月1日 星期二"_s, u"2026年12月17日 星期四"_s);
  retype(doc.content(), u"科目："_s, u"化学"_s, u"数学"_s);
  retype(doc.content(), u"类型："_s, u"月考"_s, u"化学"_s);
  retype(doc.headerRange(1, 1), u"试卷"_s, u"9/10/2026"_s, u"下周一"_s);
  doc.save();
  doc.close(wdDoNotSaveChanges);
  QByteArray expected = bound_control::itemData();
  expected.replace("<date>2026-09-01T00:00:00Z</date>", "<date>2026-12-17T00:00:00Z</date>")
      .replace("<subject>chem</subject>", "<subject>math</subject>")
      .replace("<kind>月考</kind>", "<kind>chem</kind>")
      .replace("<due>2026-09-10</due>", "<due>下周一</due>");
  EXPECT_EQ(*ooxml::Package::read(paper_).part(bound_control::kItem), expected);
  const QString main =
      QString::fromUtf8(*ooxml::Package::read(paper_).part(u"word/document.xml"_s));
  EXPECT_TRUE(main.contains(u"<w:date w:fullDate=\"2026-12-17T00:00:00Z\">"_s));

  Document again = f.app.documents().open(paper_);
  EXPECT_TRUE(again.content().text().remove(QChar(1)).contains(
      u"日期：2026年12月17日 星期四科目：数学类型：化学\r"_s));
  EXPECT_EQ(headerText(again), u"第二中学化学试卷 下周一 化学☒已封\r"_s);
  retype(again.content(), u"类型："_s, u"化学"_s, u"期中考试"_s);
  retype(again.content(), u"科目："_s, u"数学"_s, u"物理"_s);
  again.save();
  again.close(wdDoNotSaveChanges);
  expected.replace("<kind>chem</kind>", "<kind>期中考试</kind>");
  EXPECT_EQ(*ooxml::Package::read(paper_).part(bound_control::kItem), expected);
}

// Checked set by a program ticks a check box control as a click does: the symbol of its state
// shows and w14:checked records it, saved with it; a bound one's element holds "true" once saved.
// Each setting is undone as one step. A control that is no check box refuses it; so does a paper
// protected for reading, which changes nothing.
TEST_F(DataBindingTest, CheckedTicksACheckBoxControl) {
  Document doc = f.app.documents().open(paper_);
  const Object controls(doc.object(u"ContentControls"_s));
  const Object done(controls.object(u"Item"_s, {5}));    // ticked, bound to nothing
  const Object marked(controls.object(u"Item"_s, {9}));  // bound to <marked>false</marked>
  const auto shows = [](const Object& box) { return Range(box.object(u"Range"_s)).text(); };
  marked.put(u"Checked"_s, true);
  done.put(u"Checked"_s, false);
  EXPECT_TRUE(marked.get(u"Checked"_s).toBool());
  EXPECT_EQ(shows(marked), u"☒"_s);
  EXPECT_FALSE(done.get(u"Checked"_s).toBool());
  EXPECT_EQ(shows(done), u"☐"_s);
  EXPECT_TRUE(doc.undo());
  EXPECT_TRUE(done.get(u"Checked"_s).toBool());
  EXPECT_EQ(shows(done), u"☒"_s);
  EXPECT_TRUE(marked.get(u"Checked"_s).toBool());
  EXPECT_TRUE(doc.undo());
  EXPECT_FALSE(marked.get(u"Checked"_s).toBool());
  EXPECT_EQ(shows(marked), u"☐"_s);
  marked.put(u"Checked"_s, true);
  done.put(u"Checked"_s, false);
  EXPECT_EQ(errorOf([&] { Object(controls.object(u"Item"_s, {1})).put(u"Checked"_s, true); }),
            err::kCommandFailed);
  doc.save();
  doc.close(wdDoNotSaveChanges);
  const ooxml::Package package = ooxml::Package::read(paper_);
  QByteArray expected = bound_control::itemData();
  expected.replace("<marked>false</marked>", "<marked>true</marked>");
  EXPECT_EQ(*package.part(bound_control::kItem), expected);
  const QString main = QString::fromUtf8(*package.part(u"word/document.xml"_s));
  EXPECT_TRUE(main.contains(uR"(<w:tag w:val="done"/><w14:checkbox><w14:checked w14:val="0"/>)"_s));
  EXPECT_TRUE(main.contains(
      uR"(<w:tag w:val="marked"/><w:dataBinding w:prefixMappings="xmlns:ns0='urn:corvane:paper' " w:xpath="/ns0:paper[1]/ns0:marked[1]" w:storeItemID="{5A3C1E2B-8F4D-4C6A-9B1E-2D7F3A6C8E01}"/><w14:checkbox><w14:checked w14:val="1"/>)"_s));
  EXPECT_EQ(text(paper_),
            u"学校：第二中学\r班级：三班教师：张老师\r答：单击此处输入文字。\r☐已检查\r"_s
            u"日期：2026年9月1日 星期二科目：化学类型：月考\r☒已批改\r照片：\r"_s);

  Document again = f.app.documents().open(paper_);
  model::protect(*f.model->activeDocument(), model::ProtectionKind::Reading);
  const Object box(Object(again.object(u"ContentControls"_s)).object(u"Item"_s, {9}));
  EXPECT_EQ(errorOf([&] { box.put(u"Checked"_s, false); }), err::kProtectedArea);
  EXPECT_TRUE(box.get(u"Checked"_s).toBool());
  EXPECT_EQ(shows(box), u"☒"_s);
}

// The paths Word writes, evaluated and written: positions among siblings of one name, elements
// with and without a namespace, an empty element, and what the evaluator does not read.
TEST(DataBindingPathTest, FindsAndWritesTheElementItsPathNames) {
  const QByteArray part = "<r xmlns:p=\"urn:p\"><p:a>one</p:a><b>x</b><p:a>two<c/></p:a><p:e/></r>";
  const QString prefixes = u"xmlns:ns0=\"urn:p\""_s;
  const struct {
    const char16_t* xpath;
    std::optional<QString> value;
    const char* written;  // the part with "新" written there; "" when nothing is found
  } kCases[] = {
      {u"/r[1]/ns0:a[1]", u"one"_s,
       "<r xmlns:p=\"urn:p\"><p:a>新</p:a><b>x</b><p:a>two<c/></p:a><p:e/></r>"},
      {u"/r/ns0:a[2]", u"two"_s,
       "<r xmlns:p=\"urn:p\"><p:a>one</p:a><b>x</b><p:a>新</p:a><p:e/></r>"},
      {u"/r[1]/b[1]", u"x"_s,
       "<r xmlns:p=\"urn:p\"><p:a>one</p:a><b>新</b><p:a>two<c/></p:a><p:e/></r>"},
      {u"/r[1]/ns0:e[1]", u""_s,
       "<r xmlns:p=\"urn:p\"><p:a>one</p:a><b>x</b><p:a>two<c/></p:a><p:e>新</p:e></r>"},
      {u"/r[1]/ns0:a[3]", std::nullopt, ""},
      {u"/r[1]/ns0:b[1]", std::nullopt, ""},  // b has no namespace
      {u"/r[1]/ns1:a[1]", std::nullopt, ""},  // an undeclared prefix
      {u"/r[1]/@id", std::nullopt, ""},
      {u"r[1]", std::nullopt, ""},
  };
  for (const auto& c : kCases) {
    const docx::DataBinding binding{QString::fromUtf16(c.xpath), prefixes, {}};
    SCOPED_TRACE(binding.xpath.toStdString());
    EXPECT_EQ(docx::boundValue(part, binding), c.value);
    const std::optional<QByteArray> written = docx::withBoundValue(part, binding, u"新"_s);
    EXPECT_EQ(written.value_or(QByteArray()), QByteArray(c.written));
  }
  // A part in UTF-16 is written back in UTF-16, its byte order mark kept.
  const QString wide = u"<r><a>一</a></r>"_s;
  QByteArray utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(wide.utf16()), wide.size() * 2);
  const docx::DataBinding a{u"/r[1]/a[1]"_s, {}, {}};
  EXPECT_EQ(docx::boundValue(utf16, a), u"一"_s);
  const QString rewritten = u"<r><a>二</a></r>"_s;
  QByteArray expected("\xFF\xFE", 2);
  expected.append(reinterpret_cast<const char*>(rewritten.utf16()), rewritten.size() * 2);
  EXPECT_EQ(docx::withBoundValue(utf16, a, u"二"_s), expected);
}

}  // namespace
}  // namespace word
