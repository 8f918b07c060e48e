/*
 * Builds the methods workbench window. Its parts are GHA, declination, Ho, DR position and
 * watch-time boxes; one button per sight-reduction method; per-method option frames and work-form
 * lines that stay hidden until a run shows them; and buttons for clear, save for fix, establish
 * fix and meridian diagram. Every method button, option toggle and check-box click ends in
 * RunChain. RunChain reads all controls into MethodsControls, lets the workbench run the method
 * into the canvas record, then applies the returned visibility and enable changes, messages and
 * any follow-on method. The Ho boxes keep their own enable and colour rules through ApplyHoRule.
 * Saved sights reach Form11 through EstablishFix, and the meridian diagram window reads back
 * through callbacks set in RegisterMeridianSource.
 */
#include "gui/tools/methods/form8.h"

#include "gui/frame/canvas_widget.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"
#include "gui/frame/program.h"
#include "gui/tools/methods/form11.h"
#include "gui/tools/sight_reduction/form1.h"
#include "gui/tools/sight_reduction/form22.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <string_view>

namespace gui::tools::methods {

namespace {

namespace m = core::tools::methods;
using core::frame::BoxColour;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeCheck;
using gui::frame::MakeField;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Put;
using gui::frame::Rect;
using gui::frame::WindowId;
using Method = m::Method;

// The rules of the window's boxes.
const FieldSpec kGHADegrees{.family = FieldFamily::IntegerField, .limit = 719};
// This spec serves every minutes box except Ho's, whose minutes may be negative.
const FieldSpec kArcmin{.family = FieldFamily::DecimalField, .limit = 59.9};
const FieldSpec kLatitudeDegrees{.family = FieldFamily::DegreesField, .limit = 90};
const FieldSpec kLongitudeDegrees{.family = FieldFamily::DegreesField, .limit = 180};
// The Ho boxes are marked OwnRule; their enable and colour changes come from ApplyHoRule, through
// the hooks set in MakeInputs.
const FieldSpec kHoDegrees{.family = FieldFamily::IntegerField, .limit = m::kHoDegreesLimit,
                           .check = FieldCheck::OwnRule};
// Ho minutes run from −limit to +limit and accept a decimal point.
const FieldSpec kHoMinutes{.family = FieldFamily::SignedField, .limit = m::kHoMinutesLimit,
                           .lowerBound = -m::kHoMinutesLimit, .decimalPoint = true, .check = FieldCheck::OwnRule};
// A four-character clock time, entered as hhmm according to the box's label.
const FieldSpec kTime{.family = FieldFamily::ClockTimeField, .length = 4};

// These arrays give the list entries in order; OpeningSteps then selects North and West by name.
constexpr std::string_view kLatitudeNames[] = {m::kNorth, m::kSouth};
constexpr std::string_view kLongitudeNames[] = {m::kWest, m::kEast};

/// The method buttons: name, caption, place, and the chain each runs.
struct MethodButton {
    const char* name;
    const char* caption;
    Rect place;
    Method method;
};
// Each click runs RunChain with the button's method. In Qt a single "&" marks the mnemonic letter
// and "&&" shows a literal ampersand.
constexpr MethodButton kMethodButtons[] = {
    {"cmdLawOfCosines", "&Law of Cosines", {6360, 360, 1455, 615}, Method::LawOfCosines},
    {"cmdNASR", "&NASR", {6360, 1320, 1455, 615}, Method::NASR},
    {"cmd249", "Pub. &249 Vol. 2 && 3", {8040, 360, 1575, 375}, Method::Pub249},
    {"cmd229", "Pub. 22&9", {8040, 840, 975, 375}, Method::Pub229},
    {"cmd211", "H.O. 21&1", {9120, 840, 855, 375}, Method::HO211},
    {"cmd214", "H.O. 21&4", {8040, 1320, 975, 375}, Method::HO214},
    {"cmd208", "H.O. 20&8", {9120, 1320, 855, 375}, Method::HO208},
    {"cmdSTable", "&S-Table", {8040, 1800, 1935, 320}, Method::STable},
};

/// The Greek capital delta of the H.O. 214 options (the design draws it as
/// "D" in a symbol face).
const QString kDelta = QString(QChar(0x0394));

/// An option placed at (left, top) inside its frame.
QRadioButton* OptionIn(QGroupBox* frame, Rect frameRect, const char* name, const char* caption, Rect inFrame)
{
    // Turns a place given inside the frame into window coordinates by adding the frame's left and
    // top. For example, optNATable at {120, 240} inside nasrFrame {120, 3600, …} lands at {240,
    // 3840}.
    return MakeOption(frame, name, caption,
                      {frameRect.left + inFrame.left, frameRect.top + inFrame.top, inFrame.width, inFrame.height},
                      frameRect);
}

/// A box drawn around part of a work form: an outline only, clicks pass.
void MakeShape(QWidget* parent, const char* name, Rect r)
{
    auto* shape = new QFrame(parent);
    shape->setObjectName(QString::fromLatin1(name));
    shape->setFrameShape(QFrame::Box);
    shape->setLineWidth(1);
    // The outline ignores the mouse, so clicks reach the controls it encloses.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    Put(shape, r);
}

std::string Std(const QString& text) { return text.toStdString(); }

} // namespace

Form8::Form8(gui::frame::Program& program) : ToolWindow(program, WindowId::Form8) {}

void Form8::Load(QWidget* surface)
{
    // The canvas fills the surface and is made first; it is lowered below everything once all
    // controls exist.
    canvas_ = new gui::frame::CanvasWidget(surface);
    canvas_->setObjectName(QStringLiteral("canvas"));
    canvas_->setGeometry(0, 0, surface->width(), surface->height());
    canvas_->Record().SetFont(core::frame::CanvasFont{WindowDesignValues().fontName, WindowDesignValues().fontPoints});

    ToolWindow::Load(surface);  // cmdPrint
    MakeInputs(surface);
    MakeMethodButtons(surface);
    MakeMethodOptions(surface);
    MakeLowerButtons(surface);
    MakeWorkFormFurniture(surface);
    MakeLabels(surface);
    // Labels lie under the controls they touch, the drawing surface under
    // everything.
    for (QWidget* child : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QLabel*>(child))
            child->lower();
    canvas_->lower();
    // The list selections are made only after every control exists.
    OpeningSteps();
}

void Form8::MakeInputs(QWidget* s)
{
    // Each degrees box has a degree sign behind it, each minutes box a "'".
    const auto signs = [s](const char* degName, int degRight, const char* minName, int minRight, int top) {
        if (degName)
            MakeLabel(s, degName, QStringLiteral("\u00B0"), {degRight, top, 105, 255});
        MakeLabel(s, minName, QStringLiteral("'"), {minRight, top, 105, 255});
    };

    MakeLabel(s, "Label1", QStringLiteral("GHA"), {100, 120, 495, 255});
    txtGHADeg_ = MakeField(s, "txtGHADeg", kGHADegrees, 3, {600, 120, 495, 285}, "Range 0 to 719");
    txtGHAMin_ = MakeField(s, "txtGHAMin", kArcmin, 4, {1200, 120, 495, 285}, "Range 0 to 59.9");
    signs("lblGHADeg", 1095, "lblGHAMin", 1695, 120);

    MakeLabel(s, "Label2", QStringLiteral("Dec"), {100, 480, 495, 255});
    txtDecDeg_ = MakeField(s, "txtDecDeg", kLatitudeDegrees, 2, {720, 480, 375, 285}, "Range 0 to 90");
    txtDecMin_ = MakeField(s, "txtDecMin", kArcmin, 4, {1200, 480, 495, 285}, "Range 0 to 59.9");
    txtDecDeg_->SetPairedMinutes(txtDecMin_);
    cboDec_ = MakeList(s, "cboDec", kLatitudeNames, {1800, 480, 615, 315});
    signs("lblDecDeg", 1095, "lblDecMin", 1695, 480);

    MakeLabel(s, "Label3", QStringLiteral("Ho"), {100, 840, 495, 255});
    txtHoDeg_ = MakeField(s, "txtHoDeg", kHoDegrees, 2, {720, 840, 375, 285},
                          "Range 0 to 88 for LoC, 0 to 75 for NASR, 0 to 85 for 229, 0 to 90 for others");
    txtHoMin_ = MakeField(s, "txtHoMin", kHoMinutes, 5, {1200, 840, 495, 285}, "Range -59.9 to 59.9");
    // Each Ho box reruns the Ho rule on every change, reading both boxes each time.
    txtHoDeg_->SetHook([this] { txtHoDeg_Change(); });
    txtHoMin_->SetHook([this] { txtHoMin_Change(); });
    signs("lblHoDeg", 1095, "lblHoMin", 1695, 840);

    MakeLabel(s, "lblDRL", QStringLiteral("DR L"), {3240, 120, 615, 255});
    txtLDeg_ = MakeField(s, "txtLDeg", kLatitudeDegrees, 2, {3960, 120, 375, 285}, "Range 0 to 90");
    txtLMin_ = MakeField(s, "txtLMin", kArcmin, 4, {4440, 120, 495, 285}, "Range 0 to 59.9");
    txtLDeg_->SetPairedMinutes(txtLMin_);
    cboL_ = MakeList(s, "cboL", kLatitudeNames, {5040, 120, 615, 315});
    signs("lblLDeg", 4335, "lblLMin", 4935, 120);

    MakeLabel(s, "lblDRLo", QStringLiteral("DR Lo"), {3240, 480, 600, 255});
    txtLoDeg_ = MakeField(s, "txtLoDeg", kLongitudeDegrees, 3, {3840, 480, 495, 285}, "Range 0 to 180");
    txtLoMin_ = MakeField(s, "txtLoMin", kArcmin, 4, {4440, 480, 495, 285}, "Range 0 to 59.9");
    txtLoDeg_->SetPairedMinutes(txtLoMin_);
    cboLo_ = MakeList(s, "cboLo", kLongitudeNames, {5040, 480, 615, 315});
    signs("lblLoDeg", 4335, "lblLoMin", 4935, 480);

    MakeLabel(s, "lblTime", QStringLiteral("Time (hhmm)"), {3360, 840, 1035, 255}, "Watch Time");
    txtTime_ = MakeField(s, "txtTime", kTime, 4, {4440, 840, 495, 285}, "Range 0000 to 2359");
}

void Form8::MakeMethodButtons(QWidget* s)
{
    MakeLabel(s, "Label6", QStringLiteral("Select Method"), {7440, 120, 1095, 255});
    MakeLine(s, "Line5", 7920, 360, 7920, 2160);
    for (const MethodButton& b : kMethodButtons) {
        QPushButton* button = MakeButton(s, b.name, b.caption, b.place);
        const Method method = b.method;
        // The method is copied into the lambda, so each button keeps its own method after the loop
        // moves on.
        connect(button, &QPushButton::clicked, this, [this, method] { RunChain(method); });
    }
    // The loop keeps no pointers, so the three buttons that the Ho rule enables and disables are
    // found again by object name.
    cmdLawOfCosines_ = findChild<QPushButton*>(QStringLiteral("cmdLawOfCosines"));
    cmdNASR_ = findChild<QPushButton*>(QStringLiteral("cmdNASR"));
    cmd229_ = findChild<QPushButton*>(QStringLiteral("cmd229"));
}

void Form8::MakeMethodOptions(QWidget* s)
{
    // All hidden at opening, at their defaults; each re-runs its method.
    // A little wider than the design's 2600, so that the first caption is
    // whole in the faces drawn here; it still ends before Line4.
    const Rect nasrFrame{120, 3600, 2720, 855};
    QGroupBox* frameNASRUsing = MakeCaptionedFrame(s, "frameNASRUsing", "Use Auxiliary Table from", nasrFrame);
    optNATable_ = OptionIn(frameNASRUsing, nasrFrame, "optNATable", "Pre-1999/post-2004  Almanac ",
                           {120, 240, 2560, 240});
    QRadioButton* optYELMTable = OptionIn(frameNASRUsing, nasrFrame, "optYELMTable", "1999-2004 Almanac",
                                          {120, 480, 2560, 240});
    optNATable_->setChecked(true);

    chkDSD_ = MakeCheck(s, "chkDSD", "Always use DSD", {5880, 2250, 1575, 255});

    const Rect versionFrame{7920, 2170, 2055, 500};
    QGroupBox* frame211 = MakeCaptionedFrame(s, "frame211", "Version", versionFrame);
    QRadioButton* optCompact = OptionIn(frame211, versionFrame, "optCompact", "Compact", {50, 200, 1000, 240});
    optOriginal_ = OptionIn(frame211, versionFrame, "optOriginal", "Original", {1080, 200, 950, 240});
    optCompact->setChecked(true);

    chkSadler_ = MakeCheck(s, "chkSadler", "Use Sadler Technique", {6360, 4980, 1935, 255});

    // "Solution using": each option is a delta followed by small labels.
    const Rect frame214Rect{6960, 2170, 3015, 475};
    QGroupBox* frame214 = MakeCaptionedFrame(s, "frame214", "Solution using", frame214Rect);
    optd_ = OptionIn(frame214, frame214Rect, "optd", "", {120, 200, 435, 240});
    optdt_ = OptionIn(frame214, frame214Rect, "optdt", "", {840, 200, 435, 240});
    optdtL_ = OptionIn(frame214, frame214Rect, "optdtL", "", {1800, 200, 435, 240});
    // All three options show a delta as their caption; the small labels placed after each option
    // spell out the rest of its text.
    for (QRadioButton* o : {optd_.data(), optdt_.data(), optdtL_.data()})
        o->setText(kDelta);
    struct Small {
        const char* name;
        const char* text;
        int left, width;
    };
    // Each small label is placed inside frame214 at top 215, at the given left and width.
    constexpr Small kSmall[] = {
        {"Label7", "d", 555, 135},    {"Label8", "d,", 1275, 150},  {"Label10", "t", 1560, 120},
        {"Label11", "d,", 2235, 150}, {"Label12", "\u0394", 2385, 150}, {"Label13", "t,", 2535, 135},
        {"Label14", "\u0394", 2670, 150}, {"Label15", "L", 2820, 150},
    };
    for (const Small& l : kSmall)
        MakeLabel(frame214, l.name, QString::fromUtf8(l.text), {l.left, 215, l.width, 225});
    // The middle delta of "d, t" stands on the window, shown only with the frame.
    QLabel* label9 = MakeLabel(s, "Label9", kDelta, {frame214Rect.left + 1425, frame214Rect.top + 215, 135, 225});
    optd_->setChecked(true);

    const Rect sFrame{7880, 2170, 2100, 475};
    QGroupBox* frameS = MakeCaptionedFrame(s, "frameS", "Version", sFrame);
    QRadioButton* optPepperday = OptionIn(frameS, sFrame, "optPepperday", "Pepperday", {120, 200, 1140, 240});
    optFarley_ = OptionIn(frameS, sFrame, "optFarley", "Farley", {1320, 200, 765, 240});
    optPepperday->setChecked(true);

    // These are hidden at opening; a chain shows them by object name through ApplyShown.
    for (QWidget* w : {static_cast<QWidget*>(frameNASRUsing), static_cast<QWidget*>(chkDSD_.data()),
                       static_cast<QWidget*>(frame211), static_cast<QWidget*>(chkSadler_.data()),
                       static_cast<QWidget*>(frame214), static_cast<QWidget*>(label9),
                       static_cast<QWidget*>(frameS)})
        w->hide();

    // The re-runs, connected after the defaults are set.
    const auto rerun = [this](QRadioButton* option, Method method) {
        // toggled fires both for the option being turned off and for the one being turned on; the
        // on test keeps it to one run per switch.
        connect(option, &QRadioButton::toggled, this, [this, method](bool on) {
            if (on)
                RunChain(method);
        });
    };
    rerun(optNATable_, Method::NASR);
    rerun(optYELMTable, Method::NASR);
    rerun(optCompact, Method::HO211);
    rerun(optOriginal_, Method::HO211);
    rerun(optd_, Method::HO214);
    rerun(optdt_, Method::HO214);
    rerun(optdtL_, Method::HO214);
    rerun(optPepperday, Method::STable);
    rerun(optFarley_, Method::STable);
    // The check boxes re-run on the user's click only: Clear All unticks
    // "Always use DSD" without a Pub. 229 run.
    connect(chkDSD_, &QCheckBox::clicked, this, [this] { RunChain(Method::Pub229); });
    // Ticking runs the Sadler method, and unticking runs H.O. 211 again.
    connect(chkSadler_, &QCheckBox::clicked, this,
            [this](bool ticked) { RunChain(ticked ? Method::Sadler : Method::HO211); });
}

void Form8::MakeLowerButtons(QWidget* s)
{
    QPushButton* cmdClear = MakeButton(s, "cmdClear", "Clear &All", {840, 4920, 1215, 375});
    QPushButton* cmdClearSome = MakeButton(s, "cmdClearSome", "&Clear except DR", {1320, 1680, 1335, 375});
    cmdSave_ = MakeButton(s, "cmdSave", "&Save for Fix", {3720, 4920, 1215, 375});
    cmdFix_ = MakeButton(s, "cmdFix", "&Establish Fix", {5040, 4920, 1215, 375});
    cmdMerDiag_ = MakeButton(s, "cmdMerDiag", "&Meridian Diagram", {8520, 4920, 1455, 375});
    // Save, Establish Fix and Meridian Diagram stay hidden until a completed run or a save shows
    // them.
    gui::frame::SetShown({cmdSave_, cmdFix_, cmdMerDiag_}, false);
    connect(cmdClear, &QPushButton::clicked, this, &Form8::cmdClear_Click);
    connect(cmdClearSome, &QPushButton::clicked, this, &Form8::cmdClearSome_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &Form8::cmdSave_Click);
    connect(cmdFix_, &QPushButton::clicked, this, &Form8::cmdFix_Click);
    connect(cmdMerDiag_, &QPushButton::clicked, this, &Form8::cmdMerDiag_Click);
}

void Form8::MakeWorkFormFurniture(QWidget* s)
{
    // The object names given here must match m::ControlName for the same controls, because
    // ApplyShown and ClearBoxes find them by name; a control whose name does not match is skipped.
    MakeShape(s, "Shape1", {4800, 2460, 2865, 255});
    MakeShape(s, "Shape2", {5100, 3285, 2385, 255});
    MakeShape(s, "Shape3", {3000, 4200, 3225, 375});
    MakeLine(s, "Line4", 2880, 2520, 2880, 5450);
    MakeLine(s, "Line6", 2760, 2895, 3650, 2895);
    MakeLine(s, "Line7", 4920, 3105, 5760, 3105);
    MakeLine(s, "Line8", 960, 3500, 1680, 3500);
    MakeLine(s, "Line9", 960, 4130, 1680, 4130);
    MakeLine(s, "Line10", 6960, 3735, 7920, 3735);
    MakeLine(s, "Line11", 9960, 3930, 9120, 3930);
    MakeLine(s, "Line12", 2760, 3520, 3600, 3520);
    MakeLine(s, "Line13", 4920, 3720, 5760, 3720);
    MakeLine(s, "Line14", 4920, 3930, 5760, 3930);
    MakeLine(s, "Line15", 7080, 4335, 7920, 4335);
    MakeLine(s, "Line16", 2760, 3120, 3650, 3120);
    for (const char* name : {"Shape1", "Shape2", "Shape3", "Line4", "Line6", "Line7", "Line8", "Line9", "Line10",
                             "Line11", "Line12", "Line13", "Line14", "Line15", "Line16"})
        s->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)->hide();
}

