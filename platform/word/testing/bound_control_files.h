#pragma once

// A paper with content controls as Word 2010-2019 writes them: a plain text control bound to a
// custom XML part whose cached text (第一中学) the part has since changed (第二中学), one bound to
// an element the part lacks, one bound to a part the package lacks, a titled and tagged rich text
// control showing its placeholder, a ticked check box, and bound to the part a date, a drop-down
// list, a combo box whose value is none of its items and a check box, each caching what the part
// held before. Its header shows the school again, in a control bound to the same element, and
// binds a date of another picture and language, a drop-down list whose value is none of its items
// (which keeps its text) and a check box. A picture control in each, bound to an image the part
// holds (red), caches another (blue), its own part.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include "platform/word/files/ooxml_package.h"
#include "platform/word/testing/word_paper_files.h"

namespace word::bound_control {

inline const QString kItem = QStringLiteral("customXml/item1.xml");
inline const QString kItemProps = QStringLiteral("customXml/itemProps1.xml");
inline const QString kStoreItem = QStringLiteral("{5A3C1E2B-8F4D-4C6A-9B1E-2D7F3A6C8E01}");

// A picture of one colour, as a PNG.
inline QByteArray solidPicture(const QColor& colour) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}
inline QByteArray boundPicture() { return solidPicture(Qt::red); }
inline QByteArray cachedPicture() { return solidPicture(Qt::blue); }
inline const QString kPicture = QStringLiteral("word/media/photo.png");

inline const QByteArray kItemText = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
    "<paper xmlns=\"urn:corvane:paper\"><school>\xE7\xAC\xAC\xE4\xBA\x8C\xE4\xB8\xAD\xE5\xAD\xA6"
    "</school><teacher/><!-- kept as written --><grade>\xE9\xAB\x98\xE4\xB8\x80</grade>"
    "<date>2026-09-01T00:00:00Z</date><due>2026-09-10</due><subject>chem</subject>"
    "<kind>\xE6\x9C\x88\xE8\x80\x83</kind><marked>false</marked><sealed>1</sealed><photo/></"
    "paper>");
// The custom XML item: its text, the bound picture in base64 in its photo.
inline QByteArray itemData() {
  QByteArray data = kItemText;
  return data.replace("<photo/>", "<photo>" + boundPicture().toBase64() + "</photo>");
}
inline const QByteArray kItemPropsData = QByteArrayLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n"
    "<ds:datastoreItem ds:itemID=\"{5A3C1E2B-8F4D-4C6A-9B1E-2D7F3A6C8E01}\" "
    "xmlns:ds=\"http://schemas.openxmlformats.org/officeDocument/2006/customXml\">"
    "<ds:schemaRefs><ds:schemaRef ds:uri=\"urn:corvane:paper\"/></ds:schemaRefs>"
    "</ds:datastoreItem>");

// A control of type `type` (a plain text control's by default) with `props` before it, bound to
// `xpath` of the item `storeItem`, its text cached as `cached`.
inline QString boundControl(const QString& props, const QString& xpath, const QString& storeItem,
                            const QString& cached,
                            const QString& type = QStringLiteral("<w:text/>")) {
  return QStringLiteral(
             R"(<w:sdt><w:sdtPr>%1<w:dataBinding w:prefixMappings="xmlns:ns0='urn:corvane:paper' " w:xpath="%2" w:storeItemID="%3"/>%5</w:sdtPr><w:sdtContent><w:r><w:t>%4</w:t></w:r></w:sdtContent></w:sdt>)")
      .arg(props, xpath, storeItem, cached, type);
}

// A date control's type, its date as cached `cached`, written in `picture`, in language `lid`.
inline QString dateType(const QString& cached, const QString& picture, const QString& lid) {
  return QStringLiteral(
             R"(<w:date w:fullDate="%1"><w:dateFormat w:val="%2"/><w:lid w:val="%3"/><w:storeMappedDataAs w:val="dateTime"/><w:calendar w:val="gregorian"/></w:date>)")
      .arg(cached, picture, lid);
}

