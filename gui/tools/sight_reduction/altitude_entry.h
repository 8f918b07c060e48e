#pragma once

// The sextant-altitude entry that the Sight Reduction window (Form1) and the
// Noon Sight window (Form5) share: the DM.m / DMS choice, the horizon and the
// standard temperature and pressure, each of which shows, hides or resets the
// same controls in both windows.
//
// The window creates and owns the controls. This piece refers to the
// window's own control pointers, so it follows every load and closing
// without being told.

#include <QPointer>

class QComboBox;
class QLabel;
class QRadioButton;

namespace gui::frame {
class FieldWidget;
} // namespace gui::frame

namespace gui::tools::sight_reduction {

class AltitudeEntry {
public:
    /// The window's pointers to the controls this piece acts on.
    struct Controls {
        QPointer<gui::frame::FieldWidget> &txtHsMin, &txtHsSec, &txtIEmin, &txtIESec;
        QPointer<QLabel> &lblHsSec, &lblIEsec;
        QPointer<QRadioButton> &optHorizonNatural, &optHorizonDipShort;
        QPointer<QLabel> &lblHE;
        QPointer<gui::frame::FieldWidget> &txtHE;
        QPointer<QComboBox> &cboHE;
        QPointer<QLabel> &lblDsDist;
        QPointer<gui::frame::FieldWidget> &txtDsDist;
        QPointer<QComboBox> &cboDsUnit;
        QPointer<QLabel> &lblTemperature, &lblTempDeg, &lblPressure;
        QPointer<gui::frame::FieldWidget> &txtTemperature, &txtPressure;
        QPointer<QComboBox> &cboTemperature, &cboPressure;
    };

    explicit AltitudeEntry(const Controls& controls) : c_(controls) {}

    /// "DM.m" and "DMS": the seconds boxes hidden or shown, the minutes (and
    /// shown seconds) emptied.
    void optHsDMm_Click();
    void optHsDMS_Click();
    /// Any horizon option: the height of eye for a natural or dip-short
    /// horizon, the dip-short distance for a dip-short one.
    void optHorizon_Click();
    /// "Std. temp. and press." Yes: the boxes hidden and written back to the
    /// standard atmosphere in its units; No: the boxes shown as they are.
    void OptStdTPYes_Click();
    void optStdTPNo_Click();
    /// A unit list changed by the user: its box is checked against the new
    /// unit (not while Yes writes the standard atmosphere back).
    void cboTemperature_Click();
    void cboPressure_Click();

private:
    Controls c_;
    /// Set while the standard atmosphere is written back.
    bool restoringStandard_ = false;
};

} // namespace gui::tools::sight_reduction
