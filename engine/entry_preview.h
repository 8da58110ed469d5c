#pragma once

#include <QImage>
#include <QString>

namespace engine {

// The picture of a template entry as the word processor draws it, for the preview a palette
// hands to a drop window: the entry's shapes (or, for an entry of text, its text) at their
// natural size, 96 pixels an inch (`detail` times finer for a picture that is shown enlarged;
// the picture holds its resolution), on a transparent ground. A template file is read once while
// it stays unchanged. An empty picture when the template or the entry is missing.
QImage EntryPreview(const QString& templatePath, const QString& entry, int detail = 1);

}  // namespace engine
