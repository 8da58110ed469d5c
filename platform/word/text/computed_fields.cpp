#include "platform/word/text/computed_fields.h"

#include <QRegularExpression>
#include <array>
#include <map>

#include "platform/word/text/kept_lists.h"
#include "platform/word/text/list_model.h"

namespace word::model {

namespace {

// A check box is checked as its state says, else as its default does.
QString checkBoxText(const KeptXml* data) {
  const KeptXml* box = data ? data->child(KeptKind::CheckBox) : nullptr;
  const KeptXml* state = box ? box->child(KeptKind::Checked) : nullptr;
  if (!state && box) state = box->child(KeptKind::Default);
  // An element without a value states "on", as every on-off element does.
  const QString value = state ? state->attribute(QStringLiteral("val")) : QStringLiteral("0");
  const bool checked = value.isEmpty() || value == u"1" || value == u"true" || value == u"on";
  return checked ? QStringLiteral("☒") : QStringLiteral("☐");
}

// A drop-down shows the entry its result chooses, else its default's, else its first.
QString dropDownText(const KeptXml* data) {
  const KeptXml* list = data ? data->child(KeptKind::DropDownList) : nullptr;
  if (!list) return {};
  std::vector<QString> entries;
  for (const KeptXml& c : list->children) {
    if (c.kind == KeptKind::ListEntry) entries.push_back(c.attribute(QStringLiteral("val")));
  }
  const KeptXml* chosen = list->child(KeptKind::Result);
  if (!chosen) chosen = list->child(KeptKind::Default);
  const int index = chosen ? chosen->attribute(QStringLiteral("val")).toInt() : 0;
  return index >= 0 && index < int(entries.size()) ? entries[size_t(index)] : QString();
}

// A level of the lists LISTNUM fields count in: its number's style (ListLevel::numberStyle)
// and what is written round it.
struct CountedLevel {
  int style;
  const char* before;
  const char* after;
};

// Word's lists the fields name, nine levels each; a name Word does not know counts as the
// first.
const std::array<CountedLevel, 9>& countedLevels(const QString& name) {
  static const std::array<CountedLevel, 9> kNumber = {{{0, "", ")"},
                                                       {4, "", ")"},
                                                       {2, "", ")"},
                                                       {0, "(", ")"},
                                                       {4, "(", ")"},
                                                       {2, "(", ")"},
                                                       {0, "", "."},
                                                       {4, "", "."},
                                                       {2, "", "."}}};
  static const std::array<CountedLevel, 9> kOutline = {{{1, "", "."},
                                                        {3, "", "."},
                                                        {0, "", "."},
                                                        {4, "", ")"},
                                                        {0, "(", ")"},
                                                        {4, "(", ")"},
                                                        {2, "(", ")"},
                                                        {4, "(", ")"},
                                                        {2, "(", ")"}}};
  return name.compare(u"OutlineDefault", Qt::CaseInsensitive) == 0 ? kOutline : kNumber;
}

// A LISTNUM field's code: the list it counts in, the level it stands at (\l, else one deeper
// for each LISTNUM before it in its paragraph) and the number it starts again at (\s).
struct ListField {
  QString list = QStringLiteral("NumberDefault");
  std::optional<int> level;
  std::optional<int> startAt;
};

ListField listField(const QString& code) {
  static const QRegularExpression kWords(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
  QStringList words;
  for (const QRegularExpressionMatch& m : kWords.globalMatch(code)) {
    words << (m.captured(1).isNull() ? m.captured(2) : m.captured(1));
  }
  ListField out;
  for (qsizetype i = 1; i < words.size(); ++i) {
    const QString& w = words[i];
    if (w.compare(u"\\l", Qt::CaseInsensitive) == 0 && i + 1 < words.size()) {
      out.level = std::clamp(words[++i].toInt(), 1, 9);
    } else if (w.compare(u"\\s", Qt::CaseInsensitive) == 0 && i + 1 < words.size()) {
      out.startAt = words[++i].toInt();
    } else if (i == 1 && !w.startsWith(u'\\')) {
      out.list = w;
    }
  }
  return out;
}

// The number a LISTNUM field shows: the fields of its list before it count at their levels, a
// number at one level starting those below it again.
QString listNumber(const Story& story, const FieldSpan& field) {
  std::map<QString, std::array<int, 9>> counts;
  int paragraph = -1;
  int inParagraph = 0;  // LISTNUM fields before, in the paragraph
  QString shown;
  for (const int i : story.fieldCharacters()) {
    if (i > field.begin) break;
    if (story.charAt(i) != kFieldBegin) continue;
    const FieldSpan f = fieldAt(story, i);
    if (fieldKeyword(story, f) != u"LISTNUM") continue;
    const int p = story.paragraphIndexAt(i);
    inParagraph = p == paragraph ? inParagraph + 1 : 0;
    paragraph = p;
    const ListField code = listField(fieldCode(story, f));
    const int level = code.level.value_or(std::min(inParagraph + 1, 9)) - 1;
    std::array<int, 9>& count = counts.try_emplace(code.list.toLower()).first->second;
    count[size_t(level)] = code.startAt ? *code.startAt : count[size_t(level)] + 1;
    for (size_t below = size_t(level) + 1; below < count.size(); ++below) count[below] = 0;
    if (i == field.begin) {
      if (code.list.compare(u"LegalDefault", Qt::CaseInsensitive) == 0) {
        for (int l = 0; l <= level; ++l)
          shown += QString::number(std::max(1, count[size_t(l)])) + u'.';
        return shown;
      }
      const CountedLevel& look = countedLevels(code.list)[size_t(level)];
      return QLatin1StringView(look.before) + styledNumber(count[size_t(level)], look.style) +
             QLatin1StringView(look.after);
    }
  }
  return shown;
}

// The number an AUTONUMLGL field shows: its place among those before it, in legal form ("3."),
// without the point (\e) or with another character after it (\s).
QString legalNumber(const Story& story, const FieldSpan& field) {
  int n = 0;
  for (const int i : story.fieldCharacters()) {
    if (i > field.begin) break;
    if (story.charAt(i) == kFieldBegin && fieldKeyword(story, fieldAt(story, i)) == u"AUTONUMLGL")
      ++n;
  }
  const QString code = fieldCode(story, field);
  static const QRegularExpression kSeparator(QStringLiteral(R"re(\\s\s+"?([^"\s])"?)re"),
                                             QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kBare(QStringLiteral(R"re(\\e\b)re"),
                                        QRegularExpression::CaseInsensitiveOption);
  QString after = QStringLiteral(".");
  if (const QRegularExpressionMatch m = kSeparator.match(code); m.hasMatch()) after = m.captured(1);
  if (kBare.match(code).hasMatch()) after.clear();
  return QString::number(n) + after;
}

}  // namespace

bool computesResult(const QString& keyword) {
  return keyword == u"FORMCHECKBOX" || keyword == u"FORMDROPDOWN" || keyword == u"AUTONUMLGL" ||
         keyword == u"LISTNUM";
}

std::optional<QString> computedFieldText(const Story& story, const FieldSpan& field) {
  const QString keyword = fieldKeyword(story, field);
  if (keyword == u"FORMCHECKBOX") return checkBoxText(keptElement(story.fieldData(field.begin)));
  if (keyword == u"FORMDROPDOWN") return dropDownText(keptElement(story.fieldData(field.begin)));
  if (keyword == u"AUTONUMLGL") return legalNumber(story, field);
  if (keyword == u"LISTNUM") return listNumber(story, field);
  return std::nullopt;
}

}  // namespace word::model
