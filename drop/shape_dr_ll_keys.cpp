/*
 * Carries out the keys pressed while the placement window is open: they change the current box,
 * scroll the document or switch shared settings. Form_KeyDown looks the key up, runs one action
 * and then notes the current box in Placed, so a shape made by a key is let go with the others.
 * CurrentBoxName is the link between the actions: shapes are looked up by it afresh, and grouping,
 * copying and making a text effect change it. Word calls wrapped in quietly may fail without
 * stopping the steps after them.
 */
#include "drop/shape_dr.h"
#include "drop/shape_dr_ll.h"
#include "drop/shape_geometry_keys.h"
#include "drop/shape_keys.h"
#include "drop/text_box_drop_hooks.h"
#include "drop/text_box_drop_keys.h"
#include "drop/text_box_drop_names.h"
#include "drop/text_box_drop_sequence.h"
#include "engine/drawing_helpers.h"
#include "engine/shared_state.h"
#include "engine/word_step.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"
#include "platform/word/api/application.h"

namespace drop {

namespace shape_dr_ll_keys {

// Added again for a copy of a copy, so a box named X gives Xfz1 and then Xfz1fz1.
const QString kCopySuffix = QStringLiteral("fz1");
const QString kTipsOffNotice = QStringLiteral("将不显示提示窗口,您可以再次按下N键以显示提示窗口.");
const QString kNoBoxChosenNotice = QStringLiteral("还没有选定文本框,粘附对象不变.");
constexpr int kLineUnit = 5;
constexpr int kPlainTextEffect = 2;
constexpr int kPlainTextShape = 1;
constexpr double kTextEffectSize = 10.5;
constexpr double kTextEffectTracking = 0.8;
constexpr double kTextEffectHeight = 20;
const QString kTextEffectFont = QStringLiteral("宋体");

QString attachNotice(const QString& text) {
  return QStringLiteral("您选择了文本为 [ ") + text + QStringLiteral(" ] 的文本框为中心粘附对象.");
}

// Runs one Word call; a failure is skipped and the key goes on with its next step.
template <class Call>
bool quietly(Call&& call) {
  // The result tells the caller whether the call went through, which lets a step that depends on
  // it be left out.
  bool done = true;
  engine::step([&](const word::AutomationError&) { done = false; }, std::forward<Call>(call));
  return done;
}

}  // namespace shape_dr_ll_keys

using namespace shape_dr_ll_keys;

// Keys without a row for this code and modifier mask are ignored before Word is touched.
void shapeDrLL::Form_KeyDown(int keyCode, int shift) {
  const std::optional<TextBoxKeyRow> row = textBoxKeyFor(keyCode, shift);
  if (!row) return;
  auto& s = engine::shared();
  const word::Application app = s.WordApp;
  word::Document doc;
  quietly([&] { doc = app.activeDocument(); });
  // Looks the shape up on each use instead of holding it, because an action may rename, replace or
  // delete the current box. The lookup itself can fail, so it belongs inside quietly.
  const auto box = [&] { return doc.shapes().item(CurrentBoxName); };
  const word::Selection sel = app.selection();
  const auto freeze = [&] { quietly([&] { app.setScreenUpdating(false); }); };
  const auto thaw = [&] { quietly([&] { app.setScreenUpdating(true); }); };
  // Moves the selection off the box. The two calls are separate so that the selection still
  // collapses when there is no anchor to select.
  const auto release = [&] {
    quietly([&] { doc.shapes().item(engine::kAnchorShapeName).select(); });
    quietly([&] { sel.collapse(); });
  };
  // The look and text keys change the selected box. When the box cannot be
  // selected, the change is left out: it would hit whatever else is selected.
  const auto onSelectedBox = [&](auto&& change) {
    freeze();
    // The release and the thaw below run whether or not the box could be selected, so Word's
    // screen is not left frozen.
    if (quietly([&] { box().select(); })) change();
    release();
    thaw();
  };

  switch (row->action) {
    // Groups the last two shapes of the document, which need not include the current box: with
    // five shapes these are items 5 and 4. A failed count stays 0 and ends the action like a
    // single shape does.
    case TextBoxKey::Group: {
      int count = 0;
      quietly([&] { count = doc.shapes().count(); });
      if (count <= 1) break;
      // Passing false extends the selection instead of replacing it, so both shapes are selected
      // when group is called.
      quietly([&] { doc.shapes().item(count).select(false); });
      quietly([&] { doc.shapes().item(count - 1).select(false); });
      quietly([&] { CurrentBoxName = sel.shapeRange().group().name(); });
      quietly([&] { sel.endKey(kLineUnit); });
      break;
    }
    // Unlike endPlacement, this way out shows no caller window and does not enable the same-size
    // option. The anchor is deleted quietly because there may be none.
    case TextBoxKey::End:
      desktop::keyboard().activate(SavedKeyboardLayout);
      Unload();
      UnloadKeyTips();
      engine::DeleteAnchorShapeQuietly();
      thaw();
      break;
    case TextBoxKey::Border:
      onSelectedBox([&] {
        // Toggles from the box's own state and leaves the shared BoxBorder alone, so the next
        // boxes are still placed with the palette's setting.
        quietly([&] {
          const word::LineFormat line = sel.shapeRange().line();
          line.setVisible(!line.visible());
        });
      });
      break;
    case TextBoxKey::Fill:
      onSelectedBox([&] {
        quietly([&] {
          const word::FillFormat fill = sel.shapeRange().fill();
          fill.setVisible(!fill.visible());
        });
      });
      break;
    // CurrentBoxName keeps the deleted name, so later box keys find no shape until another one
    // becomes current.
    case TextBoxKey::Delete:
      quietly([&] { box().remove(); });
      break;
    // Rewrites the current box with the item before and lets the cursor show that item too. For
    // items 1, 2, 3 at index 2 the cursor shows 3; the key goes to index 1, and both box and
    // cursor then read 2. At index 0 there is no earlier item and nothing changes.
    case TextBoxKey::SequenceBack: {
      if (!s.BoxSequenceOn) break;
      freeze();
      if (const std::optional<SequenceItem> back =
              previousSequenceItem(s.BoxSequenceItems, s.BoxSequenceIndex)) {
        s.BoxSequenceIndex = back->index;
        CurrentBoxText = back->text;
        quietly([&] { box().textFrame().textRange().setText(CurrentBoxText); });
        LaText.setCaption(CurrentBoxText);
      }
      release();
      thaw();
      break;
    }
    case TextBoxKey::Attach: {
      // The flag flips between 0 and -1, since ~0 is -1 and ~-1 is 0; placeBox takes -1 as centre
      // attaching. Another value would break that pairing.
      s.BoxSnapMode = ~s.BoxSnapMode;
      if (BlockDiagramOptions* options = blockDiagramOptions()) {
        if (s.BoxSnapMode != 0) {
          options->chooseCentreAttaching();
        } else {
          options->chooseDefaultAttaching();
        }
      }
      BoxPlace place;
      const bool found = quietly([&] {
        const word::Shape current = box();
        place = {current.top(), current.left(), current.width(), current.height()};
      });
      // Without a current box the reference stays as it was: fixing an empty
      // one would leave centre attaching nothing to attach to.
      if (!found) {
        showNotice(kNoBoxChosenNotice);
      } else {
        Snap = SnapReference{true, place, true};
        // If the read fails, the text stays empty and chop leaves it empty, so the notice names no
        // text but still appears.
        QString text;
        quietly([&] { text = box().textFrame().textRange().text(); });
        text.chop(1);  // the closing paragraph mark
        showNotice(attachNotice(text));
      }
      // The notice window may have taken the focus, and the next key must reach this window again.
      activateWindow();
      setFocus();
      break;
    }
    case TextBoxKey::CloseTips:
      UnloadKeyTips();
      activateWindow();
      setFocus();
      break;
    // The flag is shared, so hidden tips also stay closed the next time the placement window
    // loads. CloseTips above closes the window without touching the flag.
    case TextBoxKey::ToggleTips:
      s.TipsHidden = ~s.TipsHidden;
      if (s.TipsHidden == -1) {
        UnloadKeyTips();
        showNotice(kTipsOffNotice);
      } else {
        ShowTextBoxTips();
      }
      activateWindow();
      setFocus();
      break;
    case TextBoxKey::Geometry:
      // The same moves, turns and scales as the drop window's shape keys.
      if (const ShapeKey* key = findShapeKey(shapeKeys(), keyCode, shift)) {
        applyGeometryKey(*key, box);
      }
      break;
    // The arguments count down, up, right and left, and a negative count scrolls the opposite way:
    // up is -1 down, and right is -1 left.
    case TextBoxKey::ScrollDown:
      quietly([&] { doc.activeWindow().smallScroll(1); });
      break;
    case TextBoxKey::ScrollUp:
      quietly([&] { doc.activeWindow().smallScroll(-1); });
      break;
    case TextBoxKey::ScrollRight:
      quietly([&] { doc.activeWindow().smallScroll(0, 0, 0, -1); });
      break;
    case TextBoxKey::ScrollLeft:
      quietly([&] { doc.activeWindow().smallScroll(0, 0, 0, 1); });
      break;
    case TextBoxKey::Smaller:
      onSelectedBox(
          [&] { quietly([&] { sel.font().setSize(smallerFontSize(sel.font().size())); }); });
      break;
    case TextBoxKey::Larger:
      onSelectedBox(
          [&] { quietly([&] { sel.font().setSize(largerFontSize(sel.font().size())); }); });
      break;
    case TextBoxKey::TextUp:
      onSelectedBox([&] {
        // A step of its own, so the spacing still changes when the grid setting fails.
        quietly([&] { sel.paragraphs(1).setDisableLineHeightGrid(false); });
        quietly([&] {
          const word::Paragraph first = sel.paragraphs(1);
          first.setSpaceBefore(lessSpaceBefore(first.spaceBefore()));
        });
      });
      break;
    case TextBoxKey::TextDown:
      onSelectedBox([&] {
        quietly([&] {
          const word::Paragraph first = sel.paragraphs(1);
          first.setSpaceBefore(moreSpaceBefore(first.spaceBefore()));
        });
      });
      break;
    case TextBoxKey::Copy:
      quietly([&] { box().duplicate().setName(CurrentBoxName + kCopySuffix); });
      CurrentBoxName += kCopySuffix;
      break;
    case TextBoxKey::TextEffect:
      placeTextEffect();
      break;
    case TextBoxKey::VerticalText:
      quietly([&] { box().textEffect().toggleVerticalText(); });
      break;
  }
  // A copy, a group or a text effect the key made is the current box now.
  Placed.note(CurrentBoxName);
}

// Places the label's text as a text effect with the same offset arithmetic as placeBox, but
// without an anchor, attaching or sequence step.
void shapeDrLL::placeTextEffect() {
  auto& s = engine::shared();
  const word::Application app = s.WordApp;
  word::Document doc;
  quietly([&] { doc = app.activeDocument(); });
  const word::Selection sel = app.selection();
  const QPoint corner = frameGeometry().topLeft();
  const QString text = LaText.Caption();

  quietly([&] {
    doc.shapes()
        .addTextEffect(kPlainTextEffect, text, kTextEffectFont, kTextEffectSize, 0, 0)
        .select();
  });
  // Hidden until it stands where the cursor is, so it never shows at the page corner.
  quietly([&] { sel.shapeRange().setVisible(false); });
  // The name must be read before the selection collapses; from here on the effect is reached by
  // name.
  quietly([&] { CurrentBoxName = sel.shapeRange().name(); });
  quietly([&] { sel.collapse(); });
  const auto effect = [&] { return doc.shapes().item(CurrentBoxName); };
  quietly([&] { effect().textEffect().setPresetShape(kPlainTextShape); });
  quietly([&] { effect().line().setVisible(false); });
  quietly([&] { effect().textEffect().setTracking(kTextEffectTracking); });
  quietly([&] { effect().setHeight(kTextEffectHeight); });
  double zoom = 0;
  quietly([&] { zoom = doc.activeWindow().view().zoom(); });
  // At the counter's end the effect keeps the name Word gave it rather than take another
  // shape's.
  int number = 0;
  // With the counter at 12 the effect gets number 13 after the prefix, from the same numbering as
  // the boxes.
  if (quietly([&] { number = engine::NextShapeNumber(); })) {
    const QString name = kBoxNamePrefix + QString::number(number);
    quietly([&] { effect().setName(name); });
    CurrentBoxName = name;
  }
  quietly([&] {
    const QRect onScreen = app.activeWindow().getPoint(effect());
    BoxScreenLeft = onScreen.left();
    BoxScreenTop = onScreen.top();
    BoxScreenWidth = onScreen.width();
    BoxScreenHeight = onScreen.height();
  });
  quietly([&] { app.activeWindow().scrollIntoView(sel.range(), false); });
  quietly([&] { BoxOffsetX = app.pixelsToPoints(corner.x() - BoxScreenLeft); });
  quietly([&] { BoxOffsetY = app.pixelsToPoints(corner.y() - BoxScreenTop); });
  if (s.BoxBorder) {
    BoxOffsetX += kBorderCorrection;
  } else {
    BoxOffsetY += kBorderCorrection;
    BoxOffsetX -= kBorderCorrection;
  }
  // A failed zoom read leaves no scale to divide by; the moves are skipped then.
  if (zoom > 0) {
    // The zoom is a percentage here, so 50 points on screen at 200% become a move of 50 / 2 = 25
    // in the document.
    quietly([&] { effect().incrementTop(BoxOffsetY / (zoom / 100)); });
    quietly([&] { effect().incrementLeft(BoxOffsetX / (zoom / 100)); });
  }
  quietly([&] { effect().setVisible(true); });
}

}  // namespace drop
