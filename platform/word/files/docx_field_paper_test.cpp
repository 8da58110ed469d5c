// A paper's fields as Word shows them when it opens it: the dated fields worked out (today, and
// the dates the document's properties record), an answer placeholder drawn as its display text,
// the header naming the chapters of each page; their types; references to the chapter worked
// out by Fields.Update; and every field kept as read by a save.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/word/api/test_fixture.h"
#include "platform/word/render/document_renderer.h"
#include "platform/word/testing/column_paper_files.h"
#include "platform/word/testing/field_paper_files.h"
#include "platform/word/testing/pdf_pages.h"
#include "platform/word/testing/peer_print.h"
#include "platform/word/testing/xpath_queries.h"

using namespace Qt::StringLiterals;

namespace word {
namespace {

using field_paper::kChapters;

// A date recorded in the document's properties as the paper shows it, in local time.
QString recorded(const QString& when, const QString& picture) {
  return QDateTime::fromString(when, Qt::ISODate).toLocalTime().toString(picture);
}

class FieldPaperTest : public ::testing::Test {
 protected:
  model::Document& active() const { return *f.model->activeDocument(); }
  // Opens the paper; the time just before it opened and just after.
  Document open() {
    before_ = QDateTime::currentDateTime();
    Document doc = f.app.documents().open(paper_);
    after_ = QDateTime::currentDateTime();
    return doc;
  }
  // `picture` as the time the paper opened fills it: either of the two around it.
  std::string now(const QString& picture, const QString& shown) const {
    const QString later = after_.toString(picture);
    return (shown == later ? later : before_.toString(picture)).toStdString();
  }
  QString saved(const QString& name, const std::function<void(Document&)>& change = {}) {
    Document doc = f.app.documents().open(paper_);
    if (change) change(doc);
    doc.saveAs(dir_.filePath(name));
    doc.close(wdDoNotSaveChanges);
    return dir_.filePath(name);
  }

  QTemporaryDir dir_;
  const QString paper_ =
      (field_paper::writePaper(dir_.filePath(u"fields.docx"_s)), dir_.filePath(u"fields.docx"_s));
  QDateTime before_;
  QDateTime after_;
  WordFixture f;
};

// Opened, each page shows what Word shows: its header the first and the last chapter heading on
// it (the one before it on a page without one) and today's date, the body today's date and time
// and the recorded dates in their pictures and the placeholder of the answer, while the
// references to the chapter in the body keep their results; its footer its number and the count
// of pages in the words and numerals of their switches.
TEST_F(FieldPaperTest, EachPageShowsItsFieldsAsWordShowsThem) {
  open();
  model::Document& doc = active();
  ASSERT_EQ(doc.layoutFor(doc.mainStory()).pageCount(), 3);
  const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
  const QString header = u"%1 | %2 | "_s + today;
  const QStringList headers = {header.arg(kChapters[0], kChapters[0]),
                               header.arg(kChapters[1], kChapters[2]),
                               header.arg(kChapters[2], kChapters[2])};
  const QStringList footers = {u"第 一 页，共 叁 页 · 1st of three"_s,
                               u"第 二 页，共 叁 页 · 2nd of three"_s,
                               u"第 三 页，共 叁 页 · 3rd of three"_s};
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const field_paper::PageShows shows = field_paper::pageShows(doc, page);
    EXPECT_EQ(shows.header.toStdString(), headers[page - 1].toStdString());
    EXPECT_EQ(shows.footer.toStdString(), footers[page - 1].toStdString());
  }

  // The rows of a page that show text: the first two pages end in the page break before the
  // next chapter.
  const auto textRows = [&](int page) {
    QStringList rows = field_paper::pageShows(doc, page).body.split(u'\n');
    rows.removeAll(QString());
    return rows;
  };
  const QStringList body = textRows(1);
  ASSERT_EQ(body.size(), 9) << body.join(u'|').toStdString();
  EXPECT_EQ(body[0], kChapters[0]);
  EXPECT_EQ(body[1].toStdString(), now(u"'日期：'yyyy年M月d日"_s, body[1]));
  EXPECT_EQ(body[2].toStdString(), now(u"'时间：'HH:mm"_s, body[2]));
  EXPECT_EQ(body[3], u"创建："_s + recorded(field_paper::kCreated, u"yyyy-MM-dd HH:mm"_s));
  EXPECT_EQ(body[4], u"保存："_s + recorded(field_paper::kSaved, u"yyyy年M月d日 H时m分"_s));
  EXPECT_EQ(body[5], u"打印："_s + recorded(field_paper::kPrinted, u"yyyy/M/d"_s));
  EXPECT_EQ(body[6], u"答："_s + field_paper::kPlaceholder);
  EXPECT_EQ(body[7], u"本章："_s + field_paper::kOldResult);
  EXPECT_EQ(body[8], u"又："_s + field_paper::kOldResult);
  EXPECT_EQ(textRows(2).join(u'|').toStdString(),
            QStringList({kChapters[1], u"化学反应的类型。"_s, kChapters[2], u"溶液的浓度。"_s})
                .join(u'|')
                .toStdString());
  // Opening changes nothing the teacher would be asked to save.
  EXPECT_TRUE(doc.saved());

