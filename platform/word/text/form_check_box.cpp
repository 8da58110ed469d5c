/*
 * Finds the check box field at a position and flips it by rewriting the form data kept at the
 * field's begin character. The new state is the opposite of what computedFieldText shows, so a box
 * without stored data can be toggled too.
 */
#include "platform/word/text/form_check_box.h"

#include "platform/word/text/computed_fields.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/revision_marks.h"
#include "platform/word/text/story.h"

namespace word::model {
namespace {

// Returns the first child of that kind, appending one if there is none. The reference points into
// parent.children, so use it before that list changes again.
KeptXml& childOf(KeptXml& parent, KeptKind kind) {
  for (KeptXml& c : parent.children) {
    if (c.kind == kind) return c;
  }
  return parent.children.emplace_back(newKept(kind));
}

}  // namespace

std::optional<FieldSpan> checkBoxAt(const Story& story, int pos) {
  std::optional<FieldSpan> field;
  // On a begin character the field that starts there is taken, not one around it.
  if (pos < story.length() && story.charAt(pos) == kFieldBegin) {
    field = fieldAt(story, pos);
  } else {
    field = fieldContaining(story, pos);
  }
  if (!field || fieldKeyword(story, *field) != u"FORMCHECKBOX") return std::nullopt;
  return field;
}

void toggleCheckBox(Story& story, const FieldSpan& box) {
  const bool checked = computedFieldText(story, box) == QStringLiteral("☒");
  const KeptXml* data = keptElement(story.fieldData(box.begin));
  // Working on a copy of the stored element keeps its other children, which are written back with
  // the new state.
  KeptXml ffData = data ? *data : newKept(KeptKind::FormFieldData);
  KeptXml& state = childOf(childOf(ffData, KeptKind::CheckBox), KeptKind::Checked);
  // The whole attribute list is replaced, so one val remains: "0" if the box showed ☒, otherwise
  // "1".
  state.attributes = {
      {state.ns, QStringLiteral("val"), checked ? QStringLiteral("0") : QStringLiteral("1")}};
  story.setFieldData(box.begin, keepElement(std::optional<KeptXml>(std::move(ffData))));
}

}  // namespace word::model
