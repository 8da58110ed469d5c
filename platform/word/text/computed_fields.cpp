#include "platform/word/text/computed_fields.h"

#include <QRegularExpression>
#include <array>
#include <map>

#include "platform/word/text/kept_lists.h"
#include "platform/word/text/list_model.h"
#include "platform/word/text/number_formats.h"
#include "platform/word/text/paragraph_styles.h"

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
  const QStringList words = fieldArguments(code);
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
      return QLatin1StringView(look.before) + numberInStyle(count[size_t(level)], look.style) +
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

// A macro button shows what its code holds after the macro's name.
QString macroButtonText(const QString& code) {
  static const QRegularExpression kNameAndText(QStringLiteral(R"re(^\s*\S+\s+\S+\s?(.*)$)re"),
                                               QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = kNameAndText.match(code);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// The id of the paragraph style a STYLEREF field names: by a name or id the sheet has, else as
// a heading by its level or its Chinese name.
std::optional<QString> referredStyle(const StyleSheet& sheet, const QString& name) {
  bool number = false;
  name.toInt(&number);
  if (!number) {
    if (std::optional<QString> id = paragraphStyleNamed(sheet, name)) return id;
  }
  static const QRegularExpression kHeading(QStringLiteral(R"re(^(?:标题\s*)?([1-9])$)re"));
  if (const QRegularExpressionMatch m = kHeading.match(name); m.hasMatch())
    return paragraphStyleNamed(sheet, QStringLiteral("heading ") + m.captured(1));
  return std::nullopt;
}

// The text of paragraph `p` as a reference to it shows it: as the window shows it, without
// what marks the fields and objects in it.
QString paragraphText(const Story& story, int p) {
  QString text = visibleText(story, story.paragraphStartByIndex(p), story.markPosition(p));
  text.removeIf([](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
  return text;
}

}  // namespace

bool computesResult(const QString& keyword) {
  return keyword == u"FORMCHECKBOX" || keyword == u"FORMDROPDOWN" || keyword == u"AUTONUMLGL" ||
         keyword == u"LISTNUM" || keyword == u"MACROBUTTON";
}

std::optional<QString> styleRefText(const Story& story, const QString& code, int from, int to) {
  const QStringList args = fieldArguments(code);
  if (args.size() < 2 || args[1].startsWith(u'\\')) return std::nullopt;
  const std::optional<QString> style = referredStyle(story.context().styles, args[1]);
  if (!style) return std::nullopt;
  const bool last = args.contains(QStringLiteral("\\l"), Qt::CaseInsensitive);
  const auto styled = [&](int p) {
    return story.paragraphFormatAt(story.markPosition(p)).style == *style;
  };
  // Whether paragraph `p` has text in [from, to): a character shown, not a break or a mark.
  const auto hasText = [&](int p) {
    const int end = std::min(to, story.markPosition(p));
    for (int i = std::max(from, story.paragraphStartByIndex(p)); i < end; ++i) {
      if (story.charAt(i) >= 0x20 && !story.isMark(i)) return true;
    }
    return false;
  };
  const int count = story.paragraphCount();
  int before = story.paragraphIndexAt(std::min(from, story.length() - 1));
  int after = before + 1;
  if (to > from) {
    const int first = before;
    const int lastOnPage = story.paragraphIndexAt(std::min(to, story.length()) - 1);
    for (int k = 0; k <= lastOnPage - first; ++k) {
      const int p = last ? lastOnPage - k : first + k;
      if (styled(p) && hasText(p)) return paragraphText(story, p);
    }
    before = first - 1;
    after = lastOnPage + 1;
  }
  for (int p = before; p >= 0; --p) {
    if (styled(p)) return paragraphText(story, p);
  }
  for (int p = after; p < count; ++p) {
    if (styled(p)) return paragraphText(story, p);
  }
  return std::nullopt;
}

std::optional<QString> computedFieldText(const Story& story, const FieldSpan& field) {
  const QString keyword = fieldKeyword(story, field);
  if (keyword == u"FORMCHECKBOX") return checkBoxText(keptElement(story.fieldData(field.begin)));
  if (keyword == u"FORMDROPDOWN") return dropDownText(keptElement(story.fieldData(field.begin)));
  if (keyword == u"AUTONUMLGL") return legalNumber(story, field);
  if (keyword == u"LISTNUM") return listNumber(story, field);
  if (keyword == u"MACROBUTTON") return macroButtonText(fieldCode(story, field));
  return std::nullopt;
}

}  // namespace word::model
