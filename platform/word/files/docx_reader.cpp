#include "platform/word/files/docx_reader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <set>
#include <utility>

#include "platform/word/document/field_update.h"
#include "platform/word/document/protection.h"
#include "platform/word/files/document_limits.h"
#include "platform/word/files/docx_comments.h"
#include "platform/word/files/docx_data_binding.h"
#include "platform/word/files/docx_endnotes.h"
#include "platform/word/files/docx_formats.h"
#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_kept_xml.h"
#include "platform/word/files/docx_margins.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_sections.h"
#include "platform/word/files/docx_settings.h"
#include "platform/word/files/docx_story_reader.h"
#include "platform/word/files/docx_strict.h"
#include "platform/word/files/docx_styles.h"
#include "platform/word/files/docx_theme.h"
#include "platform/word/files/docx_unkept.h"
#include "platform/word/files/docx_vml_reader.h"
#include "platform/word/files/docx_xml.h"
#include "platform/word/text/number_formats.h"
#include "platform/word/text/tracked_edits.h"

namespace word::docx {
namespace {

using ooxml::PackageError;

// List ids beyond this are no list of ours; refusing them keeps id
// arithmetic safe.
constexpr int kMaxListId = 1000000;

[[noreturn]] void corrupt(const QString& why) {
  throw PackageError(PackageError::Kind::Corrupt, why);
}

}  // namespace

void readPart(const ooxml::Package& package, const QString& name,
              const std::function<void(QXmlStreamReader&)>& read) {
  const QByteArray* data = package.part(name);
  if (!data) corrupt(QStringLiteral("缺少部件 %1").arg(name));
  // Read through a device, a piece at a time: given the bytes whole, the reader decodes them all
  // before the first element, twice their size in memory for a part whose reading may stop early.
  QBuffer device;
  device.setData(*data);
  device.open(QIODevice::ReadOnly);
  QXmlStreamReader xml(&device);
  if (xml.readNextStartElement()) read(xml);
  while (!xml.atEnd() && !xml.hasError()) xml.readNext();  // the rest must be well-formed too
  if (xml.hasError()) {
    corrupt(
        QStringLiteral("%1 第 %2 行：%3").arg(name).arg(xml.lineNumber()).arg(xml.errorString()));
  }
}

namespace {

int numberStyle(QStringView format, const QXmlStreamAttributes& a) {
  bool ok = false;
  if (const int exact = a.value(kCv, QStringLiteral("val")).toInt(&ok); ok) return exact;
  // A format not known is shown as Arabic numbers.
  return std::max(model::numberStyleOfFormat(format), 0);
}

// A picture a list's levels may show in their numbers' place (w:numPicBullet), by its id.
struct PictureBullet {
  std::shared_ptr<const model::Picture> picture;
  QSizeF size;
};
using PictureBullets = std::map<int, PictureBullet>;

// Reads the level `xml` stands on into `l`, from what a level states by leaving it unsaid at
// level `index` (from 0); the picture bullets it may show are `bullets`.
void readLevel(QXmlStreamReader& xml, ReadBudget& budget, const PictureBullets& bullets, int index,
               model::ListLevel& l) {
  l = {};
  l.resetOnHigher = index;
  l.tabPosition = 0;  // a tab after the number goes to the next stop, unless the level has one
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    const QStringView val = a.value(kW, QStringLiteral("val"));
    bool ok = false;
    const int exact = a.value(kCv, QStringLiteral("val")).toInt(&ok);
    if (isW(xml, u"start")) {
      l.startAt = val.toInt();
    } else if (isW(xml, u"numFmt")) {
      l.numberStyle = numberStyle(val, a);
    } else if (isW(xml, u"lvlRestart")) {
      l.resetOnHigher = val.toInt();
    } else if (isW(xml, u"pStyle")) {
      l.linkedStyle = val.toString();
    } else if (isW(xml, u"isLgl")) {
      l.legal = readOnOff(a);
    } else if (isW(xml, u"suff")) {
      l.trailingCharacter = ok ? exact : val == u"space" ? 1 : val == u"nothing" ? 2 : 0;
    } else if (isW(xml, u"lvlText")) {
      l.numberFormat = val.toString();
    } else if (isW(xml, u"lvlPicBulletId")) {
      l.numberStyle = model::kNumberStylePictureBullet;
      if (const auto it = bullets.find(val.toInt()); it != bullets.end()) {
        l.picture = it->second.picture;
        l.pictureSize = it->second.size;
      }
    } else if (isW(xml, u"lvlJc")) {
      l.alignment = ok ? exact : val == u"center" ? 1 : (val == u"right" || val == u"end") ? 2 : 0;
    } else if (isW(xml, u"pPr")) {
      model::ParagraphFormat f;
      readParagraphProperties(xml).applyTo(f);
      l.textPosition = f.leftIndent;
      l.numberPosition = f.leftIndent + f.firstLineIndent;
      for (const model::TabStop& t : f.tabStops) {
        if (t.alignment == 6) l.tabPosition = t.position;
      }
      continue;
    } else if (isW(xml, u"rPr")) {
      l.font = readFontSpec(xml, budget);
      continue;
    }
    xml.skipCurrentElement();
  }
}

// The level a list element names (w:ilvl), when it is one of the nine.
std::optional<std::size_t> levelIndex(const QXmlStreamReader& xml) {
  bool ok = false;
  const int level = xml.attributes().value(kW, QStringLiteral("ilvl")).toInt(&ok);
  return ok && level >= 0 && level < 9 ? std::optional(std::size_t(level)) : std::nullopt;
}

// A list as w:num states it: its definition and what it changes of it for itself.
struct NumRead {
  int definition = 0;
  std::array<std::optional<int>, 9> startOverride{};
  std::array<std::optional<model::ListLevel>, 9> levels{};
};

void readNum(QXmlStreamReader& xml, ReadBudget& budget, const PictureBullets& bullets,
             NumRead& num) {
  while (xml.readNextStartElement()) {
    if (isW(xml, u"abstractNumId")) {
      num.definition = xml.attributes().value(kW, QStringLiteral("val")).toInt();
    } else if (const auto level = levelIndex(xml); level && isW(xml, u"lvlOverride")) {
      while (xml.readNextStartElement()) {
        if (isW(xml, u"startOverride")) {
          num.startOverride[*level] = xml.attributes().value(kW, QStringLiteral("val")).toInt();
        } else if (isW(xml, u"lvl")) {
          readLevel(xml, budget, bullets, int(*level), num.levels[*level].emplace());
          continue;
        }
        xml.skipCurrentElement();
      }
      continue;
    }
    xml.skipCurrentElement();
  }
}

// Reads the lists into `doc`, their numbers' faces counted against `budget`; returns the ids
// of the lists read.
std::set<int> readNumbering(const ooxml::Package& package, const QString& name,
                            model::Document& doc, const model::ListGalleries& galleries,
                            ReadBudget& budget) {
  std::map<int, model::DocumentList> abstracts;
  std::map<int, NumRead> nums;  // by list id
  PictureBullets bullets;
  // A picture bullet is a picture in the older drawing markup; it holds no text.
  VmlReader vml(
      package, name,
      [&doc](QXmlStreamReader& x) {
        x.skipCurrentElement();
        return doc.newStory();
      },
      budget);
  readPart(package, name, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      const QXmlStreamAttributes a = xml.attributes();
      if (isW(xml, u"numPicBullet")) {
        const int id = a.value(kW, QStringLiteral("numPicBulletId")).toInt();
        while (xml.readNextStartElement()) {
          if (!isW(xml, u"pict")) {
            xml.skipCurrentElement();
            continue;
          }
          const VmlDrawing drawing = vml.read(xml);
          if (drawing.shape && drawing.shape->picture) {
            bullets[id] = {std::make_shared<const model::Picture>(*drawing.shape->picture),
                           QSizeF(drawing.shape->width, drawing.shape->height)};
          }
        }
        continue;
      }
      if (isW(xml, u"abstractNum")) {
        const int id = a.value(kW, QStringLiteral("abstractNumId")).toInt();
        model::DocumentList& list = abstracts[id];
        list.definition = id;
        const int g = a.value(kCv, QStringLiteral("gallery")).toInt();
        const int t = a.value(kCv, QStringLiteral("template")).toInt();
        if (g >= 1 && g <= 3 && t >= 1 && t <= int(galleries.galleries[g - 1].size()))
          list.source = galleries.galleries[g - 1][t - 1];
        for (std::size_t i = 0; i < list.levels.levels.size(); ++i)
          list.levels.levels[i].resetOnHigher = int(i);
        while (xml.readNextStartElement()) {
          const auto level = levelIndex(xml);
          if (isW(xml, u"multiLevelType")) {
            list.levels.outline =
                xml.attributes().value(kW, QStringLiteral("val")) == u"multilevel";
          } else if (isW(xml, u"lvl") && level) {
            readLevel(xml, budget, bullets, int(*level), list.levels.levels[*level]);
            continue;
          }
          xml.skipCurrentElement();
        }
        continue;
      }
      if (isW(xml, u"num")) {
        const int id = a.value(kW, QStringLiteral("numId")).toInt();
        NumRead num;
        readNum(xml, budget, bullets, num);
        if (id >= 1 && id <= kMaxListId) nums[id] = std::move(num);
        continue;
      }
      xml.skipCurrentElement();
    }
  });
  std::set<int> ids;
  for (const auto& [id, num] : nums) {
    const auto it = abstracts.find(num.definition);
    if (it == abstracts.end()) continue;
    model::DocumentList list = it->second;
    list.startOverride = num.startOverride;
    for (std::size_t i = 0; i < num.levels.size(); ++i) {
      if (num.levels[i]) list.levels.levels[i] = *num.levels[i];
    }
    doc.lists.restore(id, std::move(list));
    ids.insert(id);
  }
  return ids;
}

