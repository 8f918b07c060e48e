#pragma once

#include "core/tools/noon/form5_controls.h"
#include "core/tools/noon/form5_variables.h"
#include "gui/frame/tool_window.h"
#include "gui/tools/sight_reduction/altitude_entry.h"

#include <QDate>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace gui::frame {
class CanvasWidget;
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::noon {

/// "Noon Sight": the zone time of local apparent noon at the DR longitude
/// ("Get Zone Time of LAN"), and from a noon sight of the Sun the latitude,
/// the longitude from the observed time, the work form and a half meridian
/// diagram ("Noon Sight").
///
/// The window object lives for the whole run; its window-level variables
/// survive closing, the controls are created afresh at each opening. A change
/// of any input of the zone time of LAN (date, DR longitude, zone of the
/// timepiece, daylight saving) clears every result and the observed time;
/// changes of the sight data clear nothing.
class Form5 : public gui::frame::ToolWindow {
    Q_OBJECT
public:
    explicit Form5(gui::frame::Program& program);
    ~Form5() override;

    core::tools::noon::Form5Variables& Variables() { return vars_; }
    const core::tools::noon::Form5Variables& Variables() const { return vars_; }

    /// The date the next opening puts in the date controls instead of the
    /// system date (for tests); nullopt goes back to the system date.
    void SetToday(std::optional<QDate> today) { today_ = today; }

    /// "Get Zone Time of LAN".
    void cmdLAN_Click();
    /// "Noon Sight".
    void cmdNoonSight_Click();

    /// The controls as the computations read them (empty record when not loaded).
    core::tools::noon::Form5Controls ReadControls() const;

protected:
    void Load(QWidget* surface) override;

private:
    void MakeZoneTimeOfLAN(QWidget* surface);
    void MakeObservedTime(QWidget* surface);
    void MakeSunAndBearing(QWidget* surface);
    void MakeAltitudeEntries(QWidget* surface);
    void MakeAtmosphereAndPresentation(QWidget* surface);
    void MakeDiagramLabels(QWidget* surface);
    void MakeDesignLines(QWidget* surface);
    void OpeningSteps();

    /// The clearing step: the drawing surface, the observed time, the Noon
    /// Sight button and the diagram's labels; the TIME OF LAN block no longer
    /// belongs to the inputs.
    void ClearResults();
    /// The date check: "Invalid date" when day, month and year form no date.
    void CheckDate();
    /// The zone of the DR longitude; in Auto it is written into txtZDh.
    void AutoZDCalc();
    /// txtTime's Change: the observed-time check.
    void txtTime_Change();

    // Option groups and lists.
    void optZDAuto_Click();
    void optZDManual_Click();
    void optAz_Click();
    void optDRL_Click();
    void optHoCorrections_Click();

    /// Greys the DR latitude boxes while "DR L was" is not chosen.
    void LockDRLatitude();
    /// Shows the reduction's messages in order; the dip-short fall-back's
    /// message brings the natural horizon at once.
    void ShowOutcomeMessages(const std::vector<std::string>& messages);
    void ApplyControlChanges(bool secondsBoxesEmptied, bool horizonFellBack);

    core::tools::noon::Form5Variables vars_;
    std::optional<QDate> today_;

    // The controls of the current load (null while not loaded).
    QPointer<gui::frame::CanvasWidget> canvas_;
    QPointer<QComboBox> cboDay_, cboMonth_, cboLo_, cboZDm_, cboDRL_, cboIE_, cboHE_, cboDsUnit_, cboTemperature_,
        cboPressure_;
    QPointer<gui::frame::FieldWidget> txtYear_, txtLoDeg_, txtLoMin_, txtZDh_, txtTime_, txtDRLDeg_, txtDRLMin_,
        txtHsDeg_, txtHsMin_, txtHsSec_, txtIEdeg_, txtIEmin_, txtIESec_, txtHE_, txtDsDist_, txtTemperature_,
        txtPressure_;
    QPointer<QRadioButton> optZDAuto_, optZDManual_, optLower_, optUpper_, optAzN_, optAzS_, optDRL_, optHsDMm_,
        optHsDMS_, optHorizonNatural_, optHorizonArtificial_, optHorizonDipShort_, optStdTPYes_, optStdTPNo_,
        optHoSRForm_, optHoParameters_;
    QPointer<QCheckBox> chkDST_;
    QPointer<QLabel> lblZDh_, lblZDm_, lblHsSec_, lblIEsec_, lblHE_, lblDsDist_, lblTemperature_, lblTempDeg_,
        lblPressure_, lblN_, lblS_, lblZ_;
    QPointer<QPushButton> cmdLAN_, cmdNoonSight_;

    /// The altitude entry's options and unit lists act through it.
    gui::tools::sight_reduction::AltitudeEntry altitude_{{txtHsMin_, txtHsSec_, txtIEmin_, txtIESec_, lblHsSec_, lblIEsec_, optHorizonNatural_,
                             optHorizonDipShort_, lblHE_, txtHE_, cboHE_, lblDsDist_, txtDsDist_, cboDsUnit_,
                             lblTemperature_, lblTempDeg_, lblPressure_, txtTemperature_, txtPressure_, cboTemperature_,
                             cboPressure_}};
};

} // namespace gui::tools::noon
