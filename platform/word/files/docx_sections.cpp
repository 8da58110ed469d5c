#include "platform/word/files/docx_sections.h"

#include <algorithm>

#include "platform/word/base/value_limits.h"

namespace word::docx {

void shareRoom(double& a, double& b, double room) {
  if (a + b <= room) return;
  const double share = room / (a + b);
  a *= share;
  b *= share;
}

model::SectionStart readSectionStart(QStringView type) {
  if (type == u"continuous") return model::SectionStart::Continuous;
  if (type == u"evenPage") return model::SectionStart::EvenPage;
  if (type == u"oddPage") return model::SectionStart::OddPage;
  return model::SectionStart::NextPage;
}

QString sectionStartName(model::SectionStart start) {
  switch (start) {
    case model::SectionStart::Continuous:
      return QStringLiteral("continuous");
    case model::SectionStart::EvenPage:
      return QStringLiteral("evenPage");
    case model::SectionStart::OddPage:
      return QStringLiteral("oddPage");
    case model::SectionStart::NextPage:
      break;
  }
  return QStringLiteral("nextPage");
}

model::SectionSetup readSectionSetup(const model::KeptXml& sectPr) {
  model::SectionSetup s;
  // A length in twips above 0; one absent, no number or not above 0 keeps what it had.
  const auto length = [](const model::KeptXml& e, const QString& name, double& field) {
    bool ok = false;
    const double twips = e.attribute(name).toDouble(&ok);
    if (!ok || !(twips > 0)) return;
    if (const std::optional<double> points = fileLength(twips / 20, kExtentRange)) field = *points;
  };
  if (const model::KeptXml* size = sectPr.child(QStringLiteral("pgSz"))) {
    length(*size, QStringLiteral("w"), s.pageWidth);
    length(*size, QStringLiteral("h"), s.pageHeight);
  }
  if (const model::KeptXml* margins = sectPr.child(QStringLiteral("pgMar"))) {
    length(*margins, QStringLiteral("top"), s.topMargin);
    length(*margins, QStringLiteral("bottom"), s.bottomMargin);
    length(*margins, QStringLiteral("left"), s.leftMargin);
    length(*margins, QStringLiteral("right"), s.rightMargin);
  }
  if (const model::KeptXml* type = sectPr.child(QStringLiteral("type"))) {
    s.start = readSectionStart(type->attribute(QStringLiteral("val")));
  }
  s.pageWidth = std::max(s.pageWidth, kLeastPage);
  s.pageHeight = std::max(s.pageHeight, kLeastPage);
  shareRoom(s.leftMargin, s.rightMargin, s.pageWidth - kLeastText);
  shareRoom(s.topMargin, s.bottomMargin, s.pageHeight - kLeastText);
  return s;
}

}  // namespace word::docx