// A page set-up a page can hold: a page no larger than the largest, margins that leave its text
// some room, and headers and footers within it.
void keepWithinPage(model::PageSetup& page) {
  page.pageWidth = std::clamp(page.pageWidth, kLeastPage, kExtentRange.max);
  page.pageHeight = std::clamp(page.pageHeight, kLeastPage, kExtentRange.max);
  shareRoom(page.leftMargin, page.rightMargin, page.pageWidth - kLeastText);
  shareRoom(page.topMargin, page.bottomMargin, page.pageHeight - kLeastText);
  page.headerDistance = std::min(page.headerDistance, page.pageHeight / 2);
  page.footerDistance = std::min(page.footerDistance, page.pageHeight / 2);
  page.linePitch = std::min(page.linePitch, page.pageHeight);
}

// The section's page set-up and its header and footer references; into `kept` its properties as
// read but the references, their elements counted against `budget`.
std::vector<MarginReference> readSection(QXmlStreamReader& xml, model::PageSetup& page,
                                         model::KeptXml& kept, ReadBudget& budget) {
  std::vector<MarginReference> references;
  budget.addKeptElement();
  kept = keptStart(xml);
  // A page's size must be above 0; a margin's distance to its header or
  // footer may be 0 (the margins themselves keep their own rules).
  const auto length = [](const QXmlStreamAttributes& a, const QString& name, double& field,
                         bool zero = false) {
    const double v = readMeasure(a, name, 20, -1);
    if (v > 0 || (zero && v == 0)) field = v;
  };
  while (xml.readNextStartElement()) {
    const QXmlStreamAttributes a = xml.attributes();
    const std::optional<MarginReference> reference =
        xml.namespaceUri() == kW ? marginReference(xml.name(), a.value(kW, QStringLiteral("type")),
                                                   a.value(kR, QStringLiteral("id")).toString())
                                 : std::nullopt;
    if (reference) {
      references.push_back(*reference);
    } else if (isW(xml, u"type")) {
      page.start = readSectionStart(a.value(kW, QStringLiteral("val")));
    } else if (isW(xml, u"pgSz")) {
      length(a, QStringLiteral("w"), page.pageWidth);
      length(a, QStringLiteral("h"), page.pageHeight);
    } else if (isW(xml, u"pgMar")) {
      length(a, QStringLiteral("top"), page.topMargin);
      length(a, QStringLiteral("bottom"), page.bottomMargin);
      length(a, QStringLiteral("left"), page.leftMargin);
      length(a, QStringLiteral("right"), page.rightMargin);
      length(a, QStringLiteral("header"), page.headerDistance, true);
      length(a, QStringLiteral("footer"), page.footerDistance, true);
    } else if (isW(xml, u"docGrid")) {
      const QStringView type = a.value(kW, QStringLiteral("type"));
      page.gridType = type == u"lines"           ? model::DocGridType::Lines
                      : type == u"linesAndChars" ? model::DocGridType::LinesAndChars
                      : type == u"snapToChars"   ? model::DocGridType::SnapToChars
                                                 : model::DocGridType::None;
      length(a, QStringLiteral("linePitch"), page.linePitch);
      // Beyond a page's width either way a character's room means nothing.
      page.charSpace = std::clamp(a.value(kW, QStringLiteral("charSpace")).toInt(), -kMostCharSpace,
                                  kMostCharSpace);
    } else if (isW(xml, u"titlePg")) {
      const QStringView v = a.value(kW, QStringLiteral("val"));
      page.differentFirstPageHeaderFooter = !(v == u"0" || v == u"false" || v == u"off");
    } else if (isW(xml, u"pgNumType")) {
      page.pageNumberStart = readPageNumberStart(a.value(kW, QStringLiteral("start")));
      page.pageNumberFormat = a.value(kW, QStringLiteral("fmt")).toString();
    }
    if (reference || int(kept.children.size()) >= kMostKeptChildren) {
      xml.skipCurrentElement();
    } else {
      kept.children.push_back(readKept(xml, budget));
    }
  }
  if (const model::KeptXml* cols = childNamed(kept, u"cols")) page.columns = readColumns(*cols);
  page.vertical = readVertical(kept);
  keepWithinPage(page);
  return references;
}