void Form8::MakeLabels(QWidget* s)
{
    QLabel* label5 = MakeLabel(
        s, "Label5",
        QStringLiteral("To use LHA instead of GHA, enter LHA  in place of GHA and set DR Lo to zero or leave blank."),
        {120, 1155, 2775, 615});
    QLabel* label4 = MakeLabel(
        s, "Label4",
        QStringLiteral("Time is only required for establishing a fix from a moving vessel using Law of Cosines."),
        {3600, 1200, 1815, 855});
    for (QLabel* l : {label5, label4}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    MakeLine(s, "Line1", 0, 0, 10080, 0, 2);
    MakeLine(s, "Line3", 0, 0, 10080, 0, 2);
    MakeLine(s, "Line2", 0, 2160, 10080, 2160, 2);
}

void Form8::OpeningSteps()
{
    // Selects the list entry with the given text as the opening value.
    gui::frame::Choose(cboDec_, m::kNorth);
    gui::frame::Choose(cboL_, m::kNorth);
    gui::frame::Choose(cboLo_, m::kWest);
}

// ---- The Ho rules ------------------------------------------------------------

void Form8::txtHoDeg_Change()
{
    // The rule reads both Ho boxes, so it waits until the window is loaded and the minutes box
    // exists.
    if (IsLoaded() && txtHoMin_)
        ApplyHoRule(m::HoDegreesChanged(Std(txtHoDeg_->text()), Std(txtHoMin_->text())));
}

void Form8::txtHoMin_Change()
{
    // The same check as for degrees, for the degrees box that this rule also reads.
    if (IsLoaded() && txtHoDeg_)
        ApplyHoRule(m::HoMinutesChanged(Std(txtHoDeg_->text()), Std(txtHoMin_->text())));
}

void Form8::ApplyHoRule(const m::HoRuleOutcome& rule)
{
    // A message or a nested rule run may destroy the window. self becomes null if that happens,
    // and the method then stops before touching any box.
    const QPointer<Form8> self(this);
    // The enable fields are optional; a field left unset leaves that control as it is.
    if (rule.cmdLawOfCosinesEnabled)
        cmdLawOfCosines_->setEnabled(*rule.cmdLawOfCosinesEnabled);
    if (rule.cmdNASREnabled)
        cmdNASR_->setEnabled(*rule.cmdNASREnabled);
    if (rule.cmd229Enabled)
        cmd229_->setEnabled(*rule.cmd229Enabled);
    txtHoMin_->SetColour(rule.minutesColour);
    if (rule.minutesEnabled)
        txtHoMin_->setEnabled(*rule.minutesEnabled);
    // A red degrees colour is applied before the message and the emptying, so the box is already
    // marked while the message is on screen.
    if (rule.degreesColour == BoxColour::Red)
        txtHoDeg_->SetColour(BoxColour::Red);
    if (rule.showOutOfRange) {
        gui::frame::ShowMessage(this, FromStd(core::frame::kOutOfRange));
        if (!self || !IsLoaded())
            return;
    }
    if (rule.emptyDegrees) {
        // Emptying the box calls txtHoDeg_Change, which runs this method again with a fresh
        // outcome and may recolour the minutes box.
        txtHoDeg_->setText(QString());  // runs the degrees rule
        if (!self || !IsLoaded())
            return;
    }
    // Any other degrees colour is written only after the nested run, so this outcome's colour is
    // the one that stays.
    if (rule.degreesColour != BoxColour::Red)
        txtHoDeg_->SetColour(rule.degreesColour);
    if (rule.degreesEnabled)
        txtHoDeg_->setEnabled(*rule.degreesEnabled);
    // A red minutes colour is applied again at the end, because the nested run from emptying the
    // degrees box may have changed it.
    if (rule.minutesColour == BoxColour::Red)
        txtHoMin_->SetColour(BoxColour::Red);
}

// ---- The chain -------------------------------------------------------------------

m::MethodsControls Form8::ReadControls() const
{
    m::MethodsControls c;
    // When the window is not loaded, every field keeps its default.
    if (!IsLoaded())
        return c;
    c.txtGHADeg = Std(txtGHADeg_->text());
    c.txtGHAMin = Std(txtGHAMin_->text());
    c.txtDecDeg = Std(txtDecDeg_->text());
    c.txtDecMin = Std(txtDecMin_->text());
    c.cboDec = Std(cboDec_->currentText());
    c.txtHoDeg = Std(txtHoDeg_->text());
    c.txtHoMin = Std(txtHoMin_->text());
    c.txtLDeg = Std(txtLDeg_->text());
    c.txtLMin = Std(txtLMin_->text());
    c.cboL = Std(cboL_->currentText());
    c.txtLoDeg = Std(txtLoDeg_->text());
    c.txtLoMin = Std(txtLoMin_->text());
    c.cboLo = Std(cboLo_->currentText());
    c.txtTime = Std(txtTime_->text());
    c.optNATable = optNATable_->isChecked();
    c.chkDSD = chkDSD_->isChecked();
    c.optOriginal = optOriginal_->isChecked();
    // dtL is tested first, then dt; if neither is checked the result is d.
    c.solution214 = optdtL_->isChecked() ? m::HO214Solution::dtL
                    : optdt_->isChecked() ? m::HO214Solution::dt
                                          : m::HO214Solution::d;
    c.optFarley = optFarley_->isChecked();
    return c;
}

void Form8::RunChain(Method method)
{
    if (!IsLoaded())
        return;
    // The H.O. 211 chain takes the Sadler tick off (without the box's own
    // re-run, which follows the user's click only).
    if (method == Method::HO211 && chkSadler_)
        chkSadler_->setChecked(false);
    // The workbench writes the reduction into the canvas record; out carries every screen change
    // for this window to apply.
    const m::ChainOutcome out = bench_.RunChain(method, ReadControls(), canvas_->Record());
    const QPointer<Form8> self(this);
    // For NotBuilt nothing on the screen changes; only the messages and any follow-on method below
    // still run.
    if (out.status != m::ChainOutcome::Status::NotBuilt) {
        // This window made the last reduction; the Sight Reduction window's
        // mark goes (a window never created has none).
        if (auto* form1 = static_cast<gui::tools::sight_reduction::Form1*>(Owner().Existing(WindowId::Form1)))
            form1->Variables().FlagSRFLoCNASR = 0;
        // The registration is refreshed after each built run so the diagram's callbacks consult
        // this window's workbench.
        RegisterMeridianSource();
        ApplyShown(out.controls);
        // Enable changes find their controls by name, just as ApplyShown does.
        for (const m::Enabled& change : out.enabled)
            if (QWidget* control = Surface()->findChild<QWidget*>(FromStd(m::ControlName(change.control))))
                control->setEnabled(change.enabled);
        canvas_->ShowChanges();
        switch (out.status) {
        case m::ChainOutcome::Status::Completed:
            // A completed run shows the save button only when the outcome asks for it, and
            // re-enables the diagram button after any earlier one-time use.
            cmdSave_->setVisible(out.saveShown);
            cmdMerDiag_->show();
            cmdMerDiag_->setEnabled(true);
            break;
        case m::ChainOutcome::Status::Refused:
            // Neither the save nor the diagram may take this sight's inputs
            // with the last reduction's results.
            cmdSave_->hide();
            cmdMerDiag_->setEnabled(false);
            break;
        case m::ChainOutcome::Status::NotBuilt:
            break;
        }
    }
    // Messages are shown one at a time; if the window is destroyed or unloaded while one is open,
    // the rest of the messages and the follow-on are dropped.
    for (const std::string& message : out.messages) {
        gui::frame::ShowMessage(this, FromStd(message));
        if (!self || !IsLoaded())
            return;
    }
    // A follow-on method runs as a new chain, reading all controls again.
    if (out.then)
        RunChain(*out.then);
}

void Form8::ApplyShown(const std::vector<m::Shown>& changes)
{
    for (const m::Shown& change : changes)
        if (QWidget* control = Surface()->findChild<QWidget*>(FromStd(m::ControlName(change.control))))
            control->setVisible(change.shown);
}

// ---- Clear, save, fix, diagram ----------------------------------------------------

void Form8::ClearBoxes(bool keepDR)
{
    if (!IsLoaded())
        return;
    const QPointer<Form8> self(this);
    // Boxes are emptied in a fixed order: GHA, declination, Ho, the DR boxes unless keepDR is set,
    // then the time box last.
    std::vector<QPointer<FieldWidget>> boxes = {txtGHADeg_, txtGHAMin_, txtDecDeg_, txtDecMin_, txtHoDeg_, txtHoMin_};
    if (!keepDR)
        boxes.insert(boxes.end(), {txtLDeg_, txtLMin_, txtLoDeg_, txtLoMin_});
    boxes.push_back(txtTime_);
    // Emptying a box runs its rule, which for Ho can show a message, so the window is checked
    // again after each box.
    for (const QPointer<FieldWidget>& box : boxes) {
        if (box)
            box->setText(QString());  // each box's own rule runs
        if (!self || !IsLoaded())
            return;
    }
    // The work-form outlines and lines and the option frames and checks are hidden by name, in the
    // same way a chain would hide them.
    std::vector<m::Shown> hidden;
    for (const m::Control c : {m::Control::Shape1, m::Control::Shape2, m::Control::Shape3, m::Control::Line4,
                               m::Control::Line6, m::Control::Line7, m::Control::Line8, m::Control::Line9,
                               m::Control::Line10, m::Control::Line11, m::Control::Line12, m::Control::Line13,
                               m::Control::Line14, m::Control::Line15, m::Control::Line16, m::Control::frameNASRUsing,
                               m::Control::chkDSD, m::Control::chkSadler, m::Control::frame211, m::Control::frame214,
                               m::Control::Label9})
        hidden.push_back({c, false});
    chkDSD_->setChecked(false);  // no Pub. 229 run: that follows the user's click only
    ApplyShown(hidden);
    canvas_->Record().Clear();
    canvas_->ShowChanges();
    // The canvas is emptied and focus returns to GHA degrees so a new sight can be typed straight
    // in.
    txtGHADeg_->setFocus();
}

void Form8::cmdClear_Click() { ClearBoxes(false); }

void Form8::cmdClearSome_Click() { ClearBoxes(true); }

void Form8::cmdSave_Click()
{
    if (!IsLoaded())
        return;
    // The sight as reduced: boxes edited since change nothing saved.
    const core::tools::sight_reduction::SaveOutcome out = bench_.Save();
    if (out.showFix)
        cmdFix_->show();
    if (out.hideSave)
        cmdSave_->hide();
}

// Get creates the Form11 window on first use; this window's workbench is passed by reference and
// Form11 keeps a pointer to it.
void Form8::cmdFix_Click() { Owner().Get<Form11>(WindowId::Form11).EstablishFix(bench_); }

void Form8::cmdMerDiag_Click()
{
    const auto sight = bench_.DiagramSight();
    // Without a reduced sight to draw, the click does nothing.
    if (!sight)
        return;
    // The diagram flag is set on this workbench and cleared on the Sight Reduction window if that
    // window exists.
    bench_.Variables().FlagMD = -1;
    if (auto* form1 = static_cast<gui::tools::sight_reduction::Form1*>(Owner().Existing(WindowId::Form1)))
        form1->Variables().FlagMD = 0;
    // The diagram window must exist before RegisterMeridianSource, which registers only with an
    // existing diagram.
    Owner().Get<gui::tools::sight_reduction::Form22>(WindowId::Form22);  // created on its first reference
    RegisterMeridianSource();
    gui::tools::sight_reduction::ShowMeridianDiagram(Owner(), *sight);
    // Once per reduction; the diagram's options redraw without the button.
    if (IsLoaded())
        cmdMerDiag_->setEnabled(false);
}

void Form8::RegisterMeridianSource()
{
    using gui::tools::sight_reduction::Form22;
    // With no diagram window yet, there is nothing to register with; the registration is repeated
    // on later runs.
    auto* diagram = static_cast<Form22*>(Owner().Existing(WindowId::Form22));
    if (!diagram)
        return;
    // The diagram may outlive this window object at the end of the program.
    const QPointer<Form8> self(this);
    diagram->SetSightSource(Form22::SourceWindow::Form8,
                            {.madeLastReduction =
                                 [self] {
                                     // The diagram counts this window as the maker of the last
                                     // reduction only while the workbench flag is −1 and a diagram
                                     // sight exists.
                                     return self && self->bench_.Variables().FlagSRFLoCNASR == -1 &&
                                            self->bench_.DiagramSight().has_value();
                                 },
                             .cmdMerDiag_Click = [self] {
                                 // Once this window object is gone, the callback does nothing.
                                 if (self)
                                     self->cmdMerDiag_Click();
                             }});
}

} // namespace gui::tools::methods
