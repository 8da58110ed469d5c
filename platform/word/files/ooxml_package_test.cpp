#include "platform/word/files/ooxml_package.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace word::ooxml {
namespace {

const QByteArray kTypes =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Default Extension="PNG" ContentType="image/x-old"/>)"
    R"(<Default Extension="png" ContentType="image/png"/>)"
    R"(<Override PartName="/word/header7.xml" ContentType="header"/>)"
    R"(<Override PartName="/word/header7.xml" ContentType="ignored"/>)"
    R"(<Override PartName="/word/./media/../chart1.xml" ContentType="chart"/>)"
    R"(</Types>)";

// A part's type is its own entry, else its extension's (any case, the last entry for it), and
// the table follows [Content_Types].xml as it is replaced and as the package is read back.
TEST(OoxmlPackage, ContentTypeByPartThenByExtension) {
  Package package;
  package.add(u"word/header7.xml"_s, "<w:hdr/>");
  EXPECT_EQ(package.contentType(u"word/header7.xml"_s), QString());
  package.add(u"[Content_Types].xml"_s, kTypes);

  struct Case {
    QString part, type;
  };
  const Case cases[] = {
      {u"word/header7.xml"_s, u"header"_s},    {u"word/header8.xml"_s, u"application/xml"_s},
      {u"word/chart1.xml"_s, u"chart"_s},      {u"word/media/image1.PNG"_s, u"image/png"_s},
      {u"word/media/image1.emf"_s, QString()}, {u"word/noextension"_s, QString()},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(u"types.docx"_s);
  package.write(path);
  const Package read = Package::read(path);
  for (const Case& c : cases) {
    EXPECT_EQ(package.contentType(c.part), c.type) << c.part.toStdString();
    EXPECT_EQ(read.contentType(c.part), c.type) << c.part.toStdString();
  }

  package.add(u"[Content_Types].xml"_s, QByteArray(kTypes).replace("\"header\"", "\"footer\""));
  EXPECT_EQ(package.contentType(u"word/header7.xml"_s), u"footer"_s);
}

}  // namespace
}  // namespace word::ooxml
