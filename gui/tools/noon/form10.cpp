/*
 * Builds and drives the two-part conversion window. The left part turns an arc in degrees and
 * minutes into a time, or a time into an arc. The right part turns LMT into ZT, or ZT into LMT,
 * for a longitude marked W or E. The option buttons swap which captions and boxes are shown and
 * empty the drawing surface. Convert reads every box into one Form10Entries record, lets
 * noon::Convert fill vars_, and lets noon::Display write into the canvas's record, which
 * ShowChanges then paints.
 */
#include "gui/tools/noon/form10.h"

#include "core/frame/field_rules.h"
#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace gui::tools::noon {

namespace {

namespace noon = core::tools::noon;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::Choose;
using gui::frame::MakeButton;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Rect;
using gui::frame::SetShown;

// Field rules: whole arc degrees up to 359, minutes up to 59.9 with a decimal, longitude degrees
// up to 180, and a six-character clock time read as hhmmss.
const FieldSpec kArcDegrees{.family = FieldFamily::IntegerField, .limit = 359};
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9};
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
const FieldSpec kClockTime{.family = FieldFamily::ClockTimeField, .length = 6};

// The longitude list's entries; Load selects W, and ReadEntries passes the list's current text on
// to the conversion.
constexpr std::string_view kLongitudeNames[] = {"W", "E"};
constexpr Rect kNoFrame{0, 0, 0, 0};

std::string ToStd(const QString& text) { return text.toStdString(); }

} // namespace

Form10::Form10(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form10) {}

Form10::~Form10() = default;

void Form10::Load(QWidget* surface)
{
    // The canvas covers the whole surface and is made first, so every control made after it is its
    // sibling; it is sent to the bottom of the stack at the end of Load.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());

    ToolWindow::Load(surface);  // cmdPrint
    MakeArcTime(surface);
    MakeLmtZt(surface);
    MakeLine(surface, "Line1", 3480, 0, 3480, 2200, 2);
    MakeLine(surface, "Line2", 6960, 1680, 0, 1680);
    cmdConvert_ = MakeButton(surface, "cmdConvert", "&Convert", {2640, 2280, 1695, 375});
    connect(cmdConvert_, &QPushButton::clicked, this, &Form10::cmdConvert_Click);

    // Labels and drawn lines go below the boxes and buttons, and then the canvas goes below all of
    // them, so printed results never cover an entry while captions and lines stay visible over the
    // canvas.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child) || child->objectName().startsWith(QStringLiteral("Line")))
            child->lower();
    }
    canvas_->lower();
    Choose(cboLo_, "W");
}

void Form10::MakeArcTime(QWidget* s)
{
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame1", "Convert", {360, 240, 2775, 615});
    optArcToTime_ = MakeOption(frame, "optArcToTime", "Arc to Time", {120, 240, 1215, 255}, kNoFrame);
    optTimeToArc_ = MakeOption(frame, "optTimeToArc", "Time to Arc", {1440, 240, 1215, 255}, kNoFrame);
    // Checked before the toggled connection exists, so the opening state runs no click handler;
    // the time caption and box are hidden by the SetShown call below instead.
    optArcToTime_->setChecked(true);

    // The Arc and Time captions share the row at 960 twips; the options keep exactly one of the
    // two groups shown.
    lblArc_ = MakeLabel(s, "lblArc", QStringLiteral("Arc"), {840, 960, 255, 255}, "Sextant Altitude");
    txtDeg_ = MakeField(s, "txtDeg", kArcDegrees, 3, {1320, 960, 495, 285}, "Range 0 to 359");
    lblDeg_ = MakeLabel(s, "lblDeg", QStringLiteral("\u00B0"), {1810, 960, 135, 255});
    txtMin_ = MakeField(s, "txtMin", kArcmin, 4, {1920, 960, 495, 285}, "Range 0 to 59.9");
    lblMin_ = MakeLabel(s, "lblMin", QStringLiteral("'"), {2410, 960, 135, 255});
    // The design's 1095 twips cut the caption in the drawn Tahoma: it reaches to the box.
    lblTime_ = MakeLabel(s, "lblTime", QStringLiteral("Time (hhmmss)"), {720, 960, 1185, 255}, "Watch Time");
    txtTime_ = MakeField(s, "txtTime", kClockTime, 6, {1920, 960, 735, 285}, "Range 000000 to 235959");
    SetShown({lblTime_, txtTime_}, false);

    // toggled also fires for the option being turned off; only the one turned on runs its handler,
    // so each switch clears and swaps once.
    connect(optArcToTime_, &QRadioButton::toggled, this, [this](bool on) { if (on) optArcToTime_Click(); });
    connect(optTimeToArc_, &QRadioButton::toggled, this, [this](bool on) { if (on) optTimeToArc_Click(); });
}

