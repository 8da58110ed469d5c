#include "platform/word/files/docx_data_binding.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "platform/word/base/automation_error.h"
#include "platform/word/base/edit_step.h"
#include "platform/word/files/docx_content_controls.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/ooxml_package.h"
#include "platform/word/text/date_pictures.h"

namespace word::docx {
namespace {

// One step of a path: an element by namespace and local name, the index-th of its name.
struct Step {
  QString ns;
  QString name;
  int index = 1;
};

// The paths Word writes for a binding are absolute steps down from the root, each a name with a
// declared prefix and a position ("/ns0:school[1]/ns0:name[1]"); that subset is all this
// evaluator reads. Anything else (attributes, other predicates, axes) finds nothing, and the
// control keeps its cached text.
std::optional<std::vector<Step>> parsePath(const DataBinding& binding) {
  static const QRegularExpression kPrefix(QStringLiteral(R"(xmlns:([\w.-]+)\s*=\s*(['"])(.*?)\2)"));
  static const QRegularExpression kStep(
      QStringLiteral(R"(^(?:([\w.-]+):)?([\w.-]+)(?:\[([1-9]\d{0,8})\])?$)"));
  QHash<QString, QString> prefixes;
  for (auto m = kPrefix.globalMatch(binding.prefixes); m.hasNext();) {
    const QRegularExpressionMatch p = m.next();
    prefixes.insert(p.captured(1), p.captured(3));
  }
  if (!binding.xpath.startsWith(u'/')) return std::nullopt;
  std::vector<Step> steps;
  for (const QString& text : binding.xpath.mid(1).split(u'/')) {
    const QRegularExpressionMatch m = kStep.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    Step step;
    if (m.hasCaptured(1) && !m.captured(1).isEmpty()) {
      if (!prefixes.contains(m.captured(1))) return std::nullopt;
      step.ns = prefixes.value(m.captured(1));
    }
    step.name = m.captured(2);
    if (m.hasCaptured(3) && !m.captured(3).isEmpty()) step.index = m.captured(3).toInt();
    steps.push_back(std::move(step));
  }
  if (steps.empty()) return std::nullopt;
  return steps;
}

// A part's text as decoded, with how to encode it back as it was.
struct Decoded {
  QString text;
  QStringConverter::Encoding encoding = QStringConverter::Utf8;
  bool bom = false;
};

std::optional<Decoded> decode(const QByteArray& data) {
  Decoded d;
  if (data.startsWith("\xFF\xFE")) {
    d.encoding = QStringConverter::Utf16LE;
    d.bom = true;
  } else if (data.startsWith("\xFE\xFF")) {
    d.encoding = QStringConverter::Utf16BE;
    d.bom = true;
  } else {
    d.bom = data.startsWith("\xEF\xBB\xBF");
  }
  QStringDecoder decoder(d.encoding);
  d.text = decoder(data);
  if (decoder.hasError()) return std::nullopt;
  return d;
}

// The element a path finds in a part's text: its text, and where its content stands.
struct Found {
  QString value;
  qsizetype contentStart = 0;  // just past its start tag
  qsizetype contentEnd = 0;    // where its end tag begins
  bool empty = false;          // written as one empty-element tag, which ends at contentStart
  QString qualifiedName;
};

std::optional<Found> locate(const QString& text, const std::vector<Step>& steps) {
  QXmlStreamReader xml(text);
  std::vector<int> seen(steps.size(), 0);
  std::size_t depth = 0;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) return std::nullopt;  // its parent held none
    if (token != QXmlStreamReader::StartElement) continue;
    const Step& step = steps[depth];
    if (xml.namespaceUri() != step.ns || xml.name() != step.name || ++seen[depth] != step.index) {
      xml.skipCurrentElement();
      continue;
    }
    if (++depth < steps.size()) continue;
    Found f;
    f.qualifiedName = xml.qualifiedName().toString();
    // The reader stands just past the start tag, or on the end of an empty-element tag.
    f.contentStart = text.indexOf(u'>', std::max<qsizetype>(0, xml.characterOffset() - 1)) + 1;
    f.empty = f.contentStart >= 2 && text[f.contentStart - 2] == u'/';
    f.value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    if (xml.hasError()) return std::nullopt;
    f.contentEnd = f.empty ? f.contentStart : text.lastIndexOf(u"</", xml.characterOffset() - 1);
    if (f.contentStart <= 0 || f.contentEnd < f.contentStart) return std::nullopt;
    return f;
  }
  return std::nullopt;
}