// A list's type (w:dropDownList or w:comboBox): the subjects, by their codes.
inline QString listType(const QString& kind) {
  return QStringLiteral(
             R"(<w:%1><w:listItem w:displayText="化学" w:value="chem"/><w:listItem w:displayText="数学" w:value="math"/></w:%1>)")
      .arg(kind);
}

// A check box's type, as it cached its state.
inline QString checkBoxType(bool checked) {
  return QStringLiteral(
             R"(<w14:checkbox><w14:checked w14:val="%1"/><w14:checkedState w14:val="2612" w14:font="MS Gothic"/><w14:uncheckedState w14:val="2610" w14:font="MS Gothic"/></w14:checkbox>)")
      .arg(checked ? 1 : 0);
}

// Binds `element` of the paper's part.
inline QString path(const QString& element) {
  return QStringLiteral("/ns0:paper[1]/ns0:%1[1]").arg(element);
}

// A picture control with `props` before it, bound to the part's photo, caching the picture
// related as rIdPhoto, 36 points square.
inline QString pictureControl(const QString& props) {
  return QStringLiteral(
             R"(<w:sdt><w:sdtPr>%1<w:dataBinding w:prefixMappings="xmlns:ns0='urn:corvane:paper' " w:xpath="/ns0:paper[1]/ns0:photo[1]" w:storeItemID="%2"/><w:picture/></w:sdtPr><w:sdtContent><w:r><w:rPr><w:noProof/></w:rPr><w:drawing xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="457200" cy="457200"/><wp:effectExtent l="0" t="0" r="0" b="0"/><wp:docPr id="9" name="照片"/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" noChangeAspect="1"/></wp:cNvGraphicFramePr><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="0" name="Picture 9"/><pic:cNvPicPr><a:picLocks noChangeAspect="1" noChangeArrowheads="1"/></pic:cNvPicPr></pic:nvPicPr><pic:blipFill><a:blip r:embed="rIdPhoto"/><a:srcRect/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr bwMode="auto"><a:xfrm><a:off x="0" y="0"/><a:ext cx="457200" cy="457200"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:sdtContent></w:sdt>)")
      .arg(props, kStoreItem);
}

inline const QString kW14 =
    QStringLiteral(R"( xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml")");

inline QString body() {
  return QStringLiteral("<w:p><w:r><w:t>学校：</w:t></w:r>") +
         boundControl(QStringLiteral(R"(<w:alias w:val="学校"/><w:tag w:val="school"/>)"),
                      QStringLiteral("/ns0:paper[1]/ns0:school[1]"), kStoreItem,
                      QStringLiteral("第一中学")) +
         QStringLiteral("</w:p><w:p><w:r><w:t>班级：</w:t></w:r>") +
         boundControl({}, QStringLiteral("/ns0:paper[1]/ns0:class[1]"), kStoreItem,
                      QStringLiteral("三班")) +
         QStringLiteral("<w:r><w:t>教师：</w:t></w:r>") +
         boundControl({}, QStringLiteral("/ns0:paper[1]/ns0:teacher[1]"),
                      QStringLiteral("{00000000-0000-0000-0000-00000000BEEF}"),
                      QStringLiteral("张老师")) +
         QStringLiteral(
             R"(</w:p><w:p><w:r><w:t>答：</w:t></w:r><w:sdt><w:sdtPr><w:alias w:val="答案"/><w:tag w:val="answer"/><w:showingPlcHdr/><w:placeholder><w:docPart w:val="DefaultPlaceholder_1081868574"/></w:placeholder></w:sdtPr><w:sdtContent><w:r><w:t>单击此处输入文字。</w:t></w:r></w:sdtContent></w:sdt></w:p>)"
             R"(<w:p><w:sdt><w:sdtPr xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml"><w:tag w:val="done"/><w14:checkbox><w14:checked w14:val="1"/><w14:checkedState w14:val="2612" w14:font="MS Gothic"/><w14:uncheckedState w14:val="2610" w14:font="MS Gothic"/></w14:checkbox></w:sdtPr><w:sdtContent><w:r><w:t>☒</w:t></w:r></w:sdtContent></w:sdt><w:r><w:t>已检查</w:t></w:r></w:p>)") +
         QStringLiteral("<w:p><w:r><w:t>日期：</w:t></w:r>") +
         boundControl(
             QStringLiteral(R"(<w:tag w:val="date"/>)"), path(QStringLiteral("date")), kStoreItem,
             QStringLiteral("2026年3月1日"),
             dateType(QStringLiteral("2026-03-01T00:00:00Z"),
                      QStringLiteral("yyyy'年'M'月'd'日' dddd"), QStringLiteral("zh-CN"))) +
         QStringLiteral("<w:r><w:t>科目：</w:t></w:r>") +
         boundControl(QStringLiteral(R"(<w:tag w:val="subject"/>)"),
                      path(QStringLiteral("subject")), kStoreItem, QStringLiteral("数学"),
                      listType(QStringLiteral("dropDownList"))) +
         QStringLiteral("<w:r><w:t>类型：</w:t></w:r>") +
         boundControl(QStringLiteral(R"(<w:tag w:val="kind"/>)"), path(QStringLiteral("kind")),
                      kStoreItem, QStringLiteral("化学"), listType(QStringLiteral("comboBox"))) +
         QStringLiteral("</w:p><w:p>") +
         boundControl(QStringLiteral(R"(<w:tag w:val="marked"/>)"), path(QStringLiteral("marked")),
                      kStoreItem, QStringLiteral("☒"), checkBoxType(true))
             .replace(QStringLiteral("<w:sdtPr>"), QStringLiteral("<w:sdtPr") + kW14 + u'>') +
         QStringLiteral("<w:r><w:t>已批改</w:t></w:r></w:p><w:p><w:r><w:t>照片：</w:t></w:r>") +
         pictureControl(QStringLiteral(R"(<w:tag w:val="photo"/>)")) + QStringLiteral("</w:p>");
}