void Form10::MakeLmtZt(QWidget* s)
{
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame2", "Convert", {3840, 240, 2775, 615});
    optLMTtoZT_ = MakeOption(frame, "optLMTtoZT", "LMT to ZT", {120, 240, 1095, 255}, kNoFrame);
    optZTtoLMT_ = MakeOption(frame, "optZTtoLMT", "ZT to LMT", {1440, 240, 1095, 255}, kNoFrame);
    optLMTtoZT_->setChecked(true);

    MakeLabel(s, "Label1", QStringLiteral("Lo"), {4080, 960, 255, 255});
    txtLoDeg_ = MakeField(s, "txtLoDeg", kLongitudeDegrees, 3, {4560, 960, 495, 285}, "Range 0 to 180");
    MakeLabel(s, "lblLoDeg", QStringLiteral("\u00B0"), {5050, 960, 135, 255});
    txtLoMin_ = MakeField(s, "txtLoMin", kArcmin, 4, {5160, 960, 495, 285}, "Range 0 to 59.9");
    MakeLabel(s, "lblLoMin", QStringLiteral("'"), {5650, 960, 135, 255});
    cboLo_ = MakeList(s, "cboLo", kLongitudeNames, {5760, 960, 615, 315});
    // The LMT and ZT captions share one rectangle; the options show one and hide the other, and
    // txtTime2 serves both directions.
    lblLMT_ = MakeLabel(s, "lblLMT", QStringLiteral("LMT (hhmmss)"), {4080, 1320, 1095, 255});
    lblZT_ = MakeLabel(s, "lblZT", QStringLiteral("ZT (hhmmss)"), {4080, 1320, 1095, 255});
    lblZT_->hide();
    txtTime2_ = MakeField(s, "txtTime2", kClockTime, 6, {5280, 1320, 735, 285}, "Range 000000 to 235959");

    // 180 deg with minutes is marked red like any value beyond the range, and
    // held like one: it is never converted.
    txtLoDeg_->SetPairedMinutes(txtLoMin_);
    // Asked when focus would leave the degrees box; it returns true while noon::LongitudeHeld
    // judges the degrees and minutes held, such as 180 with minutes. Both pointers are tested
    // because a QPointer goes null once its box is destroyed.
    txtLoDeg_->SetLeaveVeto([this] {
        return txtLoDeg_ && txtLoMin_ && noon::LongitudeHeld(ToStd(txtLoDeg_->text()), ToStd(txtLoMin_->text()));
    });

    connect(optLMTtoZT_, &QRadioButton::toggled, this, [this](bool on) { if (on) optLMTtoZT_Click(); });
    connect(optZTtoLMT_, &QRadioButton::toggled, this, [this](bool on) { if (on) optZTtoLMT_Click(); });
}

noon::Form10Entries Form10::ReadEntries() const
{
    noon::Form10Entries e;
    // When the window is not loaded, the result is a default-constructed record.
    if (!IsLoaded())
        return e;
    e.optArcToTime = optArcToTime_->isChecked();
    e.txtDeg = ToStd(txtDeg_->text());
    e.txtMin = ToStd(txtMin_->text());
    e.txtTime = ToStd(txtTime_->text());
    e.optLMTtoZT = optLMTtoZT_->isChecked();
    e.txtLoDeg = ToStd(txtLoDeg_->text());
    e.txtLoMin = ToStd(txtLoMin_->text());
    e.cboLo = ToStd(cboLo_->currentText());
    e.txtTime2 = ToStd(txtTime2_->text());
    return e;
}

void Form10::cmdConvert_Click()
{
    if (!IsLoaded())
        return;
    const noon::Form10Entries entries = ReadEntries();
    // Both halves are converted from the same entries into vars_, which Variables() exposes to
    // other code; Display then writes them into the canvas record and ShowChanges paints it.
    noon::Convert(entries, vars_);
    noon::Display(entries, vars_, canvas_->Record());
    canvas_->ShowChanges();
}

void Form10::optArcToTime_Click()
{
    // Switching direction empties the printed results and the boxes about to be shown.
    ClearSurface();
    txtDeg_->clear();
    txtMin_->clear();
    SetShown({lblTime_, txtTime_}, false);
    SetShown({lblArc_, lblDeg_, lblMin_, txtDeg_, txtMin_}, true);
}

void Form10::optTimeToArc_Click()
{
    ClearSurface();
    txtTime_->clear();
    SetShown({lblTime_, txtTime_}, true);
    SetShown({lblArc_, lblDeg_, lblMin_, txtDeg_, txtMin_}, false);
}

void Form10::optLMTtoZT_Click()
{
    // Only the caption changes; txtTime2 keeps its text, so the same time is read in the other
    // direction at the next Convert.
    ClearSurface();
    lblLMT_->show();
    lblZT_->hide();
}

void Form10::optZTtoLMT_Click()
{
    ClearSurface();
    lblZT_->show();
    lblLMT_->hide();
}

void Form10::ClearSurface()
{
    // canvas_ is null before Load and after the window closes, and then there is nothing to clear.
    if (!canvas_)
        return;
    canvas_->Record().Clear();
    canvas_->ShowChanges();
}

} // namespace gui::tools::noon
