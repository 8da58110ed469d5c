/*
 * Finds content controls by walking the characters of a story. The start and the end of kept
 * markup are each one inline-object character, whose aux value is a key into doc.inlineObjects;
 * controlAt pairs a start with its end, and the public functions differ in which starts they try.
 * The results point into the document (its story and the kept w:sdtPr), so they hold only while
 * those stay in place. describe and isTicked then read the properties.
 */
#include "platform/word/files/docx_content_controls.h"

#include "platform/word/base/constants.h"
#include "platform/word/files/docx_kept_xml.h"

namespace word::docx {
namespace {

// The two starts differ in level: ControlStart stands round runs, BlockStart round paragraphs.
bool isStart(model::KeptPlace p) {
  return p == model::KeptPlace::ControlStart || p == model::KeptPlace::BlockStart;
}

// The kept markup the character at `pos` of `story` stands for, or null.
const model::InlineObject* keptAt(const model::Document& doc, const model::Story& story, int pos) {
  // The aux value is looked up as an object id only at an inline-object character. An object that
  // keeps no markup also gives null.
  if (story.charAt(pos) != model::kInlineObject) return nullptr;
  const auto o = doc.inlineObjects.find(int(story.auxAt(pos)));
  return o != doc.inlineObjects.end() && o->second.kept ? &o->second : nullptr;
}

// The control starting at `start`, through the character that ends it; nothing when its end is
// missing.
std::optional<ContentControl> controlAt(const model::Document& doc, const model::Story& story,
                                        int start) {
  const model::InlineObject* begin = keptAt(doc, story, start);
  // Custom XML uses the same start places, so the kind is checked too. Only the start needs it, as
  // the pairing below counts both sorts.
  if (!begin || !isStart(begin->keptPlace) || begin->kept->kind != model::KeptKind::ContentControl)
    return std::nullopt;
  // Controls and custom XML round runs pair their starts and ends, and so do those round
  // paragraphs.
  const model::KeptPlace endPlace = begin->keptPlace == model::KeptPlace::ControlStart
                                        ? model::KeptPlace::ControlEnd
                                        : model::KeptPlace::BlockEnd;
  // Counts the starts of the same level opened since `start`. With starts at 2 and 4 and ends at 6
  // and 9, the control at 2 goes to depth 1 at 4, back to 0 at 6, and ends at 9, where the depth
  // is already 0.
  int depth = 0;
  for (int i = start + 1; i < story.length(); ++i) {
    const model::InlineObject* o = keptAt(doc, story, i);
    if (!o) continue;
    // Markup of the other level neither raises nor lowers the depth.
    if (o->keptPlace == begin->keptPlace) ++depth;
    if (o->keptPlace == endPlace && depth-- == 0)
      return ContentControl{&story, int(story.auxAt(start)), start, i,
                            childNamed(*begin->kept, u"sdtPr")};
  }
  return std::nullopt;
}

// Missing properties, a missing element and a missing val all give an empty string.
QString value(const model::KeptXml* props, QStringView name) {
  const model::KeptXml* e = props ? childNamed(*props, name) : nullptr;
  return e ? e->attribute(QStringLiteral("val")) : QString();
}

// A control's type is told by which element its properties hold. The table's order decides if
// there are several, and a control with none of them, or without properties, is rich text.
int typeOf(const model::KeptXml* props) {
  static const std::pair<const char16_t*, int> kTypes[] = {
      {u"text", wdContentControlText},
      {u"picture", wdContentControlPicture},
      {u"comboBox", wdContentControlComboBox},
      {u"dropDownList", wdContentControlDropdownList},
      {u"docPartList", wdContentControlBuildingBlockGallery},
      {u"date", wdContentControlDate},
      {u"group", wdContentControlGroup},
      {u"checkbox", wdContentControlCheckBox},
      {u"repeatingSection", wdContentControlRepeatingSection},
  };
  for (const auto& [name, type] : kTypes) {
    if (props && childNamed(*props, name)) return type;
  }
  return wdContentControlRichText;
}

}  // namespace

std::vector<ContentControl> contentControls(const model::Document& doc) {
  return contentControls(doc, *doc.mainStory());
}

std::vector<ContentControl> contentControls(const model::Document& doc, const model::Story& story) {
  std::vector<ContentControl> out;
  // Goes on with the next character, not past the control just found, so that nested controls are
  // listed as well.
  for (int i = 0; i < story.length(); ++i) {
    if (std::optional<ContentControl> c = controlAt(doc, story, i)) out.push_back(*c);
  }
  return out;
}

std::optional<ContentControl> contentControl(const model::Document& doc, int object) {
  const model::Story& story = *doc.mainStory();
  for (int i = 0; i < story.length(); ++i) {
    // The first character with this id settles it: if it is not the start of a control, or its end
    // is missing, the result is nothing.
    if (story.charAt(i) == model::kInlineObject && int(story.auxAt(i)) == object)
      return controlAt(doc, story, i);
  }
  return std::nullopt;
}

ControlDescription describe(const model::Document& doc, const ContentControl& control) {
  const model::KeptXml* props = control.properties;
  ControlDescription d;
  d.type = typeOf(props);
  d.title = value(props, u"alias");
  d.tag = value(props, u"tag");
  // While showingPlcHdr is there, the content is the prompt and not something entered, so it is
  // read from behind the start mark. Otherwise the placeholder stays empty.
  if (props && childNamed(*props, u"showingPlcHdr"))
    d.placeholder = doc.text(*control.story, control.start + 1, control.end);
  d.checked = isTicked(props);
  return d;
}

// Properties without a checkbox element count as not ticked, so describe can ask this of a control
// of any type.
bool isTicked(const model::KeptXml* props) {
  const model::KeptXml* checked = descendantAt(props, {u"checkbox", u"checked"});
  const QString state = checked ? checked->attribute(QStringLiteral("val")) : QString();
  return state == u"1" || state == u"true";
}

}  // namespace word::docx
