/*
 * Builds the compass-conversion window: five boxes for true, variation, magnetic, deviation and
 * compass whose keys all pass through an event filter to the core's key step, and a chart-data
 * area whose corrected variation is recomputed at each change. The filter maps the box to its
 * CompassBox role, calls CompassKeyDown then, for keys that give a character, CompassKeyPress,
 * both with values_ and the current Controls. Apply writes the texts the core returns, beeps and
 * may queue an Enter. values_ is the numeric state the key steps and the list handlers share; Load
 * and Clear reset it. A write can show a message and run the event loop, so Apply and the filter
 * recheck that the window still exists.
 */
#include "gui/tools/calculators/form17.h"

#include "core/frame/twips.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"
#include "gui/frame/messages.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

namespace gui::tools::calculators {

namespace {

namespace calc = core::tools::calculators;
using calc::CompassBox;
using core::frame::FieldCheck;
using core::frame::FieldFamily;
using core::frame::FieldSpec;
using gui::frame::Choose;
using gui::frame::FieldWidget;
using gui::frame::FromStd;
using gui::frame::MakeButton;
using gui::frame::MakeCaptionedFrame;
using gui::frame::MakeField;
using gui::frame::MakeHeading;
using gui::frame::MakeLabel;
using gui::frame::MakeLine;
using gui::frame::MakeList;
using gui::frame::MakeOption;
using gui::frame::Rect;

// The five conversion boxes take every key themselves (the key step); T, M
// and C are marked above 359 and cannot be left then.
const FieldSpec kDirection{.family = FieldFamily::IntegerField, .limit = 359, .keyFilter = false};
// Corrections have no range check of their own; their lengths of 2 and 1 bound them to 0..99 and
// 0..9 as the tooltips say.
const FieldSpec kCorrection{.family = FieldFamily::IntegerField, .keyFilter = false, .check = FieldCheck::None};
// The chart data recompute at every change.
const FieldSpec kDigitsRecompute{.family = FieldFamily::IntegerField, .check = FieldCheck::HookOnly};
const FieldSpec kMinutesRecompute{.family = FieldFamily::IntegerField, .limit = 59};

// West comes first; Controls reads the sense by comparing the shown text with "E".
constexpr std::array<std::string_view, 2> kNames{calc::kWest, calc::kEast};
constexpr std::array<std::string_view, 2> kChangeSense{calc::kIncreasing, calc::kDecreasing};

// Result box backgrounds: grey normally, yellow when the core's result sets its yellow flag.
const QColor kGrey(0xE0, 0xE0, 0xE0);
const QColor kYellow(255, 200, 0);

/// The character a key gives, as the key step knows it: Backspace 8, Enter
/// 13, Ctrl+A..Ctrl+Z 1..26; none for keys without one (arrows, Delete).
std::optional<char32_t> CharacterOf(const QKeyEvent& event)
{
    switch (event.key()) {
    // Special keys are handled before the event's text: Delete and Escape give no character.
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Delete:
    case Qt::Key_Escape: return std::nullopt;
    default: break;
    }
    const bool ctrl = event.modifiers() & Qt::ControlModifier;
    // Ctrl with a letter gives its control code, e.g. Ctrl+C is Key_C - Key_A + 1 = 3; Ctrl with
    // Alt falls through to the event's text.
    if (ctrl && !(event.modifiers() & Qt::AltModifier)) {
        const int key = event.key();
        return key >= Qt::Key_A && key <= Qt::Key_Z ? std::optional<char32_t>(key - Qt::Key_A + 1) : std::nullopt;
    }
    const QString text = event.text();
    // Text starting below 32 is a control character not handled above, so the key counts as giving
    // none.
    if (text.isEmpty() || text.at(0).unicode() < 32)
        return std::nullopt;
    return text.at(0).unicode();
}

/// The arrow beside a direction option, drawn with three lines.
class Arrow : public QWidget {
public:
    Arrow(QWidget* parent, bool down) : QWidget(parent), down_(down)
    {
        // The arrow never takes mouse clicks; they go to whatever lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        const int x = width() / 2;
        // The tip is at the bottom edge for a down arrow, and the two head strokes start 5 pixels
        // back and 4 to each side: height 34 gives tip 33 and back 28.
        const int tip = down_ ? height() - 1 : 0;
        const int tail = down_ ? 0 : height() - 1;
        const int back = down_ ? tip - 5 : tip + 5;
        p.drawLine(x, tail, x, tip);
        p.drawLine(x - 4, back, x, tip);
        p.drawLine(x + 4, back, x, tip);
    }

private:
    bool down_;
};

// Every palette group gets the colour so the background holds whether the box is active, inactive
// or disabled.
void SetBase(QLineEdit* box, const QColor& colour)
{
    QPalette pal = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::Base, colour);
    box->setPalette(pal);
}

// Unlike the interpolation outputs elsewhere these stay enabled, only read-only, so their text can
// still be selected.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, Rect r)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    SetBase(box, kGrey);
    gui::frame::Put(box, r);
    return box;
}

