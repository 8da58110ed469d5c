/*
 * Restates the save-related core properties and reads the dates. stampedCoreProperties gives
 * editPart two callbacks: `child` rewrites a known property where it stands, and `end` appends
 * those that were never met, with the `done` flags shared between them. The stamp comes from the
 * caller, for a save made now from saveStampNow. readCoreDates is a separate scan that changes
 * nothing.
 */
#include "platform/word/files/docx_core_properties.h"

#include <pwd.h>
#include <unistd.h>

#include <QXmlStreamReader>
#include <array>
#include <functional>

#include "platform/word/files/docx_part_edit.h"

namespace word::docx {
namespace {

const QString kCp =
    QStringLiteral("http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
const QString kDcTerms = QStringLiteral("http://purl.org/dc/terms/");
const QString kXsi = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// A property a save restates: its namespace and name, and its new text given the old.
struct Restated {
  // A reference, so it must be bound to one of the constants above and never to a temporary.
  const QString& ns;
  QString name;
  std::function<QString(const QString&)> text;
};

}  // namespace

SaveStamp saveStampNow() {
  QString by;
  // The full name is the first comma-separated item of the account's field: "Li,Room 4" gives
  // "Li". The strings lie in storage getpwuid may reuse, so they are copied at once. A user id
  // without an account leaves the name empty.
  if (const passwd* account = getpwuid(getuid())) {
    by = QString::fromLocal8Bit(account->pw_gecos).section(u',', 0, 0).trimmed();
    if (by.isEmpty()) by = QString::fromLocal8Bit(account->pw_name);
  }
  return {QDateTime::currentDateTimeUtc(), by};
}

QByteArray stampedCoreProperties(const QByteArray& core, const SaveStamp& stamp) {
  const std::array<Restated, 3> restated = {{
      {kCp, QStringLiteral("lastModifiedBy"), [&](const QString&) { return stamp.by; }},
      {kCp, QStringLiteral("revision"),
       [](const QString& old) {
         bool ok = false;
         const qint64 revision = old.trimmed().toLongLong(&ok);
         // "7" becomes 8; an empty text, "draft", "0" or a negative number starts again at 1.
         return QString::number(ok && revision > 0 ? revision + 1 : 1);
       }},
      {kDcTerms, QStringLiteral("modified"),
       [&](const QString&) { return stamp.when.toUTC().toString(Qt::ISODate); }},
  }};
  std::array<bool, 3> done{};
  PartEdit edit;
  edit.child = [&](QXmlStreamReader& xml, QXmlStreamWriter& out) {
    for (std::size_t i = 0; i < restated.size(); ++i) {
      const Restated& r = restated[i];
      // Each property is restated once; a second element of the same name is not rewritten.
      if (done[i] || xml.namespaceUri() != r.ns || xml.name() != r.name) continue;
      out.writeStartElement(r.ns, r.name);
      // The attributes go first, because readElementText moves xml past the element and the writer
      // takes none after text. This keeps the date's xsi:type.
      for (const QXmlStreamAttribute& a : xml.attributes()) out.writeAttribute(a);
      out.writeCharacters(r.text(xml.readElementText()));
      out.writeEndElement();
      done[i] = true;
      return true;
    }
    return false;
  };
  edit.end = [&](QXmlStreamWriter& out) {
    for (std::size_t i = 0; i < restated.size(); ++i) {
      // Only properties the part lacked are added. They have no old text, so a new revision is 1.
      if (done[i]) continue;
      const Restated& r = restated[i];
      // The date's type is a name that uses the prefix, which must then be declared.
      if (r.ns == kDcTerms) out.writeNamespace(kDcTerms, QStringLiteral("dcterms"));
      out.writeStartElement(r.ns, r.name);
      if (r.ns == kDcTerms)
        out.writeAttribute(kXsi, QStringLiteral("type"), QStringLiteral("dcterms:W3CDTF"));
      out.writeCharacters(r.text(QString()));
      out.writeEndElement();
    }
  };
  return editPart(core, edit);
}

model::Document::Dates readCoreDates(const QByteArray& core) {
  model::Document::Dates dates;
  QXmlStreamReader xml(core);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Points to the field this element fills; null for the elements that are no date.
    std::optional<QDateTime>* date = nullptr;
    if (xml.namespaceUri() == kDcTerms && xml.name() == u"created") date = &dates.created;
    if (xml.namespaceUri() == kDcTerms && xml.name() == u"modified") date = &dates.saved;
    if (xml.namespaceUri() == kCp && xml.name() == u"lastPrinted") date = &dates.printed;
    if (!date) continue;
    const QDateTime when = QDateTime::fromString(xml.readElementText().trimmed(), Qt::ISODate);
    // An unreadable date leaves its field as it was, and dates read before an XML error are kept.
    if (when.isValid()) *date = when;
  }
  return dates;
}

}  // namespace word::docx
