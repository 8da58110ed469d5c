#include "examtools/paper_protection.h"

#include <QPointer>
#include <optional>
#include <vector>

#include "engine/word_step.h"
#include "examtools/edit_refusal.h"
#include "examtools/exam_host.h"
#include "examtools/information.h"
#include "examtools/live_text.h"
#include "examtools/screen_updating.h"
#include "platform/desktop/desktop.h"
#include "platform/word/api/revision_api.h"
#include "platform/word/api/shape_api.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/constants.h"

namespace examtools {
namespace {

constexpr int kTextEffect3 = 2;     // the preset text effect of the watermark
constexpr int kPlainTextShape = 1;  // its preset shape: plain text
constexpr int kSendBehindText = 5;  // z-order: behind the text
constexpr int kPictureShape = 13;   // a picture among the shapes
constexpr double kWatermarkLeft = 180;
constexpr double kWatermarkTop = 120;
constexpr double kWidestWatermark = 288;  // wider or narrower than these: 288 by 38
constexpr double kNarrowestWatermark = 200;
constexpr double kCorrectedHeight = 38;
constexpr double kWatermarkRotation = -45;
constexpr double kCopyDown = 135;  // each copy below and left of the one before
constexpr double kCopyLeft = -35;

QString progress(int pages, int page) {
  return QStringLiteral("该文档共有%1页试题\r当前正在处理第%2页试题。").arg(pages).arg(page);
}

// Lays the four copies of the watermark on the page where the selection stands. Each copy goes
// into `laid` the moment it exists, so that a failure can take away even one not yet named.
void addWatermarks(const word::Application& app, const Watermark& mark,
                   std::vector<word::Shape>& laid) {
  const word::Shape added = app.activeDocument().shapes().addTextEffect(
      kTextEffect3, mark.text, mark.font, mark.size, kWatermarkLeft, kWatermarkTop, false, true);
  laid.push_back(added);
  added.select();
  const word::Selection sel = app.selection();
  const word::Shape first = sel.shapeRange();
  const double width = first.width();
  if (width > kWidestWatermark || width < kNarrowestWatermark) {
    first.setHeight(kCorrectedHeight);
    first.setWidth(kWidestWatermark);
  }
  first.setRotation(kWatermarkRotation);
  first.fill().foreColor().setRgb(int(mark.color));
  first.line().foreColor().setRgb(int(mark.color));
  first.textEffect().setPresetShape(kPlainTextShape);
  first.zOrder(kSendBehindText);
  first.setName(watermarkNames().at(0));
  for (int k = 1; k < watermarkNames().size(); ++k) {
    sel.copy();
    sel.paste();
    const word::Shape copy = sel.shapeRange();
    laid.push_back(copy);
    copy.incrementTop(kCopyDown);
    copy.incrementLeft(kCopyLeft);
    copy.setName(watermarkNames().at(k));
  }
  clearSystemClipboard();
}

// Deletes whichever copies of the watermark the document holds.
void deleteWatermarks(const word::Document& doc) {
  for (const QString& name : watermarkNames()) {
    engine::step(engine::ignoreError, [&] { doc.shapes().item(name).remove(); });
  }
}

// After a failure: the copies laid on the page in work, named or not.
void deleteLaid(std::vector<word::Shape>& laid) {
  for (const word::Shape& shape : laid) engine::step(engine::ignoreError, [&] { shape.remove(); });
  laid.clear();
}

int pageStart(const word::Selection& sel, int page) {
  return sel.goTo(word::wdGoToPage, word::wdGoToNext, 1, QString::number(page)).start();
}

// Floating pictures of the new document become inline, in collection order.
void makePicturesInline(const word::Document& doc) {
  const word::Shapes shapes = doc.shapes();
  int i = 1;
  while (i <= shapes.count()) {
    const word::Shape shape = shapes.item(i);
    if (shape.type() == kPictureShape) {
      shape.convertToInlineShape();  // it leaves the collection: the next one moves up
    } else {
      ++i;
    }
  }
}

// Shows the text of a document as it reads once its revisions are accepted while it lives, and
// the revisions with their marks again at its end.
class ReviewMarksHidden {
 public:
  explicit ReviewMarksHidden(word::View view) : view_(std::move(view)) {
    view_.setShowRevisionsAndComments(false);
  }
  ~ReviewMarksHidden() {
    engine::step(engine::ignoreError, [&] { view_.setShowRevisionsAndComments(true); });
  }
  ReviewMarksHidden(const ReviewMarksHidden&) = delete;
  ReviewMarksHidden& operator=(const ReviewMarksHidden&) = delete;