// The text of the notes of `kind` ("footnote" or "endnote") the main text refers to, each a
// story in `notes` by its id, its mark showing the number of its reference.
void readNotes(const ooxml::Package& package, const QString& part, const QString& kind,
               std::map<QString, std::shared_ptr<model::Story>>& notes, model::Document& doc,
               const std::set<int>& listIds, const ThemeFonts& themes, ReadBudget& budget) {
  const QString reference = kind + QStringLiteral("Reference");
  const QString mark = kind + QStringLiteral("Ref");
  std::map<QString, QString> numbers;  // a note's id -> the number its reference shows
  for (const auto& [id, o] : doc.inlineObjects) {
    if (o.kept && o.kept->name == reference)
      numbers[o.kept->attribute(QStringLiteral("id"))] = o.shown;
  }
  if (numbers.empty()) return;
  BodyReader reader(doc, package, part, listIds, budget, themes);
  readPart(package, part, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      const QString id = xml.attributes().value(kW, QStringLiteral("id")).toString();
      if (!isW(xml, kind) || !numbers.contains(id) || notes.count(id)) {
        xml.skipCurrentElement();
        continue;
      }
      auto story = doc.newStory();
      reader.read(xml, *story, [](QXmlStreamReader& x) { x.skipCurrentElement(); });
      for (int i = 0; i < story->length(); ++i) {
        if (story->charAt(i) != model::kInlineObject) continue;
        model::InlineObject& o = doc.inlineObjects[int(story->auxAt(i))];
        if (!o.kept || o.kept->name != mark) continue;
        o.shown = numbers[id];
        o.width = o.shown.size() * o.height * model::kNoteMarkScale / 2;
      }
      // Its part is written back as read.
      story->keepAsRead();
      notes[id] = std::move(story);
    }
  });
}

}  // namespace

