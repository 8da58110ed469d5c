/*
 * Carries headers and footers between a package and the model, both ways. On reading,
 * takeReferences lifts the references out of a section's kept properties and readMargins turns the
 * parts they name into Margins held by the document, sharing one Margin between the sections that
 * name the same part. On writing, relateMarginsAsRead has to claim the old relationship ids first;
 * addMarginParts then adds the parts and returns each section's references. Both directions rely
 * on the Margin pointer as the identity of a header or footer, and on its part, relation and
 * changed fields to tell what can go back as it was read.
 */
#include "platform/word/files/docx_margins.h"

#include <QXmlStreamWriter>
#include <algorithm>

#include "platform/word/files/docx_kept_parts.h"
#include "platform/word/files/docx_schema.h"
#include "platform/word/files/docx_shapes.h"
#include "platform/word/files/docx_story_writer.h"
#include "platform/word/files/docx_writer.h"

namespace word::docx {
namespace {

using model::Margin;

// w:type's values by kind.
const QString kMarginTypes[] = {QStringLiteral("default"), QStringLiteral("first"),
                                QStringLiteral("even")};

// The order Word names a section's headers and footers in (footer or not, kind).
constexpr std::pair<bool, int> kWordsOrder[] = {
    {false, model::kEvenPagesMargin}, {false, model::kPrimaryMargin},
    {true, model::kEvenPagesMargin},  {true, model::kPrimaryMargin},
    {false, model::kFirstPageMargin}, {true, model::kFirstPageMargin}};

// A new header or footer that fails this test gets no part and no reference. Formatting alone is
// enough to pass: a story with no text still counts if its first position has a character or
// paragraph format other than the default.
bool hasContent(const model::Story& story) {
  return story.length() > 1 || story.formatIdAt(0) != model::FormatTable::kDefault ||
         story.paragraphFormatIdAt(0) != 0;
}

// A header's part ("hdr") or a footer's ("ftr").
QByteArray marginPart(bool footer, const model::Story& story, DrawingWriter& drawings) {
  QByteArray data;
  QXmlStreamWriter xml(&data);
  startPart(xml, footer ? QStringLiteral("ftr") : QStringLiteral("hdr"));
  writeStory(xml, story, drawings);
  // Closes every element still open, so the root needs no end tag of its own here.
  xml.writeEndDocument();
  return data;
}

}  // namespace

// The namespace is left to the caller to check. A missing or unknown type falls to the primary
// kind, just as "default" does.
std::optional<MarginReference> marginReference(QStringView name, QStringView type,
                                               const QString& id) {
  if (name != u"headerReference" && name != u"footerReference") return std::nullopt;
  const int kind = type == u"first"  ? model::kFirstPageMargin
                   : type == u"even" ? model::kEvenPagesMargin
                                     : model::kPrimaryMargin;
  return MarginReference{name == u"footerReference", kind, id};
}

std::vector<MarginReference> takeReferences(model::KeptXml& sectPr) {
  std::vector<MarginReference> references;
  // The predicate collects as well as decides: a child that makes a reference is copied out before
  // it is erased, and all other children stay in place.
  std::erase_if(sectPr.children, [&](const model::KeptXml& child) {
    if (child.ns != kW) return false;
    const std::optional<MarginReference> reference = marginReference(
        child.name, child.attribute(QStringLiteral("type")), child.attribute(QStringLiteral("id")));
    if (reference) references.push_back(*reference);
    return reference.has_value();
  });
  return references;
}

void readMargins(const ooxml::Package& package, const QString& main,
                 const std::map<int, std::vector<MarginReference>>& references,
                 model::Document& doc,
                 const std::function<void(const QString& part, model::Story&)>& read) {
  const std::vector<ooxml::RelationshipEntry> relations =
      ooxml::readRelationshipEntries(package, main);
  // The part a reference names, if it is a header's (or footer's) the package has.
  const auto named = [&](const MarginReference& ref) -> const ooxml::RelationshipEntry* {
    const auto it = std::find_if(relations.begin(), relations.end(),
                                 [&](const ooxml::RelationshipEntry& e) { return e.id == ref.id; });
    // An id alone is not enough: a headerReference whose id leads to a footer's relationship, or
    // to an external target, yields null and is skipped by both loops below.
    if (it == relations.end() || it->external || it->type != (ref.footer ? kRelFooter : kRelHeader))
      return nullptr;
    return package.part(ooxml::resolveTarget(main, it->target)) ? &*it : nullptr;
  };
  // What is written otherwise is not kept again as what a header relates to.
  QSet<QString> seen = {main};
  const model::KeptPackage& kept = doc.kept;
  for (const model::KeptPart& part : kept.parts) seen.insert(part.name);
  for (const auto& part : {kept.settingsPart, kept.numberingPart}) {
    if (part) seen.insert(part->name);
  }
  // A full pass before any part is read, so that a header relating to another section's header
  // finds that one already in seen, whichever comes first.
  for (const auto& [section, refs] : references) {
    for (const MarginReference& ref : refs) {
      if (const ooxml::RelationshipEntry* e = named(ref))
        seen.insert(ooxml::resolveTarget(main, e->target));
    }
  }
  // One Margin for each part name, so sections naming the same part share its story and an edit
  // shows in all of them.
  std::map<QString, std::shared_ptr<Margin>> byPart;
  for (const auto& [section, refs] : references) {
    model::SectionMargins& own = doc.ownMargins(section);
    for (const MarginReference& ref : refs) {
      const ooxml::RelationshipEntry* e = named(ref);
      // A second reference of a kind a section has already named nothing for it.
      if (!e || own.of(ref.footer, ref.kind)) continue;
      const QString name = ooxml::resolveTarget(main, e->target);
      std::shared_ptr<Margin>& margin = byPart[name];
      if (margin) {
        own.of(ref.footer, ref.kind) = margin;
      } else {
        margin = doc.ownMargin(section, ref.footer, ref.kind);
        read(name, *margin->story);
        margin->relation = {e->id, e->type, e->target, false};
        margin->part = partWithRelated(package, name, doc.kept, seen);
        // Cleared once the story is filled, because addMarginParts writes the part anew from the
        // story whenever this is set.
        margin->changed = false;
      }
      // Recorded for shared parts too; addMarginParts repeats this order in the section's
      // references.
      own.order.emplace_back(ref.footer, ref.kind);
    }
  }
}

namespace {

// A header or footer a section has of its own, with the first of its uses.
struct UsedMargin {
  std::shared_ptr<Margin> margin;
  bool footer;
  int kind;
};

// The headers and footers the sections have of their own, each once.
std::vector<UsedMargin> usedMargins(model::Document& doc) {
  std::vector<UsedMargin> used;
  for (const model::Document::TextSection& section : doc.sections()) {
    const model::SectionMargins& own = doc.ownMargins(section.id);
    for (const bool footer : {false, true}) {
      // The kinds run from 1 to 3 without a gap, so counting up visits primary, first page and
      // even pages.
      for (int kind = model::kPrimaryMargin; kind <= model::kEvenPagesMargin; ++kind) {
        const std::shared_ptr<Margin>& m = own.of(footer, kind);
        // Compared by pointer: a header shared by two sections is listed once, with the footer
        // flag and kind of its first use.
        if (m && std::none_of(used.begin(), used.end(),
                              [&](const UsedMargin& u) { return u.margin == m; }))
          used.push_back({m, footer, kind});
      }
    }
  }
  return used;
}

// Whether the main part relates the part `m` was read from under the id it had.
bool relatedAsRead(const Margin& m) { return m.part && !m.relation.id.isEmpty(); }

}  // namespace

void relateMarginsAsRead(model::Document& doc, KeptWriter& kept) {
  for (const UsedMargin& u : usedMargins(doc)) {
    // A margin added since has no part and is passed over; addMarginParts gets its id from
    // relateNew.
    if (relatedAsRead(*u.margin)) kept.relateAs(u.margin->relation);
  }
}

std::map<int, std::vector<model::KeptXml>> addMarginParts(ooxml::PackageBuilder& package,
                                                          PackageMedia& media, model::Document& doc,
                                                          KeptWriter& kept) {
  const std::vector<UsedMargin> used = usedMargins(doc);
  // The parts as read first, under their names, so that new parts and pictures take others.
  for (const UsedMargin& u : used) {
    if (!u.margin->part) continue;
    const model::KeptPart& part = *u.margin->part;
    package.add(part.name, part.contentType, part.data);
    // The part's relationships keep their ids, since its markup refers to them by id.
    for (const model::KeptRelation& r : part.relations)
      package.relateAs(part.name, {r.id, r.type, r.target, r.external});
  }
  // A margin missing from this map gets no reference in any section.
  std::map<const Margin*, QString> ids;  // by the id kept markup names its relationship by
  for (const UsedMargin& u : used) {
    const Margin& m = *u.margin;
    // Set before the skips below, so an unchanged part is still referenced.
    if (relatedAsRead(m)) ids[&m] = m.relation.id;
    if (m.part && !m.changed) continue;
    if (!m.part && !hasContent(*m.story)) continue;
    // A new first page footer, kind 2, asks for a name on the pattern word/footer2.xml.
    const QString name = m.part ? m.part->name
                                : package.freeName(QStringLiteral("word/%1%2.xml")
                                                       .arg(u.footer ? u"footer" : u"header")
                                                       .arg(u.kind));
    // One for each part, under its name, because a picture is related from the part that shows it.
    DrawingWriter drawings(media, name, doc.inlineObjects);
    package.add(name,
                m.part     ? m.part->contentType
                : u.footer ? kTypeFooter
                           : kTypeHeader,
                marginPart(u.footer, *m.story, drawings));
    // A changed part that kept its id needs no second relationship.
    if (!ids.count(&m)) ids[&m] = kept.relateNew(u.footer ? kRelFooter : kRelHeader, name);
  }
  std::map<int, std::vector<model::KeptXml>> references;
  for (const model::Document::TextSection& section : doc.sections()) {
    const model::SectionMargins& own = doc.ownMargins(section.id);
    std::vector<std::pair<bool, int>> order = own.order;
    // The full list follows the order read, and pairs already named are dropped. With only the
    // primary header read and a primary footer added since, the header comes first, then the
    // footer.
    order.insert(order.end(), std::begin(kWordsOrder), std::end(kWordsOrder));
    // Makes an entry for every section, empty if it has no references.
    std::vector<model::KeptXml>& refs = references[section.id];
    std::vector<std::pair<bool, int>> named;
    for (const auto& [footer, kind] : order) {
      const std::shared_ptr<Margin>& m = own.of(footer, kind);
      if (!m || !ids.count(m.get()) ||
          std::find(named.begin(), named.end(), std::pair(footer, kind)) != named.end())
        continue;
      named.emplace_back(footer, kind);
      // Kinds start at 1 and the type names at 0, so kind 3 takes index 2, "even".
      refs.push_back(
          {kW,
           footer ? QStringLiteral("footerReference") : QStringLiteral("headerReference"),
           {{kW, QStringLiteral("type"), kMarginTypes[kind - 1]},
            {kR, QStringLiteral("id"), ids[m.get()]}},
           {},
           {}});
    }
  }
  return references;
}

}  // namespace word::docx