 private:
  word::View view_;
};

// Whether the paper shows reviewers' marks, and what the user wants pictured then.
enum class ReviewMarks { None, Final, Shown, Cancelled };

ReviewMarks askAboutReviewMarks(const word::Application& app) {
  bool shown = false;
  engine::step(engine::ignoreError, [&] {
    const word::Document doc = app.activeDocument();
    shown = doc.activeWindow().view().showRevisionsAndComments() && doc.revisions().count() > 0;
  });
  if (!shown) return ReviewMarks::None;
  // The copy goes to students: the reviewers' struck and inserted words must not reach them
  // unasked, as a paper with markup is not printed unasked.
  const int answer = desktop::MsgBox(
      QStringLiteral("该试卷含有修订，修订标记（删除和插入的文字）将显示在保护文档中。\n\n"
                     "是否按最终文本（接受所有修订后的文字）生成保护文档？\n"
                     "选择“否”将连同修订标记一起生成。"),
      desktop::vbYesNoCancel + desktop::vbExclamation, examTitle());
  return answer == desktop::vbYes  ? ReviewMarks::Final
         : answer == desktop::vbNo ? ReviewMarks::Shown
                                   : ReviewMarks::Cancelled;
}

}  // namespace

const QStringList& watermarkNames() {
  static const QStringList names = {
      QStringLiteral("试题保护水印_1"), QStringLiteral("试题保护水印_2"),
      QStringLiteral("试题保护水印_3"), QStringLiteral("试题保护水印_4")};
  return names;
}

bool ProtectPaper(const word::Application& app, const Watermark& watermark) {
  if (paperRefusesEdits(app)) return false;
  const ReviewMarks marks = askAboutReviewMarks(app);
  if (marks == ReviewMarks::Cancelled) return false;
  std::optional<ReviewMarksHidden> final;
  QPointer<information> status;
  std::optional<word::Document> source;
  std::vector<word::Shape> laid;
  try {
    source = app.activeDocument();
    if (marks == ReviewMarks::Final) final.emplace(source->activeWindow().view());
    const word::Document copy = app.documents().add();
    source->activate();
    const word::Selection sel = app.selection();
    // From the start of the main text, so that the first page carries its watermark and its
    // range ends where the page does, wherever the user left the caret (a header included).
    caretToMainText(*source);
    const int pages = sel.information(word::wdNumberOfPagesInDocument).toInt();
    status = showStatusWindow();
    const ScreenUpdatingOff screen(app);
    for (int page = 1; page <= pages; ++page) {
      if (status) status->report(progress(pages, page));
      laid.clear();
      addWatermarks(app, watermark, laid);
      const int start = pageStart(sel, page);
      const int end = page == pages ? source->content().end() : pageStart(sel, page + 1);
      source->range(start, end).select();
      sel.copyAsPicture();
      sel.moveRight(word::wdCharacter, 1);
      deleteWatermarks(*source);
      // Gone now: a failure further on must not delete them again, which would leave a step
      // in the paper's history.
      laid.clear();
      const word::Selection into = copy.activeWindow().selection();
      into.pasteSpecial(word::wdPasteMetafilePicture);
      into.collapse(word::wdCollapseEnd);
      into.typeParagraph();
      clearSystemClipboard();
    }
    makePicturesInline(copy);
    copy.activate();
    app.selection().homeKey(word::wdStory, word::wdMove);
  } catch (const word::AutomationError&) {
    // The user's paper must not keep a watermark of a page that was not finished.
    deleteLaid(laid);
    if (source) deleteWatermarks(*source);
    clearSystemClipboard();
    return false;
  }
  if (status) status->report(QStringLiteral("试题处理完毕。"));
  return true;
}

}  // namespace examtools