QString relatedPart(const std::map<QString, ooxml::Relationship>& rels, const QString& type) {
  for (const auto& [id, rel] : rels) {
    if (rel.type == type) return rel.target;
  }
  return {};
}

namespace {

// The number past every record of the main part's text (its revisions, comments, bookmarks).
int nextRecordNumber(const QByteArray& main) {
  static const QByteArray kId = QByteArrayLiteral("w:id=\"");
  qint64 highest = 0;
  for (qsizetype at = main.indexOf(kId); at >= 0; at = main.indexOf(kId, at + 1)) {
    const qsizetype from = at + kId.size();
    const qsizetype to = main.indexOf('"', from);
    bool ok = false;
    const qint64 id = main.mid(from, to - from).toLongLong(&ok);
    if (ok) highest = std::max(highest, id);
  }
  return int(std::min<qint64>(highest + 1, std::numeric_limits<int>::max() / 2));
}

// The kinds of drawing the document keeps as read but does not draw, in the order they come: a
// chart whose part caches its plot is drawn, and so is SmartArt with the drawing Word caches of
// it.
QStringList undrawnDrawings(const model::Document& doc) {
  QStringList kinds;
  const auto note = [&](const model::Shape& s) {
    if (s.graphic && !s.chart && s.items.empty() &&
        !kinds.contains(model::keptDrawingName(s.graphic->kind)))
      kinds << model::keptDrawingName(s.graphic->kind);
  };
  for (const auto& s : doc.shapes.all()) note(*s);
  for (const auto& [id, o] : doc.inlineObjects) {
    for (const auto& s : o.drawing) note(*s);
  }
  return kinds;
}

}  // namespace

