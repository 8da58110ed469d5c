#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/word/document/document_model.h"
#include "platform/word/text/fields.h"

namespace word::model {

// A hyperlink in the text: markup round the runs it shows (w:hyperlink), or a HYPERLINK field.
struct Hyperlink {
  std::shared_ptr<Story> story;
  int start = 0;  // the text it shows, [start, end): its runs, or its field's result
  int end = 0;
  std::optional<FieldSpan> field;  // for a field
  std::size_t depth = 0;           // for markup: its place in the chain round its runs
  QString address;                 // a URL or file, "" for a place in the document only
  QString subAddress;              // the bookmark it leads to
  QString screenTip;
};

// The hyperlinks of `story` in the order they stand.
std::vector<Hyperlink> hyperlinksIn(const std::shared_ptr<Story>& story);

// Makes [start, end) of `story` a hyperlink to `address` and `subAddress` with `screenTip`
// (each "" for none), as Word's Hyperlinks.Add does: markup round the text, which takes the
// Hyperlink character style; `text`, when given, replaces the text first, and an empty span
// shows the address. Returns the hyperlink.
Hyperlink addHyperlink(const std::shared_ptr<Story>& story, int start, int end,
                       const QString& address, const QString& subAddress, const QString& screenTip,
                       const std::optional<QString>& text);
// Takes the hyperlink away; its text stays.
void removeHyperlink(const Hyperlink& link);

}  // namespace word::model