// Relates the custom XML item and its properties as Word does: the item from the main part, its
// properties from the item.
inline void addCustomXml(ooxml::PackageBuilder& b, const QString& main) {
  b.add(kItem, QStringLiteral("application/xml"), itemData());
  b.relate(main,
           QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                          "customXml"),
           kItem);
  b.add(kItemProps,
        QStringLiteral("application/vnd.openxmlformats-officedocument.customXmlProperties+xml"),
        kItemPropsData);
  b.relate(kItem,
           QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                          "customXmlProps"),
           kItemProps);
}

inline QString header() {
  return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"Header\"/></w:pPr>") +
         boundControl(QStringLiteral(R"(<w:tag w:val="header school"/>)"),
                      QStringLiteral("/ns0:paper[1]/ns0:school[1]"), kStoreItem,
                      QStringLiteral("第一中学")) +
         QStringLiteral(R"(<w:r><w:t xml:space="preserve">化学试卷 </w:t></w:r>)") +
         boundControl({}, path(QStringLiteral("due")), kStoreItem, QStringLiteral("3/1/2026"),
                      dateType(QStringLiteral("2026-03-01T00:00:00Z"), QStringLiteral("M/d/yyyy"),
                               QStringLiteral("en-US"))) +
         QStringLiteral("<w:r><w:t xml:space=\"preserve\"> </w:t></w:r>") +
         boundControl({}, path(QStringLiteral("kind")), kStoreItem, QStringLiteral("数学"),
                      listType(QStringLiteral("dropDownList"))) +
         boundControl({}, path(QStringLiteral("sealed")), kStoreItem, QStringLiteral("☐"),
                      checkBoxType(false))
             .replace(QStringLiteral("<w:sdtPr>"), QStringLiteral("<w:sdtPr") + kW14 + u'>') +
         QStringLiteral("<w:r><w:t>已封</w:t></w:r>") + pictureControl({}) +
         QStringLiteral("</w:p>");
}

inline void writePaper(const QString& path) {
  word_paper::Paper paper{body(), 15, header()};
  paper.parts = [](ooxml::PackageBuilder& b, const QString& main) {
    addCustomXml(b, main);
    b.add(kPicture, QStringLiteral("image/png"), cachedPicture());
    for (const QString& from : {main, QStringLiteral("word/header1.xml")})
      b.relateAs(from,
                 {QStringLiteral("rIdPhoto"), docx::kRelImage, QStringLiteral("media/photo.png")});
  };
  word_paper::writePaper(path, paper);
}

}  // namespace word::bound_control
