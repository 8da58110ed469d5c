/*
 * Paints the pictures for the add-in's three bars: each list of icon names goes through faces(),
 * which has face() draw every icon onto a small grey square. Each public method builds its list on
 * its first call and returns a reference to that same list from then on. The order of the names is
 * the order of the pictures and runs parallel to the tooltip lists, so a name and its tip have to
 * move together.
 */
#include "apps/quillet/addin/pic_form.h"

#include <QPainter>

#include "shell/tool_icons.h"

namespace quillet {
namespace {

// A face: the icon drawn over the light grey of a tool bar, so that it reads on any bar colour
// the word processor gives.
QImage face(const char* icon) {
  QImage image(PicForm::kFaceSide, PicForm::kFaceSide, QImage::Format_RGB888);
  // A new QImage holds uninitialised pixels and this format has no alpha, so the fill must come
  // before the drawing.
  image.fill(QColor(0xF0, 0xF0, 0xF0));
  QPainter painter(&image);
  painter.drawImage(0, 0, shell::toolIcon(QString::fromLatin1(icon), PicForm::kFaceSide).image);
  return image;
}

std::vector<QImage> faces(std::initializer_list<const char*> icons) {
  std::vector<QImage> list;
  for (const char* icon : icons) list.push_back(face(icon));
  return list;
}

}  // namespace

const std::vector<QImage>& PicForm::btPic() {
  static const std::vector<QImage> pictures = faces({
      "radical",
      "fraction",
      "equations-left-brace",
      "equations-right-brace",
      "parentheses",
      "square-brackets",
      "curly-braces",
      "absolute-value",
      "overline",
      "arc",
      "vector",
      "sum",
      "sum-complex-limits",
      "product",
      "integral-limits-over",
      "integral-limits-right",
      "matrix",
      "super-and-subscript",
      "superscript",
      "subscript",
      "symbols",
      "download",
  });
  return pictures;
}

const std::vector<QImage>& PicForm::tTPic() {
  // Index 20, protect-document, pairs with the tip at index 20 of examTips().
  static const std::vector<QImage> pictures = faces({
      "answer-settings",
      "mark-answer",
      "hide-answers",
      "show-answers",
      "collect-answers",
      "spread-answers",
      "question-down",
      "question-up",
      "lines-down",
      "lines-up",
      "select-question",
      "select-next-question",
      "select-previous-question",
      "new-question-number",
      "bullet",
      "remove-numbering",
      "align-choices",
      "format-field-numbers",
      "format-list-numbers",
      "format-text-numbers",
      "protect-document",
      "download",
  });
  return pictures;
}

const std::vector<QImage>& PicForm::zTPic() {
  // Five pictures stand against six entries in specialTips(), whose last is empty.
  static const std::vector<QImage> pictures = faces({
      "start-chemistry",
      "start-physics",
      "character-codes",
      "shared-templates",
      "download",
  });
  return pictures;
}

}  // namespace quillet
