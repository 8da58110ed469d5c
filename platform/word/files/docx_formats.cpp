#include "platform/word/files/docx_formats.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_xml.h"

namespace word::docx {
namespace {

// A paragraph keeps no more tab stops than this, as other word processors do.
constexpr qsizetype kMostTabStops = 64;

using model::FontProperty;

constexpr EnumName kUnderlines[] = {
    {1, u"single"},           {2, u"words"},          {3, u"double"},
    {4, u"dotted"},           {6, u"thick"},          {7, u"dash"},
    {9, u"dotDash"},          {10, u"dotDotDash"},    {11, u"wave"},
    {20, u"dottedHeavy"},     {23, u"dashedHeavy"},   {25, u"dashDotHeavy"},
    {26, u"dashDotDotHeavy"}, {27, u"wavyHeavy"},     {39, u"dashLong"},
    {43, u"wavyDouble"},      {55, u"dashLongHeavy"}, {0, u"none"}};
// Two lines in one: 1 without brackets, 2-5 the bracket kinds.
constexpr EnumName kBrackets[] = {
    {1, u"none"}, {2, u"round"}, {3, u"square"}, {4, u"angle"}, {5, u"curly"}};
constexpr EnumName kAlignments[] = {{0, u"left"},        {1, u"center"},     {2, u"right"},
                                    {3, u"both"},        {4, u"distribute"}, {5, u"mediumKashida"},
                                    {7, u"highKashida"}, {8, u"lowKashida"}, {9, u"thaiDistribute"},
                                    {0, u"start"},       {2, u"end"}};
constexpr EnumName kBaselines[] = {
    {0, u"top"}, {1, u"center"}, {2, u"baseline"}, {3, u"bottom"}, {4, u"auto"}};
constexpr EnumName kTabAlignments[] = {{0, u"left"}, {1, u"center"}, {2, u"right"}, {3, u"decimal"},
                                       {4, u"bar"},  {6, u"num"},    {0, u"start"}, {2, u"end"}};
constexpr EnumName kTabLeaders[] = {{0, u"none"},       {1, u"dot"},   {2, u"hyphen"},
                                    {3, u"underscore"}, {4, u"heavy"}, {5, u"middleDot"}};

// An element with a w:val naming `value`; a value without a name is kept
// exactly in our namespace, beside the first name of the table.
void writeEnum(QXmlStreamWriter& xml, const QString& element, int value,
               std::span<const EnumName> names) {
  xml.writeEmptyElement(kW, element);
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.value == value; });
  xml.writeAttribute(kW, QStringLiteral("val"),
                     (it != names.end() ? it->name : names.front().name).toString());
  if (it == names.end()) xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(value));
}

int readEnum(const QXmlStreamAttributes& attrs, const QString& name,
             std::span<const EnumName> names, int fallback) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, name).toInt(&ok); ok) return exact;
  const QStringView text = attrs.value(kW, name);
  const auto it =
      std::find_if(names.begin(), names.end(), [&](const EnumName& n) { return n.name == text; });
  return it != names.end() ? it->value : fallback;
}

// Colours are BGR numbers in the model and RRGGBB in the file.
QString colorText(int bgr) {
  if (bgr < 0 || bgr > 0xFFFFFF) return QStringLiteral("auto");
  return QStringLiteral("%1%2%3")
      .arg(bgr & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 8) & 0xFF, 2, 16, QChar(u'0'))
      .arg((bgr >> 16) & 0xFF, 2, 16, QChar(u'0'))
      .toUpper();
}

std::optional<int> readColor(const QXmlStreamAttributes& attrs) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, QStringLiteral("val")).toInt(&ok); ok) return exact;
  const QStringView text = attrs.value(kW, QStringLiteral("val"));
  if (text == u"auto") return model::kColorAutomatic;
  const int rgb = text.toInt(&ok, 16);
  if (!ok || text.size() != 6) return std::nullopt;
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