QString escaped(const QString& value) {
  QString out = value.toHtmlEscaped();
  out.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  return out;
}

// A control bound to custom XML, and its binding.
struct BoundControl {
  ContentControl control;
  DataBinding binding;
};

// The controls of `story` bound to custom XML, in the order they stand.
std::vector<BoundControl> boundControls(const model::Document& doc, const model::Story& story) {
  std::vector<BoundControl> out;
  for (const ContentControl& c : contentControls(doc, story)) {
    const model::KeptXml* binding =
        c.properties ? childNamed(*c.properties, u"dataBinding") : nullptr;
    if (!binding) continue;
    out.push_back({c,
                   {binding->attribute(QStringLiteral("xpath")),
                    binding->attribute(QStringLiteral("prefixMappings")),
                    binding->attribute(QStringLiteral("storeItemID"))}});
  }
  return out;
}

// Every story a bound control may stand in: the main text, headers and footers, notes and text
// boxes, those floating in a header or another text box among them.
std::vector<std::shared_ptr<model::Story>> storiesOf(const model::Document& doc) {
  std::vector<std::shared_ptr<model::Story>> out = doc.textStories();
  for (const auto& [id, note] : doc.endnotes) out.push_back(note);
  const std::function<void(const model::Shape&)> boxes = [&](const model::Shape& s) {
    if (s.text) out.push_back(s.text);
    for (const auto& member : s.items) boxes(*member);
  };
  for (const auto& [id, o] : doc.inlineObjects) {
    if (o.floating) boxes(*o.floating);
  }
  return out;
}

const QString kItemPropertiesType =
    QStringLiteral("application/vnd.openxmlformats-officedocument.customXmlProperties+xml");

// The item id the properties part `props` gives its item.
QString itemId(const QByteArray& props) {
  QXmlStreamReader xml(props);
  while (xml.readNextStartElement()) {
    for (const QXmlStreamAttribute& a : xml.attributes()) {
      if (a.name() == u"itemID") return a.value().toString();
    }
    break;
  }
  return {};
}

// The custom XML item whose properties give it the id `storeItem`; null when the document keeps
// none.
model::KeptPart* boundPart(model::KeptPackage& kept, const QString& storeItem) {
  if (storeItem.isEmpty()) return nullptr;
  for (const model::KeptPart& props : kept.parts) {
    if (props.contentType != kItemPropertiesType ||
        itemId(props.data).compare(storeItem, Qt::CaseInsensitive) != 0)
      continue;
    for (model::KeptPart& item : kept.parts) {
      for (const model::KeptRelation& r : item.relations) {
        if (!r.external && ooxml::resolveTarget(item.name, r.target) == props.name) return &item;
      }
    }
  }
  return nullptr;
}

// A multi-line value's lines stand apart by line breaks in the text, by LF in the part.
QString shownValue(QString value) {
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace(u'\n', QChar(model::kLineBreak));
  return value;
}

// A date as the part holds it (ISO 8601: "2026-09-01T00:00:00Z" or "2026-09-01") written in the
// date control's picture, its names in the control's language. The date and time are shown as
// written, whatever zone they name. Nothing when it has no picture or the value is no date.
std::optional<QString> shownDate(const model::KeptXml& date, const QString& value) {
  const model::KeptXml* picture = childNamed(date, u"dateFormat");
  if (!picture) return std::nullopt;
  const QDateTime when = QDateTime::fromString(value.trimmed(), Qt::ISODate);
  if (!when.isValid()) return std::nullopt;
  const model::KeptXml* lid = childNamed(date, u"lid");
  const bool chinese = lid && lid->attribute(QStringLiteral("val")).startsWith(u"zh");
  return model::dateInPicture(QDateTime(when.date(), when.time()),
                              picture->attribute(QStringLiteral("val")), chinese);
}

// The text of the item of a list whose value is `value`, its value where it names no text; for
// a combo box whose items hold none, the value itself, which a drop-down list cannot show.
std::optional<QString> shownItem(const model::KeptXml& list, const QString& value, bool combo) {
  for (const model::KeptXml& item : list.children) {
    if (item.name != u"listItem" || item.attribute(QStringLiteral("value")) != value) continue;
    const QString text = item.attribute(QStringLiteral("displayText"));
    return text.isEmpty() ? value : text;
  }
  if (combo) return value;
  return std::nullopt;
}

