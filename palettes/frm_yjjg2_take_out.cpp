// The take-out of the group typed in the palette's group cell: its preview laid out on the
// group drop window, the drop parameters that window reads at each click, and the palette out of
// the way.

#include "drop/shape_dr_l.h"
#include "engine/shared_state.h"
#include "engine/word_error.h"
#include "engine/word_step.h"
#include "palettes/frm_yjjg2.h"
#include "palettes/group_layout.h"
#include "platform/desktop/desktop.h"
#include "platform/forms/form_registry.h"

namespace palettes {
namespace {

// The preview's labels made on the group drop window, each a copy of its array's prototype.
class WindowLabels : public PreviewLabels {
 public:
  explicit WindowLabels(drop::shapeDrL& window) : window_(window) {}

  int place(bool digit, int index, const QString& caption, int left) override {
    forms::Label& label = (digit ? window_.Label2 : window_.Label1).Load(index);
    label.setAttribute(Qt::WA_TransparentForMouseEvents);
    label.setCaption(caption);
    label.setLeft(left);
    label.show();
    return label.Width();
  }

 private:
  drop::shapeDrL& window_;
};

void showVertical(controls::BondToggle& bond, const PreviewVertical& vertical) {
  if (vertical.order == 0) {
    bond.hide();
    return;
  }
  bond.show();
  bond.JianVisible(vertical.order);
  if (vertical.left) bond.move(forms::twipsToPixelsX(*vertical.left), bond.y());
}

}  // namespace

void frmYJjg2::ucButtH6_MouseDown() {
  engine::SharedState& s = engine::shared();
  s.DropCallerName.clear();
  auto* window =
      forms::registry().touch<drop::shapeDrL>(QString::fromLatin1(drop::shapeDrL::kFormName));
  if (!window) return;
  const QString text = Zlj.txtS();
  if (text.isEmpty()) {
    desktop::MsgBox(QStringLiteral("链基内容不能为空，请输入链基内容后再操作！"), desktop::vbOKOnly,
                    QStringLiteral("Corvane"));
    return;
  }

  // A drop window still up from an earlier take-out starts again from its prototypes, so that
  // nothing of the earlier group shows.
  window->resetPreview();
  WindowLabels labels(*window);
  const GroupPreview preview = LayOutGroup(text, Zlj.bonds(), labels);
  for (const PreviewBond& bond : preview.sideBonds) {
    forms::Image& picture = window->Image(bond.image);
    if (bond.left) picture.setLeft(*bond.left);
    picture.show();
  }
  showVertical(window->CZj_s, preview.north);
  showVertical(window->CZj_x, preview.south);
  window->setWidth(preview.windowWidth);

  try {
    s.WordApp.activeDocument().activeWindow().view().setZoom(100);
    s.WordApp.setScreenUpdating(false);
    s.WordApp.activeWindow().run(QStringLiteral("ScrollIntoView"),
                                 {word::Variant(s.WordApp.selection().range().dispatch()), false});
    s.WordApp.setScreenUpdating(true);
    s.DropAutoTextName = QStringLiteral("Y_Txt");
    window->Show();
    s.ChemFontName = ComboBox1.Text();
    s.ChemFontSize = GroupFontSize(ComboBox2.Text());
    const int mode = PaletteHideMode();
    if (mode == kHideWhileDropping) {
      s.DropCallerName = QString::fromLatin1(kFormName);
      Hide();
    } else {
      parkFor(mode);
    }
  } catch (const word::AutomationError& error) {
    Unload();
    engine::step(engine::ignoreError, [&] { s.WordApp.setScreenUpdating(true); });
    engine::HandleWordError(error);
  }
}

}  // namespace palettes
