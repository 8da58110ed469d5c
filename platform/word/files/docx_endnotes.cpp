/*
 * Gives the endnote references of the main text the numbers they show, stored on their inline
 * objects. Format and start are looked up property by property, then one pass numbers the
 * references in text order, whatever their ids.
 */
#include "platform/word/files/docx_endnotes.h"

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/text/number_formats.h"

namespace word::docx {

void numberEndnotes(model::Document& doc, const model::KeptXml* section) {
  const model::KeptXml* props = section ? childNamed(*section, u"endnotePr") : nullptr;
  const model::KeptXml* settings = keptNamed(doc.kept.settings, u"endnotePr");
  // A property the section leaves unsaid is the settings'.
  const auto stated = [&](const QString& name) -> QString {
    for (const model::KeptXml* p : {props, settings}) {
      if (const model::KeptXml* e = p ? childNamed(*p, name) : nullptr)
        return e->attribute(QStringLiteral("val"));
    }
    return {};
  };
  const QString format = stated(QStringLiteral("numFmt"));
  bool ok = false;
  // A missing, malformed or non-positive start counts from 1.
  int n = stated(QStringLiteral("numStart")).toInt(&ok);
  if (!ok || n < 1) n = 1;
  const model::Story& main = *doc.mainStory();
  for (int i = 0; i < main.length(); ++i) {
    if (main.charAt(i) != model::kInlineObject) continue;
    const auto it = doc.inlineObjects.find(int(main.auxAt(i)));
    if (it == doc.inlineObjects.end()) continue;
    model::InlineObject& o = it->second;
    // Other inline objects are passed over without using up a number.
    if (!o.kept || o.kept->name != u"endnoteReference") continue;
    o.shown = format.isEmpty() ? model::romanNumeral(n) : model::numberInFormat(n, format);
    // Allows half the scaled height per character, so "iii" gets three times the width of "i".
    o.width = o.shown.size() * o.height * model::kNoteMarkScale / 2;
    ++n;
  }
}

}  // namespace word::docx