// A check box's state as the part holds it; nothing when the value is neither.
std::optional<bool> boundState(const QString& value) {
  const QString v = value.trimmed();
  if (v == u"true" || v == u"1") return true;
  if (v == u"false" || v == u"0") return false;
  return std::nullopt;
}

// The symbol a check box shows in `state`, from its state's character code (hex).
std::optional<QString> stateSymbol(const model::KeptXml& box, bool state) {
  const model::KeptXml* symbol = childNamed(box, state ? u"checkedState" : u"uncheckedState");
  bool ok = false;
  const uint code = symbol ? symbol->attribute(QStringLiteral("val")).toUInt(&ok, 16) : 0;
  if (!ok || code == 0 || code > 0x10FFFF || QChar::isSurrogate(code)) return std::nullopt;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
}

// Records a check box's state in its properties, where Checked reads it and saving writes it.
void setChecked(model::KeptXml& props, bool state) {
  const QString val = state ? QStringLiteral("1") : QStringLiteral("0");
  for (model::KeptXml& box : props.children) {
    if (box.name != u"checkbox") continue;
    auto checked = std::ranges::find_if(
        box.children, [](const model::KeptXml& e) { return e.name == u"checked"; });
    if (checked == box.children.end()) {
      model::KeptXml e{box.ns, QStringLiteral("checked"), {}, {}, {}, model::KeptKind::Checked};
      checked = box.children.insert(box.children.begin(), std::move(e));
    }
    checked->attributes = {{box.ns, QStringLiteral("val"), val}};
  }
}

// A picture control shows the image the part holds (in base64) in the box of the picture it
// cached, which stays in the file as read; one whose value is no image keeps its picture.
void showBoundPicture(model::Document& doc, const model::Story& story, const ContentControl& at,
                      const QString& value) {
  const auto decoded = QByteArray::fromBase64Encoding(value.simplified().remove(u' ').toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return;
  QByteArray bytes = decoded.decoded;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer);
  if (format.isEmpty() || QImage::fromData(bytes).isNull()) return;
  for (int i = at.start + 1; i < at.end; ++i) {
    if (story.charAt(i) != model::kInlineObject) continue;
    const auto o = doc.inlineObjects.find(int(story.auxAt(i)));
    if (o == doc.inlineObjects.end() || !o->second.picture) continue;
    o->second.boundPicture = model::Picture{bytes, QString::fromLatin1(format)};
    return;
  }
}

// What a control shows of the value `value` its binding finds, as Word shows it by the control's
// kind: a text control the value, a date control the date in its picture, a list the item it
// names, a check box its state's symbol. Nothing where the control keeps the text it cached.
std::optional<QString> shownFor(const model::KeptXml& props, const QString& value) {
  if (childNamed(props, u"text")) return shownValue(value);
  if (const model::KeptXml* date = childNamed(props, u"date")) return shownDate(*date, value);
  if (const model::KeptXml* list = childNamed(props, u"dropDownList"))
    return shownItem(*list, value, false);
  if (const model::KeptXml* list = childNamed(props, u"comboBox"))
    return shownItem(*list, value, true);
  if (const model::KeptXml* box = childNamed(props, u"checkbox")) {
    const std::optional<bool> state = boundState(value);
    return state ? stateSymbol(*box, *state) : std::nullopt;
  }
  return std::nullopt;
}

// The item of a list that shows `text`: whose text it is, or whose value where it names none.
const model::KeptXml* itemShowing(const model::KeptXml& list, const QString& text) {
  for (const model::KeptXml& item : list.children) {
    if (item.name != u"listItem") continue;
    const QString shown = item.attribute(QStringLiteral("displayText"));
    if ((shown.isEmpty() ? item.attribute(QStringLiteral("value")) : shown) == text) return &item;
  }
  return nullptr;
}

// The date a date control's text gives in its picture and language.
std::optional<QDateTime> typedDate(const model::KeptXml& date, const QString& text) {
  const model::KeptXml* picture = childNamed(date, u"dateFormat");
  if (!picture) return std::nullopt;
  const model::KeptXml* lid = childNamed(date, u"lid");
  return model::dateFromPicture(text, picture->attribute(QStringLiteral("val")),
                                lid && lid->attribute(QStringLiteral("val")).startsWith(u"zh"));
}

