#pragma once

#include <QString>
#include <QStringList>

#include "platform/desktop/sys_color.h"
#include "platform/word/api/application.h"

namespace examtools {

// The watermark laid over every page before it is pictured.
struct Watermark {
  QString text;
  QString font;
  int size = 40;
  desktop::ColorRef color = 0xC0C0C0;
};

// The names of the four copies of the watermark on a page, the same on every page; they are
// how the command finds the copies again to delete them, so they must not be names a user's
// shapes could have.
const QStringList& watermarkNames();

// Turns the active document into a protected copy: a new, unsaved document holding every page
// of it as one picture, each carrying the watermark. The source keeps its content: the
// watermarks are deleted from it again, also when a step fails. Progress and the end are told
// in the exam tools' status window. A failure ends the command quietly with what was done so far
// in the new document. A paper showing reviewers' marks asks first whether to picture the text as
// it reads once they are accepted (the marks come back in the paper afterwards), with them, or
// not at all; a paper whose protection refuses edits (the watermarks are laid on it) says so and
// is not pictured. Returns whether every page was done.
bool ProtectPaper(const word::Application& app, const Watermark& watermark);

}  // namespace examtools