void writeProperty(QXmlStreamWriter& xml, const model::CharFormat& f, FontProperty p) {
  switch (p) {
    case FontProperty::Name:
      xml.writeEmptyElement(kW, QStringLiteral("rFonts"));
      for (const auto* script : {u"ascii", u"hAnsi", u"eastAsia", u"cs"})
        xml.writeAttribute(kW, QString::fromUtf16(script), f.name);
      return;
    case FontProperty::Bold:
      writeVal(xml, QStringLiteral("b"), f.bold ? QStringLiteral("1") : QStringLiteral("0"));
      return;
    case FontProperty::Italic:
      writeVal(xml, QStringLiteral("i"), f.italic ? QStringLiteral("1") : QStringLiteral("0"));
      return;
    case FontProperty::Hidden:
      writeVal(xml, QStringLiteral("vanish"), f.hidden ? QStringLiteral("1") : QStringLiteral("0"));
      return;
    case FontProperty::Color:
      writeVal(xml, QStringLiteral("color"), colorText(f.color));
      if (colorText(f.color) == u"auto" && f.color != model::kColorAutomatic)
        xml.writeAttribute(kCv, QStringLiteral("val"), QString::number(f.color));
      return;
    case FontProperty::Spacing:
      xml.writeEmptyElement(kW, QStringLiteral("spacing"));
      writeMeasure(xml, QStringLiteral("val"), f.spacing, 20);
      return;
    case FontProperty::Position:
      xml.writeEmptyElement(kW, QStringLiteral("position"));
      writeMeasure(xml, QStringLiteral("val"), f.position, 2);
      return;
    case FontProperty::Size:
      xml.writeEmptyElement(kW, QStringLiteral("sz"));
      writeMeasure(xml, QStringLiteral("val"), f.size, 2);
      return;
    case FontProperty::Underline:
      writeEnum(xml, QStringLiteral("u"), f.underline, kUnderlines);
      return;
    case FontProperty::Subscript:
    case FontProperty::Superscript:
      writeVal(xml, QStringLiteral("vertAlign"),
               f.superscript ? QStringLiteral("superscript")
               : f.subscript ? QStringLiteral("subscript")
                             : QStringLiteral("baseline"));
      return;
  }
}

// The order w:rPr wants its children in; sub- and superscript share one.
constexpr FontProperty kRunOrder[] = {
    FontProperty::Name,      FontProperty::Bold,       FontProperty::Italic,   FontProperty::Hidden,
    FontProperty::Color,     FontProperty::Spacing,    FontProperty::Position, FontProperty::Size,
    FontProperty::Underline, FontProperty::Superscript};

bool differs(const model::CharFormat& f, FontProperty p) {
  static const model::CharFormat kDefault;
  if (p == FontProperty::Superscript) {
    return f.superscript != kDefault.superscript || f.subscript != kDefault.subscript;
  }
  return !(model::readFont(f, p) == model::readFont(kDefault, p));
}

void writeTwoLines(QXmlStreamWriter& xml, int kind) {
  xml.writeEmptyElement(kW, QStringLiteral("eastAsianLayout"));
  xml.writeAttribute(kW, QStringLiteral("combine"), QStringLiteral("1"));
  const auto it = std::find_if(std::begin(kBrackets), std::end(kBrackets),
                               [&](const EnumName& n) { return n.value == kind; });
  xml.writeAttribute(kW, QStringLiteral("combineBrackets"),
                     (it != std::end(kBrackets) ? it->name : u"none").toString());
  if (it == std::end(kBrackets))
    xml.writeAttribute(kCv, QStringLiteral("combine"), QString::number(kind));
}

int readTwoLines(const QXmlStreamAttributes& attrs) {
  bool ok = false;
  if (const int exact = attrs.value(kCv, QStringLiteral("combine")).toInt(&ok); ok) return exact;
  const QStringView combine = attrs.value(kW, QStringLiteral("combine"));
  if (!(combine == u"1" || combine == u"true" || combine == u"on")) return 0;
  return readEnum(attrs, QStringLiteral("combineBrackets"), kBrackets, 1);
}

