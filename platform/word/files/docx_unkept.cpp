#include "platform/word/files/docx_unkept.h"

#include <QHash>
#include <QXmlStreamReader>
#include <vector>

#include "platform/word/files/docx_schema.h"
#include "platform/word/text/table_model.h"

namespace word::docx {
namespace {

// The elements open where the look stands: their names in order, how many of each name, and
// how deep tables stand in one another in each story (a text box's starts its own).
struct OpenElements {
  std::vector<QString> names;
  QHash<QString, int> counts;
  std::vector<int> tables{0};

  bool inside(const QString& name) const { return counts.value(name) > 0; }
  void enter(const QXmlStreamReader& xml) {
    names.push_back(xml.name().toString());
    ++counts[names.back()];
    if (xml.namespaceUri() != kW) return;
    if (xml.name() == u"txbxContent") tables.push_back(0);
    if (xml.name() == u"tbl") ++tables.back();
  }
  void leave() {
    const QString name = names.back();
    names.pop_back();
    --counts[name];
    if (name == u"txbxContent" && tables.size() > 1) tables.pop_back();
    if (name == u"tbl" && tables.back() > 0) --tables.back();
  }
};

// The kind an element stands for, given the elements it is in; "" when the
// word processor keeps it, or the reader reads it as text.
QString kindOf(const QXmlStreamReader& xml, const OpenElements& open) {
  const auto inside = [&](const QString& name) { return open.inside(name); };
  // Equations are kept where paragraphs hold them; one outside any is not read.
  if (xml.namespaceUri() == kM)
    return xml.name() == u"oMath" && !inside(QStringLiteral("oMath")) &&
                   !inside(QStringLiteral("p"))
               ? QStringLiteral("公式")
               : QString();
  if (xml.namespaceUri() != kW) return {};
  const QStringView name = xml.name();
  // Notes, comments, content controls and sections are kept, and so are
  // embedded objects of the main text; those in a text box are not.
  if (name == u"object" && inside(QStringLiteral("txbxContent"))) return QStringLiteral("嵌入对象");
  // Tables inside cells are kept as deep as the model keeps them.
  if (name == u"tbl" && inside(QStringLiteral("tc")) && open.tables.back() >= model::kMaxTableDepth)
    return QStringLiteral("表格中的表格");
  return {};
}

}  // namespace

QStringList unkeptContent(const QByteArray& mainPart) {
  QStringList kinds;
  QXmlStreamReader xml(mainPart);
  OpenElements open;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && !open.names.empty()) open.leave();
    if (!xml.isStartElement()) continue;
    const QString kind = kindOf(xml, open);
    if (!kind.isEmpty() && !kinds.contains(kind)) kinds << kind;
    open.enter(xml);
  }
  return kinds;
}

QString unkeptMessage(const QString& name, const QStringList& unkept) {
  return QStringLiteral(
             "“%1”中有本程序无法保留的内容：%2。保存时这些内容将会丢失；"
             "如需保留，请另存为新文件，不要覆盖原文件。")
      .arg(name, unkept.join(u'、'));
}

QString openingMessage(const QString& name, const QStringList& unkept, const QStringList& undrawn) {
  QStringList parts;
  if (!unkept.isEmpty()) parts << unkeptMessage(name, unkept);
  if (!undrawn.isEmpty()) {
    parts << QStringLiteral("“%1”中的%2会原样保存，但本程序不能按原样显示，只以方框标出其位置。")
                 .arg(name, undrawn.join(u'、'));
  }
  return parts.join(u'\n');
}

}  // namespace word::docx