std::string ToStd(const QLineEdit* box) { return box ? box->text().toStdString() : std::string(); }

} // namespace

Form17::Form17(gui::frame::Program& program) : ToolWindow(program, gui::frame::WindowId::Form17) {}

Form17::~Form17() = default;

void Form17::Load(QWidget* s)
{
    ToolWindow::Load(s);  // cmdPrint
    // values_ starts empty at each load, matching the empty conversion boxes.
    values_ = {};
    MakeConversion(s);
    MakeChartData(s);
    // A vertical line at 3960 separates the conversion boxes from the chart data starting at 4200.
    MakeLine(s, "Line1", 3960, 0, 3960, 3090, 3);
}

void Form17::MakeConversion(QWidget* s)
{
    struct Row {
        const char* label;
        const char* caption;
        const char* name;
        int length;
        const char* tip;
        int top;
    };
    static constexpr Row kRows[] = {
        {"lblTrue", "True", "txtTrue", 3, "Range 0 to 359", 240},
        {"lblVariation", "Variation", "txtVariation", 2, "Range 0 to 99", 720},
        {"lblMagnetic", "Magnetic", "txtMagnetic", 3, "Range 0 to 359", 1200},
        {"lblDeviation", "Deviation", "txtDeviation", 1, "Range 0 to 9", 1680},
        {"lblCompass", "Compass", "txtCompass", 3, "Range 0 to 359", 2160},
    };
    std::array<FieldWidget*, 5> boxes{};
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& r = kRows[i];
        // Variation and deviation, of length 2 and 1, get the correction rules; the three-digit
        // direction boxes get the 0..359 rules.
        const bool correction = r.length < 3;
        MakeLabel(s, r.label, QString::fromLatin1(r.caption), {120, r.top + 45, 855, 195});
        boxes[i] = MakeField(s, r.name, correction ? kCorrection : kDirection, r.length, {1080, r.top, 495, 285}, r.tip);
        // The degree label's name is the row label plus "Deg", e.g. "lblTrueDeg".
        MakeLabel(s, (std::string(r.label) + "Deg").c_str(), QStringLiteral("\u00B0"), {1575, r.top - 25, 135, 255});
        boxes[i]->setContextMenuPolicy(Qt::NoContextMenu);  // every character comes through the key step
        // Drops are refused for the same reason as the context menu: text could reach the box
        // without key events.
        boxes[i]->setAcceptDrops(false);
        // The window filters the box's events, so its key presses reach eventFilter before the box
        // sees them.
        boxes[i]->installEventFilter(this);
    }
    txtTrue_ = boxes[0];
    txtVariation_ = boxes[1];
    txtMagnetic_ = boxes[2];
    txtDeviation_ = boxes[3];
    txtCompass_ = boxes[4];
    cboV_ = MakeList(s, "cboV", kNames, {1800, 705, 615, 315});
    cboD_ = MakeList(s, "cboD", kNames, {1800, 1665, 615, 315});
    // Chosen before the lists are connected below, so setting the defaults runs no handler.
    Choose(cboV_, calc::kWest);
    Choose(cboD_, calc::kWest);

    const Rect frameRect{2640, 480, 1140, 1800};
    QGroupBox* frame = MakeCaptionedFrame(s, "Frame1", "  Direction", frameRect);
    optDown_ = MakeOption(frame, "optDown", "", {2820, 945, 255, 255}, frameRect);
    optUp_ = MakeOption(frame, "optUp", "", {2820, 1665, 255, 255}, frameRect);
    optDown_->setChecked(true);
    // Put takes coordinates relative to the frame: the down arrow's 3180, 825 becomes 540, 345
    // inside it, beside optDown.
    const auto arrow = [&](bool down, int top) {
        auto* a = new Arrow(frame, down);
        gui::frame::Put(a, {3180 - frameRect.left, top - frameRect.top, 240, 510});
    };
    arrow(true, 825);
    arrow(false, 1545);

    cmdClear_ = MakeButton(s, "cmdClear", "&Clear", {120, 2640, 1095, 375});
    connect(cmdClear_, &QPushButton::clicked, this, &Form17::cmdClear_Click);
    connect(cboV_, &QComboBox::currentIndexChanged, this, &Form17::cboV_Click);
    connect(cboD_, &QComboBox::currentIndexChanged, this, &Form17::cboD_Click);
}