// A date as a date control's w:fullDate holds it, and a part an xsd dateTime.
QString fullDate(const QDateTime& when) {
  return when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

// Records in a date control's properties (under its start `start`) the date its text now gives.
void setFullDate(model::KeptXml& start, const QDateTime& when) {
  for (model::KeptXml& props : start.children) {
    if (props.name != u"sdtPr") continue;
    for (model::KeptXml& date : props.children) {
      if (date.name != u"date") continue;
      auto a = std::ranges::find_if(date.attributes, [](const model::KeptXml::Attribute& a) {
        return a.name == u"fullDate";
      });
      if (a == date.attributes.end())
        date.attributes.append({date.ns, QStringLiteral("fullDate"), fullDate(when)});
      else
        a->value = fullDate(when);
    }
  }
}

// What a control's text `text` puts in its part, as Word writes it by the control's kind: a check
// box its state ("true" or "false"), whatever symbol shows it; a text control its text; a combo box
// its text, or the value of the item whose text it is; a drop-down list only an item's value; a
// date control the date its picture reads in the text as the control maps dates
// (w:storeMappedDataAs: an xsd dateTime unless it says a date or the text), text that is no date as
// it stands. Nothing where the kind takes no typed value.
std::optional<QString> typedValue(const model::KeptXml& props, const QString& text) {
  if (childNamed(props, u"text")) return text;
  if (const model::KeptXml* list = childNamed(props, u"comboBox")) {
    const model::KeptXml* item = itemShowing(*list, text);
    return item ? item->attribute(QStringLiteral("value")) : text;
  }
  if (const model::KeptXml* list = childNamed(props, u"dropDownList")) {
    const model::KeptXml* item = itemShowing(*list, text);
    if (!item) return std::nullopt;
    return item->attribute(QStringLiteral("value"));
  }
  if (const model::KeptXml* date = childNamed(props, u"date")) {
    const std::optional<QDateTime> when = typedDate(*date, text);
    const model::KeptXml* mapped = childNamed(*date, u"storeMappedDataAs");
    const QString as = mapped ? mapped->attribute(QStringLiteral("val")) : QString();
    if (!when || as == u"text") return text;
    return as == u"date" ? when->date().toString(Qt::ISODate) : fullDate(*when);
  }
  // A check box's state, as Word writes it.
  if (childNamed(props, u"checkbox"))
    return isTicked(&props) ? QStringLiteral("true") : QStringLiteral("false");
  return std::nullopt;
}

}  // namespace

std::optional<QString> boundValue(const QByteArray& part, const DataBinding& binding) {
  const std::optional<std::vector<Step>> steps = parsePath(binding);
  const std::optional<Decoded> d = steps ? decode(part) : std::nullopt;
  if (!d) return std::nullopt;
  const std::optional<Found> f = locate(d->text, *steps);
  if (!f) return std::nullopt;
  return f->value;
}

