#include "atoms/atoms_fixture.h"
#include "engine/both_providers.h"
#include "engine/qstring_printer.h"

using namespace Qt::StringLiterals;

namespace atoms {
namespace {

// The document's text as the dump shows it, from a compact form in which the raised text is
// written in braces: " Fe 3d{6}4s{2}".
QString typed(const QString& compact) {
  QStringList runs;
  QString run;
  bool raised = false;
  const auto endRun = [&] {
    if (!run.isEmpty()) runs << (raised ? u"{sup}"_s : QString()) + u'"' + run + u'"';
    run.clear();
  };
  for (QChar c : compact) {
    if (c == u'{' || c == u'}') {
      endRun();
      raised = c == u'{';
    } else {
      run += c;
    }
  }
  endRun();
  return runs.join(u' ');
}

class TypeConfigurationTest : public AtomsTest {
 protected:
  // Types the configuration of `charge` in form `form` with prefix option `prefix`.
  QString typeFor(const QString& charge, int form, int prefix) {
    tavoYZ& w = window();
    w.Option4(1).setValue(true);
    w.Option1(form).setValue(true);
    w.Option2(prefix).setValue(true);
    w.Txz1.setText(charge);
    insert();
    const QString text = dumped();
    engine::shared().WordApp.activeDocument().content().setText(QString());
    return text;
  }
};

// Sodium, iron, copper and bromine in the three forms, with the element's symbol before them.
TEST_F(TypeConfigurationTest, FormsAreTypedWithTheirCountsRaised) {
  const struct {
    QString charge;
    QString full;
    QString core;
    QString valence;
  } cases[] = {
      {u"11"_s, u" Na 1s{2}2s{2}2p{6}3s{1}"_s, u" Na [Ne]3s{1}"_s, u" Na 3s{1}"_s},
      {u"26"_s, u" Fe 1s{2}2s{2}2p{6}3s{2}3p{6}3d{6}4s{2}"_s, u" Fe [Ar]3d{6}4s{2}"_s,
       u" Fe 3d{6}4s{2}"_s},
      {u"29"_s, u" Cu 1s{2}2s{2}2p{6}3s{2}3p{6}3d{10}4s{1}"_s, u" Cu [Ar]3d{10}4s{1}"_s,
       u" Cu 3d{10}4s{1}"_s},
      {u"35"_s, u" Br 1s{2}2s{2}2p{6}3s{2}3p{6}3d{10}4s{2}4p{5}"_s, u" Br [Ar]3d{10}4s{2}4p{5}"_s,
       u" Br 4s{2}4p{5}"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.charge.toStdString());
    EXPECT_EQ(typeFor(c.charge, 0, 0), typed(c.full));
    EXPECT_EQ(typeFor(c.charge, 1, 0), typed(c.core));
    EXPECT_EQ(typeFor(c.charge, 2, 0), typed(c.valence));
  }
  EXPECT_TRUE(prompts().isEmpty());
}

// The charge given on the diagram panel is the element whose configuration comes up and is
// written, by its box or by its scroll bar; the shell boxes keep the user's edits.
TEST_F(TypeConfigurationTest, TheConfigurationPanelTakesUpTheDiagramsElement) {
  tavoYZ& w = window();
  w.Txz.setText(u"17"_s);
  w.Tx3.setText(u"x"_s);
  w.Option4(1).setValue(true);
  EXPECT_EQ(w.Txz1.Text(), u"17"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p63s23p5"_s);
  EXPECT_EQ(w.Tx3.Text(), u"x"_s);
  insert();
  EXPECT_EQ(dumped(), typed(u" Cl 1s{2}2s{2}2p{6}3s{2}3p{5}"_s));

  w.Option4(0).setValue(true);
  w.VScD.setValue(104 - 26);
  w.Option4(1).setValue(true);
  EXPECT_EQ(w.Txz1.Text(), u"26"_s);
  EXPECT_EQ(w.Text1.Text(), u"1s22s22p63s23p63d64s2"_s);
  // An emptied diagram box leaves the configuration panel as it was.
  w.Option4(0).setValue(true);
  w.Txz.setText(QString());
  w.Option4(1).setValue(true);
  EXPECT_EQ(w.Txz1.Text(), u"26"_s);
  EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(TypeConfigurationTest, PrefixIsTheSymbolTheNumberTheNameOrNothing) {
  const struct {
    QString charge;
    int prefix;
    QString text;
  } cases[] = {
      {u"26"_s, 0, u" Fe 3d{6}4s{2}"_s},
      {u"26"_s, 1, u" 26 3d{6}4s{2}"_s},
      {u"26"_s, 3, u" 铁 3d{6}4s{2}"_s},
      {u"26"_s, 2, u"3d{6}4s{2}"_s},
      // The number as typed, blanks and all.
      {u" 26"_s, 1, u"  26 3d{6}4s{2}"_s},
      // 1.5 names no symbol but, rounded, helium; past 103 there is no name.
      {u"1.5"_s, 0, u"  3d{6}4s{2}"_s},
      {u"1.5"_s, 3, u" 氦 3d{6}4s{2}"_s},
      {u"104"_s, 3, u"3d{6}4s{2}"_s},
      {u"104"_s, 0, u" Rf 3d{6}4s{2}"_s},
      {u"abc"_s, 3, u"  3d{6}4s{2}"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.charge + u"/"_s + QString::number(c.prefix)).toStdString());
    // The configuration stays iron's when the charge has none of its own.
    EXPECT_EQ(typeFor(u"26"_s, 2, 2), typed(u"3d{6}4s{2}"_s));
    EXPECT_EQ(typeFor(c.charge, 2, c.prefix), typed(c.text));
  }
}

TEST_F(TypeConfigurationTest, LongCountsAndEditedTextsAreRaisedDigitByDigitRule) {
  EXPECT_EQ(typeFor(u"67"_s, 2, 2), typed(u"4f{11}6s{2}"_s));
  EXPECT_EQ(typeFor(u"71"_s, 2, 2), typed(u"4f{14}5d{1}6s{2}"_s));
  tavoYZ& w = window();
  w.Text1.setText(u"H2O0"_s);
  insert(2);  // any button inserts
  EXPECT_EQ(dumped(), typed(u"H2O{0}"_s));
}

TEST_F(TypeConfigurationTest, AnEmptyConfigurationTypesOnlyThePrefix) {
  tavoYZ& w = window();
  w.Option4(1).setValue(true);
  w.Text1.setText(QString());
  insert();
  EXPECT_EQ(dumped(), typed(u" H "_s));
}

// Typing ends with superscript off, so the user's own typing after it is not raised.
TEST_F(TypeConfigurationTest, TypingAfterwardsIsNotRaised) {
  tavoYZ& w = window();
  w.Option4(1).setValue(true);
  w.Text1.setText(u"2p"_s);
  insert();
  engine::shared().WordApp.selection().typeText(u"x"_s);
  EXPECT_EQ(dumped(), typed(u" H 2px"_s));
}

// Without a document the failure is reported, and the window stays for another try.
TEST_F(TypeConfigurationTest, AFailureIsReportedAndTheWindowStays) {
  engine::shared().WordApp.activeDocument().close(0);
  tavoYZ& w = window();
  w.Option4(1).setValue(true);
  insert();
  EXPECT_EQ(prompts().size(), 1);
  EXPECT_EQ(shell::find<tavoYZ>(), &w);
}

TEST_F(TypeConfigurationTest, ModeTwoInsertsNothing) {
  tavoYZ& w = window();
  w.WindowMode = 2;
  insert();
  EXPECT_EQ(dumped(), QString());
  EXPECT_EQ(shell::find<tavoYZ>(), &w);
}

}  // namespace
}  // namespace atoms
