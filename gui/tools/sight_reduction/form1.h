#pragma once

#include "core/tools/sight_reduction/form1_controls.h"
#include "core/tools/sight_reduction/form1_variables.h"
#include "core/tools/sight_reduction/polaris.h"
#include "core/tools/sight_reduction/saved_sights.h"
#include "gui/frame/tool_window.h"
#include "gui/tools/sight_reduction/altitude_entry.h"

#include <QDate>
#include <QPointer>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::sight_reduction {

/// "Sight Reduction": takes one sextant sight (date, watch time and error,
/// zone description, body, DR position, hs, IE, horizon, height of eye,
/// temperature and pressure) and reduces it with "Reduce Sight".
///
/// The window object lives for the whole run. Its window-level variables,
/// among them the public results that other windows read (Lat, Hc, ZN, LHA,
/// TotDE, FlagMD, FlagSRFLoCNASR), are a member that survives closing;
/// closing discards the controls, and the next opening creates them afresh
/// at their design values.
class Form1 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form1(gui::frame::Program& program);
    ~Form1() override;

    /// The window-level variables and public results.
    core::tools::sight_reduction::Form1Variables& Variables() { return vars_; }
    const core::tools::sight_reduction::Form1Variables& Variables() const { return vars_; }

    /// The date the next opening puts in the date controls instead of the
    /// system date (for tests); nullopt goes back to the system date.
    void SetToday(std::optional<QDate> today) { today_ = today; }

    /// "Reduce Sight": reads the controls, reduces the sight, shows a refusal
    /// or the warnings, and writes the sight-reduction form on the window.
    void cmdReduce_Click();
    /// "Save for Fix": keeps the sight of the last completed reduction for
    /// the fix, as it was reduced.
    void cmdSave_Click();
    /// "Establish Fix": the saved sights on Form4.
    void cmdFix_Click();
    /// "Meridian Diagram": marks this window's sight as the one the meridian
    /// diagram draws, shows Form22 with it, and disables the button until the
    /// next reduction. Also run by Form22's options when this window made the
    /// last reduction, loaded or not.
    void cmdMerDiag_Click();

    /// The saved sights, kept for the whole run.
    const core::tools::sight_reduction::SavedSights& SavedSights() const { return fixStore_; }

    /// The date check: "Invalid date" and FlagInvalidDate = -1 when the day,
    /// month and four-digit year do not form a date.
    void CheckDate();
    /// The automatic zone description: in Auto mode, txtZDh, Lo and ZD from
    /// the DR longitude.
    void AutoZDCalc();

    /// The controls as the reduction reads them (empty record when not loaded).
    core::tools::sight_reduction::Form1Controls ReadControls() const;

protected:
    void Load(QWidget* surface) override;
    /// The EqT button acts on the mouse alone, any button, while held.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeDateTimeZone(QWidget* surface);
    void MakeBodyAndPosition(QWidget* surface);
    void MakeAltitudeEntries(QWidget* surface);
    void MakeAtmosphereAndPresentation(QWidget* surface);
    void MakeLowerArea(QWidget* surface);
    void MakeDesignLines(QWidget* surface);
    void OpeningSteps();

    // Option groups and lists.
    void optZDAuto_Click();
    void optZDManual_Click();
    void cboBody_Click();

    /// A Polaris sight in the latitude mode: the latitude by Polaris.
    void LatByPolaris(const core::tools::sight_reduction::Form1Controls& input);
    /// Paints the warned boxes and shows the reduction's messages in order.
    void ShowOutcomeMessages(const std::vector<std::string>& messages, bool temperatureRed, bool pressureRed);
    /// What the altitude correction did to the controls: hidden seconds emptied,
    /// the natural horizon in place of a dip-short one.
    void ApplyControlChanges(bool secondsBoxesEmptied, bool horizonFellBack);
    /// The written form of the sight just reduced (DisplaySR) and its effect
    /// on the EqT button.
    void ShowWrittenForm(const core::tools::sight_reduction::Form1Controls& controls);

    /// A press of EqT: the other sun and the equation of time on the diagram.
    void cmdEqT_MouseDown();
    /// Its release: the sight reduced again, which rewrites the form.
    void cmdEqT_MouseUp();
    /// Makes this window known to the meridian diagram's options when that
    /// window exists; never creates it. Run by every reduction (the one way
    /// this window becomes the last to reduce) and by "Meridian Diagram".
    void RegisterMeridianSource();

    core::tools::sight_reduction::Form1Variables vars_;
    core::tools::sight_reduction::PolarisVariables polaris_;
    core::tools::sight_reduction::SavedSights fixStore_;
    /// The sight of the last completed reduction, as a save stores it.
    std::optional<core::tools::sight_reduction::SavedSight> lastReduced_;
    std::optional<QDate> today_;
    /// The mouse buttons pressed on EqT and not yet released: a release acts
    /// only after its own press there.
    Qt::MouseButtons eqtHeld_;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QComboBox> cboDay_, cboMonth_, cboWE_, cboZDm_, cboBody_, cboPolaris_, cboL_, cboLo_, cboIE_, cboHE_,
        cboDsUnit_, cboTemperature_, cboPressure_;
    QPointer<gui::frame::FieldWidget> txtYear_, txtTime_, txtWEMin_, txtWESec_, txtZDh_, txtSightNo_, txtLDeg_,
        txtLMin_, txtLoDeg_, txtLoMin_, txtHsDeg_, txtHsMin_, txtHsSec_, txtIEdeg_, txtIEmin_, txtIESec_, txtHE_,
        txtDsDist_, txtTemperature_, txtPressure_;
    QPointer<QRadioButton> optZDAuto_, optZDManual_, optHsDMm_, optHsDMS_, optHorizonNatural_, optHorizonArtificial_,
        optHorizonDipShort_, optStdTPYes_, optStdTPNo_, optHoSRForm_, optHoParameters_;
    QPointer<QCheckBox> chkDST_;
    QPointer<QLabel> lblZDh_, lblZDm_, lblHsSec_, lblIEsec_, lblHE_, lblDsDist_, lblTemperature_, lblTempDeg_,
        lblPressure_, lblM_, lblSmallm_;
    QPointer<QPushButton> cmdReduce_, cmdEqT_, cmdSave_, cmdFix_, cmdMerDiag_;

    /// The altitude entry's options and unit lists act through it.
    AltitudeEntry altitude_{{txtHsMin_, txtHsSec_, txtIEmin_, txtIESec_, lblHsSec_, lblIEsec_, optHorizonNatural_,
                             optHorizonDipShort_, lblHE_, txtHE_, cboHE_, lblDsDist_, txtDsDist_, cboDsUnit_,
                             lblTemperature_, lblTempDeg_, lblPressure_, txtTemperature_, txtPressure_, cboTemperature_,
                             cboPressure_}};
};

} // namespace gui::tools::sight_reduction
