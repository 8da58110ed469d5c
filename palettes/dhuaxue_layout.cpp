// Where everything of the electrochemistry window stands, and its pictures.

#include <QPainter>

#include "engine/entry_preview.h"
#include "engine/shared_state.h"
#include "palettes/dhuaxue.h"
#include "palettes/picture_fit.h"
#include "shell/windows.h"

namespace palettes {
namespace dhuaxue_layout {

// The panes start 90 twips above the window and are 3045 high, so 3045 - 90 ends them exactly at
// its lower edge.
constexpr int kClientHeight = 2955;
constexpr forms::ColorRef kWindowGrey = 0xE0E0E0;
constexpr forms::ColorRef kLegendWhite = 0xFFFFFF;
// The buttons' pictures are drawn this many pixels square at the most.
constexpr int kButtonPicturePixels = 24;

// In twips, measured from the frame that holds the control, not from the window.
struct Place {
  int left, top, width, height;
};

// The previews of the containers and the circuits, in the legend.
constexpr Place kPreviews[Dhuaxue::kButtons] = {
    {660, 825, 690, 765},  {600, 1005, 885, 435}, {735, 870, 585, 885}, {570, 855, 930, 930},
    {435, 840, 1215, 825}, {585, 195, 930, 585},  {585, 195, 930, 585}, {585, 195, 930, 585},
    {585, 195, 930, 585},  {585, 195, 930, 585},  {585, 195, 930, 585}, {585, 195, 930, 585},
    {585, 195, 930, 585},  {585, 195, 930, 585},  {585, 195, 930, 585}, {855, 360, 675, 420},
    {555, 360, 675, 420},  {585, 195, 930, 585},  {585, 195, 930, 585}, {585, 240, 930, 585}};

struct Part {
  const char* tip;
  Place place;
};
// The row number is the part's index everywhere: Dci, partEntry and Dci_Click count the same way,
// so moving a row here would put a picture in another part's place and under its tip.
constexpr Part kPartPlaces[Dhuaxue::kParts] = {
    {"", {435, 2205, 630, 645}},      {"", {1215, 1950, 630, 915}},
    {"", {1983, 2010, 630, 840}},     {"", {2757, 1830, 630, 1020}},
    {"", {3531, 1935, 630, 915}},     {"", {4305, 1440, 1350, 1440}},
    {"", {495, 420, 1785, 1275}},     {"电极", {2865, 420, 150, 720}},
    {"电极", {3270, 420, 150, 720}},  {"电极", {3675, 465, 60, 675}},
    {"电极", {3990, 315, 345, 825}},  {"盐桥", {4590, 480, 750, 660}},
    {"正极", {2475, 510, 165, 165}},  {"负极", {2475, 930, 165, 60}},
    {"电源", {2505, 1290, 150, 225}}, {"开关", {2940, 1245, 390, 330}}};

void bare(forms::Frame& frame) {
  frame.setBorderStyle(forms::Frame::kNoBorder);
  frame.setCaption(QString());
  frame.setBackColor(dhuaxue_layout::kWindowGrey);
}

}  // namespace dhuaxue_layout

// The folded size is set before the window is centred, so it is the folded window that stands in
// the middle. Pictures have to wait for Form_Load, which fills NameTable first.
Dhuaxue::Dhuaxue() {
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setCaption(QStringLiteral("电化学"));
  setBackColor(dhuaxue_layout::kWindowGrey);
  Move(0, 0, kFoldedTwips, dhuaxue_layout::kClientHeight);
  placeControls();
  shell::centreOnScreen(*this);
}

Dhuaxue::~Dhuaxue() = default;

// Fills buttons_, previews_, parts_ and labelKeys_, which the accessors and handlers dereference
// without a check, so it has to run before any of them. It reads ContainerIndex and CircuitIndex,
// already set by their initialisers.
void Dhuaxue::placeControls() {
  dhuaxue_layout::bare(Frame4);
  Frame4.Move(0, -90, 5730, 3045);
  dhuaxue_layout::bare(Frame5);
  // Starts past the folded width of 5730, so it is out of sight until the window widens to 5775 +
  // 5730 = 11505.
  Frame5.Move(5775, -90, 5730, 3045);
  for (forms::Frame* frame : {&Frame1, &Frame2, &Frame3})
    frame->setBackColor(dhuaxue_layout::kWindowGrey);
  Frame1.setCaption(QStringLiteral("容器"));
  Frame1.Move(285, 360, 2370, 675);
  Frame2.setCaption(QStringLiteral("线路"));
  Frame2.Move(285, 1050, 2370, 1620);
  Frame3.setCaption(QStringLiteral("图例"));
  Frame3.Move(2805, 360, 2100, 2310);

  // The legend's white panel, where the cell is seen as it will be written.
  for (int i = 0; i < kButtons; ++i) {
    // The split has to agree with kContainers, by which ucButtH1_MouseDown decides whether an
    // index replaces the container or the circuit.
    const bool container = i < 5;
    forms::Frame& holder = container ? Frame1 : Frame2;
    buttons_[i] = std::make_unique<controls::ucButtH>(&holder);
    const int slot = container ? i : i - 5;
    // Five buttons a row, 420 twips apart and 390 wide. Button 12 is slot 7 of the circuits:
    // column 2, row 1, so left 135 + 840 = 975 and top 210 + 420 = 630.
    shell::moveTwips(*buttons_[i], 135 + 420 * (slot % 5), 210 + 420 * (slot / 5), 390, 390);
    buttons_[i]->setButtonStyle(6);
    buttons_[i]->setBackColor(dhuaxue_layout::kLegendWhite);
    buttons_[i]->setShowFocusRect(false);
    connect(buttons_[i].get(), &controls::ucButtH::MouseDown, this,
            [this, i](int, int, float, float) { ucButtH1_MouseDown(i); });

    previews_[i] = std::make_unique<forms::Image>(&Frame3);
    previews_[i]->setStretch(true);
    const dhuaxue_layout::Place& p = dhuaxue_layout::kPreviews[i];
    previews_[i]->Move(p.left, p.top, p.width, p.height);
    // Just the two chosen previews may start visible: a later press hides the one chosen before in
    // its group and no other, so an extra one would stay in the legend.
    previews_[i]->setVisible(i == ContainerIndex || i == CircuitIndex);
  }
  dc_DJ.setStretch(true);
  dc_DJ.Move(825, 780, 450, 585);

  // These are the starting texts. composeCell writes whatever the boxes hold at the time and
  // leaves out a label whose box is empty.
  const struct {
    forms::TextBox* box;
    dhuaxue_layout::Place place;
    const char* text;
  } labels[] = {{&DCx_Lt1, {195, 690, 405, 270}, "Zn"},
                {&DCx_Lt2, {1515, 690, 405, 270}, "Cu"},
                {&DCx_Lt3, {540, 1875, 1020, 270}, "电解质溶液"}};
  for (int k = 0; k < 3; ++k) {
    forms::TextBox& box = *labels[k].box;
    box.Move(labels[k].place.left, labels[k].place.top, labels[k].place.width,
             labels[k].place.height);
    box.setText(QString::fromUtf8(labels[k].text));
    box.setFontName(k == 2 ? QStringLiteral("宋体") : QStringLiteral("Times New Roman"));
    box.setFontSize(9);
    box.setAlignment(2);
    box.setBorderStyle(0);
    box.setBackColor(dhuaxue_layout::kWindowGrey);
    // The boxes are members, built before the previews, and would lie beneath them. Container 4,
    // for one, spans 435 to 1650 across and reaches into both electrode names.
    box.raise();
    labelKeys_[k] = std::make_unique<input::LineBox>(box);
    // The captured reference names a member, so it outlives the loop; k is copied in the next
    // connection because it does not. There keyAscii stays a reference, so that the filter's
    // answer replaces the key.
    connect(&box, &forms::TextBox::GotFocus, this, [this, &box] { DCx_Lt_GotFocus(box); });
    connect(&box, &forms::TextBox::KeyPress, this,
            [this, k](int& keyAscii) { DCx_Lt_KeyPress(k, keyAscii); });
  }

  // The caption and tip of ucButtH4 are those of the folded state, matching Unfolded at the start;
  // its handler rewrites both at each press.
  const struct {
    controls::ucButtH* button;
    int top;
    const char* caption;
    const char* tip;
  } side[] = {{&ucButtH2, 840, "W", "插入Word"},
              {&ucButtH4, 1357, "》", "展开"},
              {&ucButtH3, 1875, "×", ""}};
  for (const auto& b : side) {
    shell::moveTwips(*b.button, 5100, b.top, 495, 495);
    b.button->setCaption(QString::fromUtf8(b.caption));
    b.button->setToolTip(QString::fromUtf8(b.tip));
    b.button->setButtonStyle(6);
    b.button->setBackColor(0xC0C0C0);
    b.button->setShowFocusRect(false);
  }
  connect(&ucButtH2, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH2_MouseDown(); });
  connect(&ucButtH3, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH3_MouseDown(); });
  connect(&ucButtH4, &controls::ucButtH::MouseDown, this,
          [this](int, int, float, float) { ucButtH4_MouseDown(); });

  for (int i = 0; i < kParts; ++i) {
    parts_[i] = std::make_unique<forms::Image>(&Frame5);
    parts_[i]->setStretch(true);
    const dhuaxue_layout::Place& p = dhuaxue_layout::kPartPlaces[i].place;
    parts_[i]->Move(p.left, p.top, p.width, p.height);
    parts_[i]->setToolTipText(QString::fromUtf8(dhuaxue_layout::kPartPlaces[i].tip));
    parts_[i]->setCursor(Qt::PointingHandCursor);
    connect(parts_[i].get(), &forms::Image::Click, this, [this, i] { Dci_Click(i); });
  }

  // The window is frameless and has no title bar to drag, so these frames pass their mouse moves
  // on; dragByFrame acts just on the left button.
  for (forms::Frame* frame : {&Frame2, &Frame3, &Frame4, &Frame5}) {
    connect(frame, &forms::Frame::MouseMove, this,
            [this](int button, int, float, float) { dragByFrame(button); });
  }
  // A double click unloads the window, whereas ucButtH3 merely hides it.
  for (forms::Frame* frame : {&Frame3, &Frame4}) {
    connect(frame, &forms::Frame::DblClick, this, [this] { Unload(); });
  }
}