void Form17::MakeChartData(QWidget* s)
{
    MakeHeading(s, "lblChartData", "Chart Data", {4200, 120, 1095, 195});
    MakeLabel(s, "lblChartVariation", QStringLiteral("Chart Variation"), {4200, 525, 1335, 195});
    txtCVDeg_ = MakeField(s, "txtCVDeg", kDigitsRecompute, 2, {5640, 480, 375, 285}, "Range 0 to 99");
    MakeLabel(s, "lblCVDeg", QStringLiteral("\u00B0"), {6015, 455, 135, 255});
    txtCVMin_ = MakeField(s, "txtCVMin", kMinutesRecompute, 2, {6150, 480, 375, 285}, "Range 0 to 59");
    MakeLabel(s, "lblCVMin", QStringLiteral("'"), {6525, 480, 135, 255});
    cboCV_ = MakeList(s, "cboCV", kNames, {6720, 465, 615, 315});

    MakeLabel(s, "lblYear", QStringLiteral("Year"), {4200, 945, 1335, 195});
    txtCY_ = MakeField(s, "txtCY", kDigitsRecompute, 4, {5640, 900, 555, 285}, "Limited to 4 digits");

    MakeLabel(s, "lblAnnualChange", QStringLiteral("Annual Change"), {4200, 1365, 1335, 195});
    txtChange_ = MakeField(s, "txtChange", kMinutesRecompute, 0, {5640, 1320, 495, 285}, "Range 0 to 59");
    MakeLabel(s, "lblChangeMin", QStringLiteral("'"), {6135, 1320, 135, 255});
    cboIncDec_ = MakeList(s, "cboIncDec", kChangeSense, {6360, 1305, 1335, 315});

    MakeLabel(s, "lblYearOfInterest", QStringLiteral("Year of Interest"), {4200, 1785, 1335, 195});
    txtYI_ = MakeField(s, "txtYI", kDigitsRecompute, 4, {5640, 1740, 555, 285}, "Limited to 4 digits");

    MakeLabel(s, "lblCorrectedVariation", QStringLiteral("Corrected Variation"), {4200, 2205, 1395, 195});
    txtCorrVar_ = MakeResultBox(s, "txtCorrVar", {5640, 2160, 555, 285});
    MakeLabel(s, "lblCorrVarDeg", QStringLiteral("\u00B0"), {6195, 2135, 135, 255});
    txtEW_ = MakeResultBox(s, "txtEW", {6360, 2160, 375, 285});
    MakeLabel(s, "lblRounded", QStringLiteral("(rounded to whole degrees)"), {5400, 2520, 2175, 195});

    // Both lists get their defaults before the recompute hooks and connections below exist.
    Choose(cboCV_, calc::kWest);
    Choose(cboIncDec_, calc::kIncreasing);
    for (FieldWidget* box : {txtCVDeg_.data(), txtCVMin_.data(), txtCY_.data(), txtChange_.data(), txtYI_.data()})
        box->SetHook([this] { VariationCalc(); });
    for (QComboBox* list : {cboCV_.data(), cboIncDec_.data()})
        connect(list, &QComboBox::currentIndexChanged, this, &Form17::VariationCalc);
    // Year of interest starts at the current year, leaving the chart year and change to the user.
    txtYI_->setText(QString::number(QDate::currentDate().year()));
}

calc::CompassControls Form17::Controls() const
{
    // The sense of each correction comes from its list's text, and the direction option sets
    // whether conversion runs from true toward compass.
    return {.txtVariation = ToStd(txtVariation_), .txtDeviation = ToStd(txtDeviation_),
            .variationEast = cboV_->currentText() == QLatin1String("E"),
            .deviationEast = cboD_->currentText() == QLatin1String("E"), .trueToCompass = optDown_->isChecked()};
}

FieldWidget* Form17::Box(CompassBox box) const
{
    switch (box) {
    case CompassBox::True: return txtTrue_;
    case CompassBox::Variation: return txtVariation_;
    case CompassBox::Magnetic: return txtMagnetic_;
    case CompassBox::Deviation: return txtDeviation_;
    case CompassBox::Compass: return txtCompass_;
    }
    // Reached only for a value outside the five roles; callers test the result before use.
    return nullptr;
}