void readProperty(const QXmlStreamReader& xml, model::CharFormat& f, model::FontSpec* spec) {
  const QXmlStreamAttributes attrs = xml.attributes();
  const auto seen = [&](FontProperty p) {
    if (spec) spec->values[p] = model::readFont(f, p);
  };
  if (isW(xml, u"rFonts")) {
    for (const auto* script : {u"ascii", u"eastAsia", u"hAnsi"}) {
      if (attrs.hasAttribute(kW, QString::fromUtf16(script))) {
        f.name = attrs.value(kW, QString::fromUtf16(script)).toString();
        seen(FontProperty::Name);
        return;
      }
    }
  } else if (isW(xml, u"b")) {
    f.bold = readOnOff(attrs);
    seen(FontProperty::Bold);
  } else if (isW(xml, u"i")) {
    f.italic = readOnOff(attrs);
    seen(FontProperty::Italic);
  } else if (isW(xml, u"vanish")) {
    f.hidden = readOnOff(attrs);
    seen(FontProperty::Hidden);
  } else if (isW(xml, u"color")) {
    if (const auto color = readColor(attrs)) {
      f.color = *color;
      seen(FontProperty::Color);
    }
  } else if (isW(xml, u"spacing")) {
    f.spacing = pageLength(attrs, QStringLiteral("val"), 20, kLengthRange);
    seen(FontProperty::Spacing);
  } else if (isW(xml, u"position")) {
    f.position = pageLength(attrs, QStringLiteral("val"), 2, kLengthRange);
    seen(FontProperty::Position);
  } else if (isW(xml, u"sz")) {
    const double size = readMeasure(attrs, QStringLiteral("val"), 2, 0);
    if (size >= 1 && size <= 1638) {
      f.size = size;
      seen(FontProperty::Size);
    }
  } else if (isW(xml, u"u")) {
    f.underline = readEnum(attrs, QStringLiteral("val"), kUnderlines, 1);
    seen(FontProperty::Underline);
  } else if (isW(xml, u"vertAlign")) {
    const QStringView v = attrs.value(kW, QStringLiteral("val"));
    f.superscript = v == u"superscript";
    f.subscript = v == u"subscript";
    seen(f.subscript ? FontProperty::Subscript : FontProperty::Superscript);
  } else if (isW(xml, u"eastAsianLayout")) {
    f.twoLinesInOne = readTwoLines(attrs);
  }
}

void writeTabs(QXmlStreamWriter& xml, const QList<model::TabStop>& stops) {
  xml.writeStartElement(kW, QStringLiteral("tabs"));
  for (const model::TabStop& t : stops) {
    writeEnum(xml, QStringLiteral("tab"), t.alignment, kTabAlignments);
    if (t.leader != 0) {
      const auto it = std::find_if(std::begin(kTabLeaders), std::end(kTabLeaders),
                                   [&](const EnumName& n) { return n.value == t.leader; });
      xml.writeAttribute(kW, QStringLiteral("leader"),
                         (it != std::end(kTabLeaders) ? it->name : u"none").toString());
      if (it == std::end(kTabLeaders))
        xml.writeAttribute(kCv, QStringLiteral("leader"), QString::number(t.leader));
    }
    writeMeasure(xml, QStringLiteral("pos"), t.position, 20);
  }
  xml.writeEndElement();
}

QList<model::TabStop> readTabs(QXmlStreamReader& xml) {
  QList<model::TabStop> stops;
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (isW(xml, u"tab") && attrs.value(kW, QStringLiteral("val")) != u"clear") {
      model::TabStop t;
      t.alignment = readEnum(attrs, QStringLiteral("val"), kTabAlignments, 0);
      t.leader = readEnum(attrs, QStringLiteral("leader"), kTabLeaders, 0);
      t.position = pageLength(attrs, QStringLiteral("pos"), 20, kLengthRange);
      if (stops.size() < kMostTabStops) stops.append(t);
    }
    xml.skipCurrentElement();
  }
  std::stable_sort(
      stops.begin(), stops.end(),
      [](const model::TabStop& a, const model::TabStop& b) { return a.position < b.position; });
  return stops;
}

// No length in a document reaches this far, in points (ten of the largest
// pages): a file that says otherwise is damaged, and the integers of the
// format could not hold it.
constexpr double kFarthest = 15840;

bool plausible(double points) { return std::isfinite(points) && std::abs(points) <= kFarthest; }

}  // namespace

void writeMeasure(QXmlStreamWriter& xml, const QString& name, double points, double perPoint) {
  if (!plausible(points)) points = 0;
  const double units = std::round(points * perPoint);
  xml.writeAttribute(kW, name, QString::number(static_cast<qint64>(units)));
  if (units / perPoint != points) xml.writeAttribute(kCv, name, number(points));
}

double readMeasure(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                   double fallback) {
  bool ok = false;
  if (const double exact = attrs.value(kCv, name).toDouble(&ok); ok && plausible(exact))
    return exact;
  const double units = attrs.value(kW, name).toDouble(&ok);
  return ok && plausible(units / perPoint) ? units / perPoint : fallback;
}

double pageLength(const QXmlStreamAttributes& attrs, const QString& name, double perPoint,
                  ValueRange range, double fallback) {
  return fileLength(readMeasure(attrs, name, perPoint, fallback), range).value_or(fallback);
}