std::optional<QByteArray> withBoundValue(const QByteArray& part, const DataBinding& binding,
                                         const QString& value) {
  const std::optional<std::vector<Step>> steps = parsePath(binding);
  std::optional<Decoded> d = steps ? decode(part) : std::nullopt;
  if (!d) return std::nullopt;
  const std::optional<Found> f = locate(d->text, *steps);
  if (!f) return std::nullopt;
  if (f->empty) {
    d->text.replace(f->contentStart - 2, 2,
                    u'>' + escaped(value) + QStringLiteral("</") + f->qualifiedName + u'>');
  } else {
    d->text.replace(f->contentStart, f->contentEnd - f->contentStart, escaped(value));
  }
  QStringEncoder encoder(
      d->encoding, d->bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
  return QByteArray(encoder(d->text));
}

void showBoundValues(model::Document& doc) {
  for (const std::shared_ptr<model::Story>& story : storiesOf(doc)) {
    std::vector<BoundControl> controls = boundControls(doc, *story);
    // From the last, so that what a control's new text moves is still to come.
    for (auto c = controls.rbegin(); c != controls.rend(); ++c) {
      const model::KeptPart* part = boundPart(doc.kept, c->binding.storeItem);
      const std::optional<QString> value = part ? boundValue(part->data, c->binding) : std::nullopt;
      // An empty value shows the control's placeholder, which its cached text already is.
      if (!value || value->isEmpty()) continue;
      const ContentControl& at = c->control;
      if (childNamed(*at.properties, u"picture")) {
        showBoundPicture(doc, *story, at, *value);
        continue;
      }
      const std::optional<QString> shown = shownFor(*at.properties, *value);
      if (!shown) continue;
      model::KeptXml& start = *doc.inlineObjects.at(at.object).kept;
      for (model::KeptXml& props : start.children) {
        if (props.name != u"sdtPr") continue;
        if (const std::optional<bool> state = boundState(*value)) setChecked(props, *state);
      }
      const QString cached = doc.text(*story, at.start + 1, at.end);
      if (cached == *shown || cached.contains(QChar(model::kParagraphMark))) continue;
      const model::FormatId format =
          story->formatIdAt(at.start + 1 < at.end ? at.start + 1 : at.start);
      story->remove(at.start + 1, at.end);
      story->insert(at.start + 1, *shown, format);
      // What it shows now is the value, no longer its placeholder.
      for (model::KeptXml& props : start.children) {
        if (props.name != u"sdtPr") continue;
        std::erase_if(props.children,
                      [](const model::KeptXml& e) { return e.name == u"showingPlcHdr"; });
      }
    }
  }
}

void writeBoundValues(model::Document& doc) {
  // What the parts held before this save: a control still showing that was not typed into, and
  // leaves to the others bound to the same element what they write.
  std::map<const model::KeptPart*, QByteArray> before;
  for (const std::shared_ptr<model::Story>& story : storiesOf(doc)) {
    for (const BoundControl& c : boundControls(doc, *story)) {
      const model::KeptXml& props = *c.control.properties;
      // A control showing its placeholder holds no value.
      if (childNamed(props, u"showingPlcHdr")) continue;
      model::KeptPart* part = boundPart(doc.kept, c.binding.storeItem);
      if (!part) continue;
      QString text = doc.text(*story, c.control.start + 1, c.control.end);
      if (text.contains(QChar(model::kParagraphMark))) continue;
      const QByteArray& was = before.try_emplace(part, part->data).first->second;
      const std::optional<QString> held = boundValue(was, c.binding);
      if (!held) continue;
      text.replace(QChar(model::kLineBreak), u'\n');
      const std::optional<QString> value = typedValue(props, text);
      if (!value) continue;
      if (childNamed(props, u"checkbox")) {
        // A box's state changes the part where this holds the other state.
        const std::optional<bool> state = boundState(*held);
        if (!state || *state == (*value == u"true")) continue;
      } else {
        // One that could not show what the part held (nothing, or a date or an item its kind
        // cannot show) still has the text it cached, which tells nothing of what was typed.
        const bool typesText = childNamed(props, u"text") != nullptr;
        const std::optional<QString> shown =
            held->isEmpty() && !typesText ? std::nullopt : shownFor(props, *held);
        if (!shown || *shown == shownValue(text)) continue;
      }
      if (std::optional<QByteArray> data = withBoundValue(part->data, c.binding, *value))
        part->data = std::move(*data);
      if (const model::KeptXml* date = childNamed(props, u"date")) {
        if (const std::optional<QDateTime> when = typedDate(*date, text))
          setFullDate(*doc.inlineObjects.at(c.control.object).kept, *when);
      }
    }
  }
  // The other controls bound to what was written show it, as they would have while it was typed.
  if (std::ranges::any_of(before, [](const auto& p) { return p.first->data != p.second; }))
    showBoundValues(doc);
}

void setCheckBox(model::Document& doc, const ContentControl& box, bool checked) {
  const model::KeptXml* kind = box.properties ? childNamed(*box.properties, u"checkbox") : nullptr;
  if (!kind) raise(err::kCommandFailed);
  const std::vector<std::shared_ptr<model::Story>> stories = storiesOf(doc);
  const auto story = std::ranges::find_if(
      stories, [&](const std::shared_ptr<model::Story>& s) { return s.get() == box.story; });
  if (story == stories.end()) raise(err::kCommandFailed);
  model::Story& text = **story;
  const EditStep step;
  // Refused before anything changes: the state is recorded apart from the text.
  if (text.refusesEdit(box.start + 1, box.end)) raise(err::kProtectedArea);
  // Word's own symbols where the box names none.
  const QString symbol =
      stateSymbol(*kind, checked).value_or(checked ? QStringLiteral("☒") : QStringLiteral("☐"));
  if (doc.text(text, box.start + 1, box.end) != symbol) {
    const model::FormatId format =
        text.formatIdAt(box.start + 1 < box.end ? box.start + 1 : box.start);
    if (box.start + 1 < box.end) text.remove(box.start + 1, box.end);
    text.insert(box.start + 1, symbol, format);
  }
  doc.journal().objectsChanging();
  for (model::KeptXml& props : doc.inlineObjects.at(box.object).kept->children) {
    if (props.name == u"sdtPr") setChecked(props, checked);
  }
}

}  // namespace word::docx