std::shared_ptr<model::Document> readDocx(const ooxml::Package& package, const QString& name,
                                          const model::ListGalleries& galleries) {
  if (isStrict(package)) {
    auto doc = readDocx(fromStrict(package), name, galleries);
    doc->kept.strict = true;
    return doc;
  }
  QString main = relatedPart(ooxml::readRelationships(package, QString()), kRelOfficeDocument);
  if (main.isEmpty()) main = QStringLiteral("word/document.xml");
  if (!package.part(main)) corrupt(QStringLiteral("其中没有文档正文（%1）").arg(main));
  const auto rels = ooxml::readRelationships(package, main);

  auto doc = std::make_shared<model::Document>(name);
  doc->context().compatibilityMode = model::kUnnamedCompatibilityMode;
  // Reading is no reviewer's edit, whether the document tracks changes or not; a change tracked
  // later is numbered past every record the text holds.
  const model::UntrackedEdits reading(doc->context());
  doc->context().reviewing.nextId = nextRecordNumber(*package.part(main));
  QString themeLanguage;
  if (const QString settings = relatedPart(rels, kRelSettings); package.part(settings))
    themeLanguage = readSettings(package, settings, *doc);
  // The paper's protection holds once it is read: reading it is no edit of the user's.
  const model::ProtectionKind protection =
      std::exchange(doc->context().protection.kind, model::ProtectionKind::None);
  model::StyleSheet& sheet = doc->context().styles;
  ThemeFonts themes;
  if (const QByteArray* theme = package.part(relatedPart(rels, kRelTheme))) {
    sheet.theme = *theme;
    themes = readThemeFonts(*theme, themeLanguage);
  }
  ReadBudget budget;
  sheet.saved = model::StyleSheet::Saved::None;
  if (const QString styles = relatedPart(rels, kRelStyles); package.part(styles))
    readStyles(package, styles, themes, sheet, budget);
  std::set<int> listIds;
  if (const QString numbering = relatedPart(rels, kRelNumbering); package.part(numbering))
    listIds = readNumbering(package, numbering, *doc, galleries, budget);

  BodyReader reader(*doc, package, main, listIds, budget, themes);
  std::map<int, std::vector<MarginReference>> margins;  // by section
  std::optional<model::KeptXml> lastSection;
  std::vector<FloatingShape> shapes;
  readPart(package, main, [&](QXmlStreamReader& xml) {
    while (xml.readNextStartElement()) {
      if (!isW(xml, u"body") || doc->mainStory()->length() > 1) {
        xml.skipCurrentElement();
        continue;
      }
      shapes = reader.read(
          xml, *doc->mainStory(),
          [&](QXmlStreamReader& section) {
            margins[0] = readSection(section, doc->pageSetup, lastSection.emplace(), budget);
            readPageMarks(*lastSection, doc->pageSetup);
          },
          true, true);
    }
  });
  addFloatingShapes(*doc, std::move(shapes));
  // The references of the sections that end in the text are the document's, not kept markup.
  for (const model::Document::TextSection& section : doc->sections()) {
    if (section.id == 0) continue;
    std::optional<model::KeptXml>& sectPr = doc->inlineObjects.at(section.id).kept;
    if (sectPr) margins[section.id] = takeReferences(*sectPr);
  }
  QSet<QString> linked = linkedIds(doc->inlineObjects);
  for (const auto& s : doc->shapes.all()) {
    if (s->vml) linked.unite(vmlLinkedIds(*s->vml));
    linked.unite(linkedIds(*s));
  }
  linked.unite(linkedIds(doc->context().wrappers));
  if (lastSection) linked.unite(linkedIds(*lastSection));
  doc->kept = readKeptPackage(package, main, linked, budget);
  if (const model::KeptPart* core = corePropertiesPart(doc->kept))
    doc->dates = readCoreDates(core->data);
  // What the kept parts stated of what the document holds, as read: saving states again only
  // what changes from here.
  model::KeptPackage& kept = doc->kept;
  if (kept.settingsPart) kept.settingsStated = heldSettings(*doc, keptTemplateId(*doc));
  if (kept.numberingPart) kept.numberingLists = listIds;
  if (lastSection) {
    kept.sectionStated = heldSection(doc->pageSetup);
    kept.section = std::move(lastSection);
  }
  readMargins(package, main, margins, *doc, [&](const QString& part, model::Story& story) {
    BodyReader marginReader(*doc, package, part, listIds, budget, themes);
    readPart(package, part, [&](QXmlStreamReader& xml) {
      // Shapes cannot hang in a header or footer.
      marginReader.read(xml, story, [](QXmlStreamReader& x) { x.skipCurrentElement(); });
    });
  });
  // Drawings floating from their objects (in headers, footers and text boxes) are aligned once
  // the page is known, as the main text's are.
  for (auto& [id, o] : doc->inlineObjects) {
    if (!o.floating || !o.vml) continue;
    placeAligned(*o.floating, vmlAlignment(*o.vml), doc->pageSetup);
    settleAsRead(*o.floating, *o.vml);
  }
  if (const QString notes = relatedPart(rels, kRelFootnotes); package.part(notes)) {
    readNotes(package, notes, QStringLiteral("footnote"), doc->footnotes, *doc, listIds, themes,
              budget);
  }
  numberEndnotes(*doc, kept.section ? &*kept.section : nullptr);
  if (const QString notes = relatedPart(rels, kRelEndnotes); package.part(notes)) {
    readNotes(package, notes, QStringLiteral("endnote"), doc->endnotes, *doc, listIds, themes,
              budget);
  }
  readComments(package, rels, *doc, listIds, themes, budget);
  showBoundValues(*doc);
  doc->undrawn = undrawnDrawings(*doc);
  // What reading the text left out (of embedded chunks) and what it cut past its limits follow
  // what the part holds.
  doc->unkept = unkeptContent(*package.part(main)) + doc->unkept + budget.cuts();
  doc->unkept.removeDuplicates();
  model::updateDatedFields(*doc);
  model::protect(*doc, protection);
  doc->selection().setRange(0, 0);
  doc->setSaved(true);
  return doc;
}

std::shared_ptr<model::Document> openPackage(const std::function<ooxml::Package()>& load,
                                             const QString& path,
                                             const model::ListGalleries& galleries) {
  try {
    const ooxml::Package package = load();
    try {
      return readDocx(package, QFileInfo(path).fileName(), galleries);
    } catch (const PackageError& e) {
      if (e.kind() == PackageError::Kind::TooLarge) {
        throw PackageError(e.kind(), limits::refused(path, e.message()));
      }
      corrupt(QStringLiteral("%1 不是可读取的文档：%2").arg(path, e.message()));
    }
  } catch (const std::bad_alloc&) {
    // Whatever the limits let through, a document that needs more memory than there is, is
    // refused like one beyond them; what was read is let go on the way here.
    throw PackageError(PackageError::Kind::TooLarge, limits::refused(path, limits::outOfMemory()));
  }
}

std::shared_ptr<model::Document> openDocx(const QString& path,
                                          const model::ListGalleries& galleries) {
  return openPackage([&] { return ooxml::Package::read(path); }, path, galleries);
}

}  // namespace word::docx