void writeExactText(QXmlStreamWriter& xml, const QString& ns, const QString& name,
                    const QString& text) {
  QString shown = text;
  bool exact = true;
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const char16_t c = shown[i].unicode();
    const bool pair =
        QChar::isHighSurrogate(c) && i + 1 < shown.size() && shown[i + 1].isLowSurrogate();
    if (pair) {
      ++i;
    } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || QChar::isSurrogate(c) ||
               c == 0xFFFE || c == 0xFFFF) {
      shown[i] = QChar(0xFFFD);
      exact = false;
    }
  }
  xml.writeAttribute(ns, name, shown);
  if (!exact) xml.writeAttribute(kCv, name, toHex(text));
}

QString readExactText(const QXmlStreamAttributes& attrs, const QString& ns, const QString& name) {
  if (attrs.hasAttribute(kCv, name)) {
    if (const auto exact = fromHex(attrs.value(kCv, name))) return *exact;
  }
  return attrs.value(ns, name).toString();
}

QString toHex(const QString& text) {
  QString hex;
  for (const QChar c : text) hex += QStringLiteral("%1").arg(c.unicode(), 4, 16, QChar(u'0'));
  return hex;
}

std::optional<QString> fromHex(QStringView hex) {
  if (hex.size() % 4 != 0) return std::nullopt;
  QString text;
  for (qsizetype i = 0; i < hex.size(); i += 4) {
    bool ok = false;
    const ushort c = hex.mid(i, 4).toUShort(&ok, 16);
    if (!ok) return std::nullopt;
    text += QChar(c);
  }
  return text;
}

void writeCharFormat(QXmlStreamWriter& xml, const model::CharFormat& f) {
  xml.writeStartElement(kW, QStringLiteral("rPr"));
  for (const FontProperty p : kRunOrder) {
    if (differs(f, p)) writeProperty(xml, f, p);
  }
  if (f.twoLinesInOne != 0) writeTwoLines(xml, f.twoLinesInOne);
  xml.writeEndElement();
}

void writeFontSpec(QXmlStreamWriter& xml, const model::FontSpec& spec) {
  model::CharFormat f;
  spec.applyTo(f);
  xml.writeStartElement(kW, QStringLiteral("rPr"));
  for (const FontProperty p : kRunOrder) {
    const bool set = p == FontProperty::Superscript
                         ? spec.values.contains(p) || spec.values.contains(FontProperty::Subscript)
                         : spec.values.contains(p);
    if (set) writeProperty(xml, f, p);
  }
  xml.writeEndElement();
}

void readCharFormat(QXmlStreamReader& xml, model::CharFormat& f, model::FontSpec* spec) {
  while (xml.readNextStartElement()) {
    readProperty(xml, f, spec);
    xml.skipCurrentElement();
  }
}

bool hasParagraphProperties(const model::ParagraphFormat& f) {
  model::ParagraphFormat plain = f;
  plain.listLevel = model::ParagraphFormat().listLevel;  // only meaningful in a list
  plain.tableCell = 0;  // written as the table around the paragraph
  return f.listId != 0 || !(plain == model::ParagraphFormat());
}

