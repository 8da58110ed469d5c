#pragma once

#include <QImage>
#include <QString>

namespace engine {

// The picture of a template entry as the word processor draws it, for the preview a palette
// hands to a drop window: the entry's shapes (or, for an entry of text, its text) at their
// natural size, 96 pixels an inch (`detail` times finer for a picture that is shown enlarged;
// the picture holds its resolution), on a transparent ground. A template file is indexed once while
// it stays unchanged, and each entry read once. An empty picture when the template or the entry is
// missing.
QImage EntryPreview(const QString& templatePath, const QString& entry, int detail = 1);

// Starts finding the entries of the template at `templatePath` on a thread of its own, so that
// the first preview of a palette opened soon after start does not wait for a large template
// (a preview asked for before it has ended waits for it).
void ReadEntryPreviewsAhead(const QString& templatePath);

}  // namespace engine