  const QString look = qEnvironmentVariable("WORDHOST_SCREENSHOT_DIR");
  if (!look.isEmpty()) {
    model::DocumentRenderer renderer(f.model->activeDocument());
    for (int page = 1; page <= 3; ++page)
      renderer.renderPage(page, 100).save(QDir(look).filePath(u"fields_page%1.png"_s.arg(page)));
  }
}

// Each field answers the type Word gives it, in the body, the header and the footer.
TEST_F(FieldPaperTest, FieldsAnswerTheirTypes) {
  Document doc = open();
  const auto expect = [](const Fields& fields, const auto& table) {
    ASSERT_EQ(fields.count(), int(std::size(table)));
    for (int i = 1; i <= fields.count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(fields.item(i).code().text(), QString::fromUtf16(table[i - 1].code));
      EXPECT_EQ(fields.item(i).type(), table[i - 1].type);
    }
  };
  expect(doc.fields(), field_paper::kBodyFields);
  expect(doc.headerRange(1, 1).fields(), field_paper::kHeaderFields);
  expect(doc.footerRange(1, 1).fields(), field_paper::kFooterFields);
}

// Fields.Update works the references to the chapter out, from the heading before them, and the
// dated fields again; their results are what the fields show.
TEST_F(FieldPaperTest, UpdateWorksOutTheReferencesToTheChapter) {
  Document doc = open();
  EXPECT_EQ(doc.fields().update(), 0);
  const Fields fields = doc.fields();
  EXPECT_EQ(fields.item(7).result().text(), kChapters[0]);
  EXPECT_EQ(fields.item(8).result().text(), kChapters[0]);
  const QString date = fields.item(1).result().text();
  EXPECT_EQ(date.toStdString(), now(u"yyyy年M月d日"_s, date));
  EXPECT_EQ(fields.item(4).result().text(),
            recorded(field_paper::kSaved, u"yyyy年M月d日 H时m分"_s));
}

// Saved unchanged, and after typing into the body and the header, every field comes back as
// read: its characters and its code, in the body, the header and the footer.
TEST_F(FieldPaperTest, SavedFieldsKeepTheirCodes) {
  const std::vector<xpath::Query> queries = {{u"document"_s, u"//w:fldChar/@w:fldCharType"_s},
                                             {u"document"_s, u"//w:instrText"_s},
                                             {u"header"_s, u"//w:fldChar/@w:fldCharType"_s},
                                             {u"header"_s, u"//w:instrText"_s},
                                             {u"footer"_s, u"//w:fldChar/@w:fldCharType"_s},
                                             {u"footer"_s, u"//w:instrText"_s},
                                             {u"footer"_s, u"//w:t"_s}};
  xpath::expectAsRead(paper_, saved(u"unchanged.docx"_s), queries);
  const QString typed = saved(u"typed.docx"_s, [&](Document& doc) {
    f.typeBefore(u"日期："_s, u"今天"_s);
    doc.headerRange(1, 1).insertBefore(u"化学 "_s);
  });
  xpath::expectAsRead(paper_, typed, queries);
  const auto found = xpath::found(typed, {{u"document"_s, u"//w:t[contains(., '今天')]"_s},
                                          {u"header"_s, u"//w:t[contains(., '化学')]"_s}});
  for (const auto& [query, nodes] : found) EXPECT_EQ(nodes.size(), 1u) << query.toStdString();
}

// A contents field whose begin has neither separator nor end, as a damaged paper gives one, with
// a sealing strip and questions after it. The field closes where its paragraph ends: the save
// writes it as a field, which the other program shows as nothing, and all after it stays.
TEST(StrayFieldBeginTest, ClosesAtTheEndOfItsParagraph) {
  using column_paper::paragraph;
  const QString body =
      paragraph(u"目录"_s) +
      uR"(<w:p><w:r><w:t>见下：</w:t></w:r><w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> TOC \o "1-3" \h \z \u </w:instrText></w:r></w:p>)"_s +
      paragraph(u"第一章 氧化还原反应"_s) + u"<w:p>"_s +
      column_paper::sealingStrip(20, 60, 30, 600, u"密封线内不要答题"_s) +
      uR"(<w:r><w:t>一、选择题</w:t></w:r></w:p>)"_s +
      paragraph(u"1. 下列反应属于氧化还原反应的是"_s);
  QTemporaryDir dir;
  const QString original = dir.filePath(u"stray.docx"_s);
  word_paper_test::writePaper(original, "<w:body>" + body.toUtf8() + "</w:body>");
  const QString saved = dir.filePath(u"saved.docx"_s);
  {
    WordFixture f;
    Document doc = f.app.documents().open(original);
    EXPECT_EQ(doc.fields().count(), 1);
    EXPECT_EQ(doc.fields().item(1).code().text().trimmed().toStdString(),
              R"(TOC \o "1-3" \h \z \u)");
    doc.saveAs(saved);
    doc.close(wdDoNotSaveChanges);
  }
  const QString field = u"//w:p[w:r/w:instrText]/w:r/w:fldChar/@w:fldCharType"_s;
  const QString own = u"//*[namespace-uri() = '%1']"_s.arg(model::kOwnMarkup);
  const QString code = u"//w:t[contains(., 'TOC')]"_s;
  const QString strip = u"//wps:txbx//w:t/text()"_s;
  std::map<QString, QStringList> found = xpath::found(saved, {{u"document"_s, field},
                                                              {u"document"_s, own},
                                                              {u"document"_s, code},
                                                              {u"document"_s, strip}});
  const auto nodes = [&](const QString& xpath) {
    return found[u"document\t"_s + xpath].join(u'|').toStdString();
  };
  EXPECT_EQ(nodes(field), "begin|end");
  EXPECT_EQ(nodes(own), "");
  EXPECT_EQ(nodes(code), "");
  EXPECT_EQ(nodes(strip), "密封线内不要答题");

  // The other program reads the saved paper as this one does: no code as text, all else there.
  if (QStandardPaths::findExecutable(u"soffice"_s).isEmpty())
    GTEST_SKIP() << "soffice is not installed: it reads the saved paper";
  const QString pdf = peer::convertToPdf(saved, dir.path());
  const QString text = peer::run(u"pdftotext"_s, {pdf, u"-"_s});
  EXPECT_FALSE(text.contains(u"TOC"_s)) << text.toStdString();
  for (const QString& shown : {u"见下："_s, u"第一章 氧化还原反应"_s, u"密封线内不要答题"_s,
                               u"1. 下列反应属于氧化还原反应的是"_s})
    EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << " in " << text.toStdString();
}

// A field whose code goes on past its paragraph's end is a field still; begins left open in
// more paragraphs than fields nest deep close each in its own and keep the fields after them.
TEST(StrayFieldBeginTest, ClosesOnlyWhatNothingLaterCloses) {
  const QString begin = uR"(<w:r><w:fldChar w:fldCharType="begin"/></w:r>)"_s;
  const auto code = [](const QString& text) {
    return uR"(<w:r><w:instrText xml:space="preserve">%1</w:instrText></w:r>)"_s.arg(text);
  };
  const QString result =
      uR"(<w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>3</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>)"_s;
  QString strays;
  for (int i = 0; i < model::kDeepestField + 5; ++i)
    strays += u"<w:p>"_s + begin + code(u" XE 氧化剂 "_s) + u"</w:p>"_s;
  const struct {
    const char* name;
    QString body;
    int fields;
    std::string last;  // the last field's code
  } cases[] = {
      {"a code across a paragraph's end",
       u"<w:p>"_s + begin + code(u" IF 1 = 1 "_s) + u"</w:p><w:p>"_s + code(u"\"是\" "_s) + result +
           u"</w:p>"_s,
       1, "IF 1 = 1 \r\"是\""},
      {"more strays than fields nest",
       strays + u"<w:p>"_s + begin + code(u" PAGE "_s) + result + u"</w:p>"_s,
       model::kDeepestField + 6, "PAGE"},
  };
  QTemporaryDir dir;
  WordFixture f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(u"paper.docx"_s);
    word_paper_test::writePaper(path, "<w:body>" + c.body.toUtf8() + "</w:body>");
    Document doc = f.app.documents().open(path);
    ASSERT_EQ(doc.fields().count(), c.fields);
    EXPECT_EQ(doc.fields().item(c.fields).code().text().trimmed().toStdString(), c.last);
    doc.close(wdDoNotSaveChanges);
  }
}

}  // namespace
}  // namespace word
