/*
 * Keeps tracked property changes in one pool for the process, reads and makes revision records,
 * and gathers the reviewers they name. Formats refer to a pooled change by index, and the
 * reference counts kept through retain and release decide how long it lives. Reviewers are met in
 * text order, and a reviewer's place in that list picks the colour, so the list must be filled
 * before colours are asked for if they are to stay put.
 */
#include "platform/word/text/revision_marks.h"

#include <QColor>
#include <algorithm>
#include <optional>

#include "platform/word/text/intern_pool.h"
#include "platform/word/text/kept_lists.h"
#include "platform/word/text/story.h"

namespace word::model {
namespace {

// Alike records read from files are one change: the runs they stand on stay one run. Changes
// made here are each their own.
QString changeKey(const PropertyChange& change) {
  // The key is the spelled element alone; `run` and `paragraph` take no part in it. A change not
  // read from a file has an empty key.
  QString key;
  if (change.read) spellKept(change.element, key);
  return key;
}

using ChangePool = InternPool<PropertyChange, changeKey>;

// Never destroyed: formats that outlive it at exit still let their changes go.
ChangePool& changePool() {
  // The language makes this first initialization happen once even when threads race to it.
  static ChangePool* const p = new ChangePool;
  return *p;
}

}  // namespace

void PropertyChanges::retain(std::uint32_t index) { changePool().retain(index); }

void PropertyChanges::release(std::uint32_t index) { changePool().release(index); }

ChangeId keepChange(PropertyChange change) {
  // The id takes over the reference that `keep` hands out, so no retain is made here.
  return ChangeId::adopt(changePool().keep(std::move(change)));
}

const PropertyChange& keptChange(const ChangeId& id) { return changePool().at(id.index()); }

QString revisionAuthor(const KeptXml& record) { return record.attribute(QStringLiteral("author")); }

QDateTime revisionDate(const KeptXml& record) {
  return QDateTime::fromString(record.attribute(QStringLiteral("date")), Qt::ISODate);
}

KeptXml revisionRecord(KeptKind kind, const QString& author, int id) {
  // The clock is read in UTC because the pattern ends in a literal Z.
  const QString now =
      QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
  KeptXml record = newKept(kind);
  record.attributes = {{record.ns, QStringLiteral("id"), QString::number(id)},
                       {record.ns, QStringLiteral("author"), author},
                       {record.ns, QStringLiteral("date"), now}};
  return record;
}

bool isInsertion(const KeptXml& wrapper) { return isInsertionKind(wrapper.kind); }

bool isDeletion(const KeptXml& wrapper) { return isDeletionKind(wrapper.kind); }

const KeptXml* insertionOf(const WrapperChain& chain) {
  // Chains run from the outermost wrapper to the innermost, hence the search from the back. The
  // pointer returned is into `chain` and lasts no longer than it.
  const auto it = std::find_if(chain.rbegin(), chain.rend(), isInsertion);
  return it == chain.rend() ? nullptr : &*it;
}

const KeptXml* deletionOf(const WrapperChain& chain) {
  const auto it = std::find_if(chain.rbegin(), chain.rend(), isDeletion);
  return it == chain.rend() ? nullptr : &*it;
}

void Reviewing::meet(const QString& reviewer) {
  // Order matters as much as presence: moving or removing an entry would change the colours of
  // those after it.
  if (std::find(authors.begin(), authors.end(), reviewer) == authors.end())
    authors.push_back(reviewer);
}

void Reviewing::meetIn(const WrapperChain& wrappers, const ChangeId& change) {
  for (const KeptXml& wrapper : wrappers) {
    if (isRevisionWrapper(wrapper)) meet(revisionAuthor(wrapper));
  }
  if (change) meet(revisionAuthor(keptChange(change).element));
}

void meetReviewers(Story& story) {
  StoryContext& c = story.context();
  std::optional<FormatId> last;
  for (int pos = 0; pos < story.length(); ++pos) {
    // Neighbours sharing a format id are met once, as a run. The optional starts empty, so the
    // first character is looked at whatever its id.
    if (story.formatIdAt(pos) != last) {
      last = story.formatIdAt(pos);
      const CharFormat& f = story.formatAt(pos);
      c.reviewing.meetIn(c.wrappers.at(f.wrappers), f.change);
    }
    if (story.charAt(pos) == kParagraphMark) {
      const ParagraphFormat& p = story.paragraphFormatAt(pos);
      // No wrappers are passed, as those round the mark itself were met with its character format
      // above.
      c.reviewing.meetIn({}, p.change);
      c.reviewing.meetIn({}, p.numberingChange);
    }
  }
}

QColor authorColor(const Reviewing& reviewing, const QString& author) {
  static const QColor kColors[] = {QColor(0xC0, 0x14, 0x3C), QColor(0x1F, 0x5F, 0xBF),
                                   QColor(0x2E, 0x8B, 0x2E), QColor(0x8B, 0x2C, 0x9A),
                                   QColor(0xC2, 0x6C, 0x00), QColor(0x00, 0x7C, 0x80),
                                   QColor(0x7A, 0x4A, 0x1E), QColor(0xB0, 0x1C, 0x7A)};
  const auto& met = reviewing.authors;
  const auto it = std::find(met.begin(), met.end(), author);
  // An unmet author gets the index one past the end: with three met, index 3. The ninth reviewer,
  // index 8, wraps round to the first colour.
  return kColors[std::size_t(it - met.begin()) % std::size(kColors)];
}

}  // namespace word::model