void Form17::Apply(const calc::KeyOutcome& outcome, QWidget* box)
{
    const QPointer<Form17> self(this);
    for (const auto& write : outcome.writes) {
        // A written T, M or C above 359 shows "Out of Range", which runs the
        // event loop: the window may be gone after it.
        if (!self || !IsLoaded())
            return;
        if (FieldWidget* target = Box(write.box))
            target->setText(FromStd(write.text));
    }
    if (!self)
        return;
    if (outcome.beep)
        gui::frame::Beep();
    // Posted rather than sent, so the Return arrives after the current key finishes; if it lands
    // on a filtered box it passes through the key step as character 13.
    if (outcome.queueEnter) {
        QWidget* focused = QApplication::focusWidget();
        QCoreApplication::postEvent(focused ? focused : box,
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
    }
}

bool Form17::eventFilter(QObject* watched, QEvent* event)
{
    // Anything other than a key press, or any key before the window is loaded, gets the base
    // handling.
    if (event->type() != QEvent::KeyPress || !IsLoaded())
        return ToolWindow::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    // Tab moves the focus and Alt+letter is an access key: neither is typing.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab
        || ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier)))
        return false;
    std::optional<CompassBox> role;
    // Only the five conversion boxes have a role; any other watched object is left alone.
    for (const CompassBox b : {CompassBox::True, CompassBox::Variation, CompassBox::Magnetic, CompassBox::Deviation,
                               CompassBox::Compass})
        if (watched == Box(b))
            role = b;
    if (!role)
        return false;
    // Held as a QPointer because Apply can run the event loop and the box may be gone afterwards.
    const QPointer<FieldWidget> box(Box(*role));

    // The key-down step runs for every key, Delete included, before the character is known.
    Apply(calc::CompassKeyDown(*role, key->key() == Qt::Key_Delete, values_, Controls()), box);
    const auto code = CharacterOf(*key);
    // Keys without a character, such as arrows, stop after the key-down step and reach the box
    // unchanged.
    if (!code || !box || !IsLoaded())
        return false;
    const calc::KeyOutcome press =
        calc::CompassKeyPress(*role, box->text().toStdString(), *code, values_, Controls());
    Apply(press, box);
    // The key is swallowed unless the core says the box takes it, so only accepted characters are
    // typed.
    return !press.takesKey;
}

void Form17::cboV_Click()
{
    if (!IsLoaded())
        return;
    const auto c = Controls();
    // V is recomputed from the current text and sense before the core rewrites the dependent
    // boxes; the outcome carries only writes, so there is no beep and no Enter.
    values_.V = calc::SignedCorrection(c.txtVariation, c.variationEast);
    Apply({.writes = calc::VariationChanged(values_, c)}, txtVariation_);
}

void Form17::cboD_Click()
{
    if (!IsLoaded())
        return;
    const auto c = Controls();
    // The same for deviation: D is updated first, then the boxes that depend on it are rewritten.
    values_.D = calc::SignedCorrection(c.txtDeviation, c.deviationEast);
    Apply({.writes = calc::DeviationChanged(values_, c)}, txtDeviation_);
}

void Form17::cmdClear_Click()
{
    if (!IsLoaded())
        return;
    for (FieldWidget* box : {txtTrue_.data(), txtVariation_.data(), txtMagnetic_.data(), txtDeviation_.data(),
                             txtCompass_.data()})
        box->clear();
    // Clearing text raises no key events, so values_ has to be reset here directly to match the
    // empty boxes.
    values_ = {};
}

void Form17::VariationCalc()
{
    // A hook can fire before the result box exists; until then there is nowhere to write.
    if (!IsLoaded() || !txtCorrVar_)
        return;
    const calc::ChartDataEntries e{.txtCVDeg = ToStd(txtCVDeg_), .txtCVMin = ToStd(txtCVMin_),
                                   .cboCV = cboCV_->currentText().toStdString(), .txtCY = ToStd(txtCY_),
                                   .txtChange = ToStd(txtChange_),
                                   .cboIncDec = cboIncDec_->currentText().toStdString(), .txtYI = ToStd(txtYI_)};
    const calc::CorrectedVariation r = calc::VariationCalc(e);
    txtCorrVar_->setText(FromStd(r.txtCorrVar));
    txtEW_->setText(FromStd(r.txtEW));
    // The core's one flag colours both result boxes alike.
    SetBase(txtCorrVar_, r.yellow ? kYellow : kGrey);
    SetBase(txtEW_, r.yellow ? kYellow : kGrey);
}

} // namespace gui::tools::calculators
