/*
 * Turns INI text into an ordered list of sections, each an ordered list of entries, and back.
 * Parsing builds the list through the same calls that edit it, so repeated sections merge and a
 * repeated key keeps its first place and spelling but takes the last value. Lookups are linear
 * scans that ignore case. Ignored lines, such as notes added by hand, are not stored and so vanish
 * at the next serialize.
 */
#include "platform/settings/ini_document.h"

#include <algorithm>

namespace settings {

using namespace Qt::StringLiterals;

namespace {

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Only ASCII blanks are trimmed (and the CR of CRLF files): other whitespace is data.
QStringView trimBlanks(QStringView text) {
  const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r'; };
  while (!text.isEmpty() && isBlank(text.front())) {
    text = text.sliced(1);
  }
  while (!text.isEmpty() && isBlank(text.back())) {
    text.chop(1);
  }
  return text;
}

QString escape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // An escaped '=' cannot be taken for the separator: key "a=b" with value "c" is written
    // "a\=b=c" and splits at index 4.
    if (c == u'\\' || c == u'=') {
      out += u'\\';
      out += c;
    } else if (c == u'\n') {
      out += u"\\n";
    } else if (c == u'\r') {
      out += u"\\r";
    } else if (c == u'\t') {
      out += u"\\t";
    } else if (c == u' ' && (i == 0 || i == text.size() - 1)) {
      out += u"\\s";
    } else {
      out += c;
    }
  }
  return out;
}

QString unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A backslash ending the text has nothing to escape and is kept as it is.
    if (text[i] != u'\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const QChar c = text[++i];
    if (c == u'n') {
      out += u'\n';
    } else if (c == u'r') {
      out += u'\r';
    } else if (c == u't') {
      out += u'\t';
    } else if (c == u's') {
      out += u' ';
    } else {
      // Covers "\\" and "\="; an unknown escape just loses its backslash.
      out += c;
    }
  }
  return out;
}

qsizetype unescapedEquals(QStringView line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == u'\\') {
      // Steps over the escaped character, so in "a\\=b" the second backslash does not hide the
      // '='.
      ++i;
    } else if (line[i] == u'=') {
      return i;
    }
  }
  return -1;
}

// Trimming must come first: unescaping first would turn "\s" into a blank and then trim it away.
QString unescapeTrimmed(QStringView text) { return unescape(trimBlanks(text)); }

}  // namespace

IniDocument IniDocument::parse(const QByteArray& utf8) {
  IniDocument document;
  const QString text = QString::fromUtf8(utf8.startsWith("\xEF\xBB\xBF") ? utf8.sliced(3) : utf8);
  std::optional<QString> section;
  for (QStringView line : QStringView(text).split(u'\n')) {
    line = trimBlanks(line);
    // Tested before the heading: "[a=b]" is key "[a" with value "b]", while a section named "a=b"
    // is written "[a\=b]" and has no bare '='.
    if (const qsizetype equals = unescapedEquals(line); equals >= 0) {
      if (section) {
        document.setValue(*section, unescapeTrimmed(line.first(equals)),
                          unescapeTrimmed(line.sliced(equals + 1)));
      }
    } else if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
      section = unescapeTrimmed(line.sliced(1, line.size() - 2));
      // Registers the section at its heading, so one without keys survives a round trip.
      document.sectionNamed(*section);
    }
  }
  return document;
}

QByteArray IniDocument::serialize() const {
  QString text;
  for (const Section& section : sections_) {
    if (!text.isEmpty()) {
      text += u'\n';
    }
    text += u'[' + escape(section.name) + u"]\n"_s;
    for (const Entry& entry : section.entries) {
      text += escape(entry.key) + u'=' + escape(entry.value) + u'\n';
    }
  }
  return text.toUtf8();
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const {
  const qsizetype index = findSection(section);
  if (index < 0) {
    return std::nullopt;
  }
  for (const Entry& entry : sections_[index].entries) {
    if (sameName(entry.key, key)) {
      return entry.value;
    }
  }
  return std::nullopt;
}

bool IniDocument::hasSections() const { return !sections_.isEmpty(); }

QStringList IniDocument::sectionNames() const {
  QStringList names;
  for (const Section& section : sections_) {
    names.append(section.name);
  }
  return names;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value) {
  QList<Entry>& entries = sectionNamed(section).entries;
  for (Entry& entry : entries) {
    if (sameName(entry.key, key)) {
      entry.value = value;
      return;
    }
  }
  entries.append({key, value});
}

bool IniDocument::removeKey(QStringView section, QStringView key) {
  const qsizetype index = findSection(section);
  return index >= 0 && sections_[index].entries.removeIf(
                           [&](const Entry& entry) { return sameName(entry.key, key); }) > 0;
}

bool IniDocument::removeSection(QStringView section) {
  const qsizetype index = findSection(section);
  if (index < 0) {
    return false;
  }
  sections_.removeAt(index);
  return true;
}

// Goes through setValue, so names differing only in case collapse: "A"=1 then "a"=2 leaves "A"=2.
void IniDocument::replaceSection(const QString& section,
                                 const QList<std::pair<QString, QString>>& entries) {
  sectionNamed(section).entries.clear();
  for (const auto& [key, value] : entries) {
    setValue(section, key, value);
  }
}

qsizetype IniDocument::findSection(QStringView name) const {
  const auto found =
      std::find_if(sections_.cbegin(), sections_.cend(),
                   [&](const Section& section) { return sameName(section.name, name); });
  return found == sections_.cend() ? -1 : found - sections_.cbegin();
}

// The reference points into sections_, so use it before a section is added or removed.
IniDocument::Section& IniDocument::sectionNamed(const QString& name) {
  const qsizetype index = findSection(name);
  if (index >= 0) {
    return sections_[index];
  }
  return sections_.emplace_back(Section{name, {}});
}

}  // namespace settings
