#pragma once

class QWidget;

namespace forms {

// A panel of rich-text boxes in their usual states, for looking at them: a locked record display
// with lowered formula counts, an edit box with a selection, and raised charges in bold.
QWidget* makeRichTextBoxSamples(QWidget* parent);

}  // namespace forms
