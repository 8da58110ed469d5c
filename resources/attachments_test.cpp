#include "resources/attachments.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/record_set.h"
#include "platform/db/vok_schema.h"

using namespace Qt::StringLiterals;

namespace resources {
namespace {

// A picture's bytes come back as they went in; a replacement takes the first file's place
// rather than adding one; a field without a file reads as no bytes.
TEST(Attachments, AddReplaceAndRead) {
  QTemporaryDir dir;
  db::Database vok = db::Database::create(dir.filePath(u"user.VOK"_s), u"pw"_s);
  db::createTables(vok, db::userVokTables());
  db::RecordSet set = db::RecordSet::open(vok, u"SELECT * FROM userZY"_s);
  const QByteArray icon("\x89PNG icon\0bytes", 15);
  set.addNew();
  set.setValue(u"zyname"_s, u"a"_s);
  AddAttachmentFile(set, u"zy"_s, icon);
  set.update();

  db::RecordSet again = db::RecordSet::open(vok, u"SELECT * FROM userZY"_s);
  EXPECT_EQ(ReadAttachmentFile(again, u"zy"_s), icon);
  EXPECT_TRUE(ReadAttachmentFile(again, u"zy0"_s).isEmpty());
  again.edit();
  ReplaceAttachmentFile(again, u"zy"_s, "new"_ba);
  ReplaceAttachmentFile(again, u"zy0"_s, "picture"_ba);
  again.update();

  db::RecordSet third = db::RecordSet::open(vok, u"SELECT * FROM userZY"_s);
  EXPECT_EQ(ReadAttachmentFile(third, u"zy"_s), "new"_ba);
  EXPECT_EQ(third.files(u"zy"_s).recordCount(), 1);
  EXPECT_EQ(ReadAttachmentFile(third, u"zy0"_s), "picture"_ba);
}

}  // namespace
}  // namespace resources