void writeParagraphFormat(QXmlStreamWriter& xml, const model::ParagraphFormat& f,
                          double lineHeight) {
  if (f.listId != 0) {
    xml.writeStartElement(kW, QStringLiteral("numPr"));
    writeVal(xml, QStringLiteral("ilvl"), QString::number(f.listLevel - 1));
    writeVal(xml, QStringLiteral("numId"), QString::number(f.listId));
    xml.writeEndElement();
  }
  if (!f.tabStops.isEmpty()) writeTabs(xml, f.tabStops);
  if (f.disableLineHeightGrid) writeVal(xml, QStringLiteral("snapToGrid"), QStringLiteral("0"));
  if (f.spaceBefore != 0 || f.spaceAfter != 0 || lineHeight > 0) {
    xml.writeEmptyElement(kW, QStringLiteral("spacing"));
    writeMeasure(xml, QStringLiteral("before"), f.spaceBefore, 20);
    writeMeasure(xml, QStringLiteral("after"), f.spaceAfter, 20);
    if (lineHeight > 0) {
      writeMeasure(xml, QStringLiteral("line"), lineHeight, 20);
      xml.writeAttribute(kW, QStringLiteral("lineRule"), QStringLiteral("exact"));
    }
  }
  if (f.leftIndent != 0 || f.rightIndent != 0 || f.firstLineIndent != 0 ||
      f.characterUnitLeftIndent != 0 || f.characterUnitFirstLineIndent != 0) {
    xml.writeEmptyElement(kW, QStringLiteral("ind"));
    // Character units are hundredths of a character; they win over points.
    if (f.characterUnitLeftIndent != 0)
      writeMeasure(xml, QStringLiteral("leftChars"), f.characterUnitLeftIndent, 100);
    writeMeasure(xml, QStringLiteral("left"), f.leftIndent, 20);
    writeMeasure(xml, QStringLiteral("right"), f.rightIndent, 20);
    if (f.characterUnitFirstLineIndent > 0) {
      writeMeasure(xml, QStringLiteral("firstLineChars"), f.characterUnitFirstLineIndent, 100);
    } else if (f.characterUnitFirstLineIndent < 0) {
      writeMeasure(xml, QStringLiteral("hangingChars"), -f.characterUnitFirstLineIndent, 100);
    }
    if (f.firstLineIndent >= 0) {
      writeMeasure(xml, QStringLiteral("firstLine"), f.firstLineIndent, 20);
    } else {
      writeMeasure(xml, QStringLiteral("hanging"), -f.firstLineIndent, 20);
    }
  }
  if (f.alignment != 0) writeEnum(xml, QStringLiteral("jc"), f.alignment, kAlignments);
  if (f.baseLineAlignment != model::kBaselineAlignAuto)
    writeEnum(xml, QStringLiteral("textAlignment"), f.baseLineAlignment, kBaselines);
}

void readParagraphFormat(QXmlStreamReader& xml, model::ParagraphFormat& f, model::CharFormat& mark,
                         std::optional<model::KeptXml>* section, ReadBudget* budget) {
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes attrs = xml.attributes();
    if (section && budget && isW(xml, u"sectPr")) {
      *section = readKept(xml, *budget);
      continue;
    }
    if (isW(xml, u"numPr")) {
      while (xml.readNextStartElement()) {
        const int v = xml.attributes().value(kW, QStringLiteral("val")).toInt();
        if (isW(xml, u"ilvl")) f.listLevel = std::clamp(v + 1, 1, 9);
        if (isW(xml, u"numId")) f.listId = std::max(v, 0);
        xml.skipCurrentElement();
      }
      continue;
    }
    if (isW(xml, u"tabs")) {
      f.tabStops = readTabs(xml);
      continue;
    }
    if (isW(xml, u"rPr")) {
      readCharFormat(xml, mark);
      continue;
    }
    if (isW(xml, u"snapToGrid")) {
      f.disableLineHeightGrid = !readOnOff(attrs);
    } else if (isW(xml, u"spacing")) {
      f.spaceBefore = pageLength(attrs, QStringLiteral("before"), 20, kExtentRange);
      f.spaceAfter = pageLength(attrs, QStringLiteral("after"), 20, kExtentRange);
    } else if (isW(xml, u"ind")) {
      const auto either = [&](const QString& a, const QString& b) {
        return pageLength(attrs, a, 20, kLengthRange, pageLength(attrs, b, 20, kLengthRange));
      };
      f.leftIndent = either(QStringLiteral("left"), QStringLiteral("start"));
      f.rightIndent = either(QStringLiteral("right"), QStringLiteral("end"));
      f.firstLineIndent = pageLength(attrs, QStringLiteral("firstLine"), 20, kLengthRange) -
                          pageLength(attrs, QStringLiteral("hanging"), 20, kLengthRange);
      f.characterUnitLeftIndent = readMeasure(attrs, QStringLiteral("leftChars"), 100, 0);
      f.characterUnitFirstLineIndent =
          readMeasure(attrs, QStringLiteral("firstLineChars"), 100, 0) -
          readMeasure(attrs, QStringLiteral("hangingChars"), 100, 0);
    } else if (isW(xml, u"jc")) {
      f.alignment = readEnum(attrs, QStringLiteral("val"), kAlignments, 0);
    } else if (isW(xml, u"textAlignment")) {
      f.baseLineAlignment =
          readEnum(attrs, QStringLiteral("val"), kBaselines, model::kBaselineAlignAuto);
    }
    xml.skipCurrentElement();
  }
}

bool readOnOff(const QXmlStreamAttributes& attrs) {
  if (!attrs.hasAttribute(kW, QStringLiteral("val"))) return true;
  const QStringView v = attrs.value(kW, QStringLiteral("val"));
  return !(v == u"0" || v == u"false" || v == u"off");
}

}  // namespace word::docx
