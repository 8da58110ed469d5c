// A coordinate system asked for on protected papers, with the caret where the paper lets its
// user type: a paper for reading refuses the system's labels wherever they go, and says so
// before it changes anything; a paper that only tracks changes takes the system.
#include <QTemporaryDir>

#include "coords/coords_fixture.h"
#include "coords/coords_windows.h"
#include "coords/shape_dr_lll.h"
#include "engine/both_providers.h"
#include "platform/word/base/automation_error.h"
#include "platform/word/base/user_command.h"
#include "platform/word/testing/protected_paper_files.h"

using namespace Qt::StringLiterals;

namespace coords {
namespace {

class CoordsOnAProtectedPaperTest : public engine::BothWays<CoordsTest> {
 protected:
  CoordsOnAProtectedPaperTest() { defineCoordsWindows(forms.registry()); }

  // Opens a paper protected as `edit` says, puts the caret after `open` and presses the insert
  // button of the first-quadrant system, as one command.
  word::Document insertOn(const QString& edit, const QString& body, const QString& open) {
    const QString path = dir.filePath(edit + u".docx"_s);
    word::protected_paper::write(path, word::protected_paper::protection(edit), body);
    const word::Application app = engine::shared().WordApp;
    const word::Document doc = app.documents().open(path);
    const word::Selection sel = app.selection();
    sel.find().setText(open);
    EXPECT_TRUE(sel.find().execute()) << open.toStdString();
    sel.collapse(word::wdCollapseEnd);
    text = doc.content().text();
    shapeDrLLL* w = shell::touch<shapeDrLLL>();
    EXPECT_NE(w, nullptr);
    Q_EMIT w->ucButtH1(0).MouseDown(1, 0, 0, 0);
    const word::UserCommand command;
    Q_EMIT w->PutinWord.MouseDown(1, 0, 0, 0);
    return doc;
  }

  QTemporaryDir dir;
  QString text;  // the paper's text before the system
};

// Refused in the answer line a paper for reading leaves open and in the section a form leaves
// open: the protected-area error is said once, and neither the split line nor any piece of the
// system is left to be taken back.
TEST_P(CoordsOnAProtectedPaperTest, APaperThatRefusesEditsKeepsNothingOfTheSystem) {
  const struct {
    QString edit, body, open;
  } papers[] = {
      {u"readOnly"_s, word::protected_paper::kRangesBody, u"填这里"_s},
      {u"forms"_s, word::protected_paper::kFormsBody, u"附注"_s},
  };
  for (const auto& paper : papers) {
    SCOPED_TRACE(paper.edit.toStdString());
    desktop.messageBoxes.shown.clear();
    const word::Document doc = insertOn(paper.edit, paper.body, paper.open);
    ASSERT_EQ(desktop.messageBoxes.shown.size(), 1u);
    EXPECT_TRUE(desktop.messageBoxes.shown[0].prompt.startsWith(
        word::errorDescription(word::err::kProtectedArea) + u"(4605)"_s));
    EXPECT_EQ(doc.shapes().count(), 0);
    EXPECT_EQ(doc.content().text(), text);
    EXPECT_FALSE(doc.undo()) << "the paper holds a step of the refused system";
    doc.close(word::wdDoNotSaveChanges);
  }
}

TEST_P(CoordsOnAProtectedPaperTest, APaperThatTracksChangesTakesTheSystem) {
  const word::Document doc =
      insertOn(u"trackedChanges"_s, word::protected_paper::kRangesBody, u"填这里"_s);
  EXPECT_TRUE(desktop.messageBoxes.shown.empty());
  EXPECT_EQ(doc.shapes().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Providers, CoordsOnAProtectedPaperTest, engine::kBothProviders,
                         engine::ProviderName());

}  // namespace
}  // namespace coords