// The pictures are the entries themselves, as the word processor draws them.
void Dhuaxue::drawPictures() {
  const QString path = engine::shared().TemplatePath;
  for (int i = 0; i < kButtons; ++i) {
    // The last button and its preview get no picture: its entry is the electrodes' own, which
    // dc_DJ shows below whatever the choice.
    if (i != kFixedPicture) {
      const QImage picture = engine::EntryPreview(path, NameTable[i]);
      // On white, as the buttons take a bitmap's corner colour for its ground.
      const QImage small = ShrinkToFit(picture, dhuaxue_layout::kButtonPicturePixels);
      QImage tile(dhuaxue_layout::kButtonPicturePixels, dhuaxue_layout::kButtonPicturePixels,
                  QImage::Format_RGB32);
      // A new QImage holds undefined pixels, so the margins round a small picture have to be
      // filled too.
      tile.fill(Qt::white);
      QPainter p(&tile);
      // Centres the picture: one of 24 by 16 pixels goes to (0, 4).
      p.drawImage((tile.width() - small.width()) / 2, (tile.height() - small.height()) / 2, small);
      // Ends the painting before the tile is handed on; otherwise the painter would stay active on
      // it until the end of the block.
      p.end();
      buttons_[i]->setPicture({tile});
      buttons_[i]->setPictureSize(1);
      // The legend takes the full picture, not the shrunken one, since it is stretched to a larger
      // place.
      previews_[i]->setPicture(picture);
    }
  }
  dc_DJ.setPicture(engine::EntryPreview(path, NameTable[kFixedPicture]));
  for (int i = 0; i < kParts; ++i) parts_[i]->setPicture(engine::EntryPreview(path, partEntry(i)));
}

}  // namespace palettes
