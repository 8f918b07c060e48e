/*
 * Carries out the altitude-entry handlers that two windows share, by showing, hiding, emptying and
 * resetting the controls reached through c_. Because c_ holds references to the window's own
 * QPointers, each handler acts on whatever controls the window holds at the moment it runs.
 * restoringStandard_ links OptStdTPYes_Click to the two unit-list handlers: while it is set, the
 * unit changes that Yes makes do not run their boxes' checks.
 */
#include "gui/tools/sight_reduction/altitude_entry.h"

#include "core/frame/field_rules.h"
#include "core/tools/sight_reduction/form1_controls.h"
#include "gui/frame/controls.h"
#include "gui/frame/field_widget.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace gui::tools::sight_reduction {

namespace sr = core::tools::sight_reduction;
using core::frame::BoxColour;
using gui::frame::Choose;
using gui::frame::FromStd;
using gui::frame::SetShown;

void AltitudeEntry::optHsDMm_Click()
{
    SetShown({c_.txtHsSec, c_.lblHsSec, c_.txtIESec, c_.lblIEsec}, false);
    // The hidden seconds keep their text; the reduction ignores them in DM.m.
    c_.txtHsMin->clear();
    c_.txtIEmin->clear();
}

void AltitudeEntry::optHsDMS_Click()
{
    SetShown({c_.txtHsSec, c_.lblHsSec, c_.txtIESec, c_.lblIEsec}, true);
    c_.txtHsMin->clear();
    c_.txtIEmin->clear();
    c_.txtHsSec->clear();
    c_.txtIESec->clear();
}

void AltitudeEntry::optHorizon_Click()
{
    const bool natural = c_.optHorizonNatural->isChecked();
    const bool dipShort = c_.optHorizonDipShort->isChecked();
    // An artificial horizon leaves both tests false, so the height-of-eye row and the dip-short
    // row both hide. Dip short shows both rows, and natural shows only the height of eye.
    SetShown({c_.lblHE, c_.txtHE, c_.cboHE}, natural || dipShort);
    SetShown({c_.lblDsDist, c_.txtDsDist, c_.cboDsUnit}, dipShort);
}

void AltitudeEntry::OptStdTPYes_Click()
{
    SetShown({c_.lblTemperature, c_.txtTemperature, c_.lblTempDeg, c_.cboTemperature, c_.lblPressure,
              c_.txtPressure, c_.cboPressure},
             false);
    // The units first, untested against the old values; the standard values
    // then pass their checks, which leave both boxes in the normal colour.
    restoringStandard_ = true;
    Choose(c_.cboTemperature, sr::kFahrenheit);
    Choose(c_.cboPressure, sr::kInchesHg);
    restoringStandard_ = false;
    // The texts are written after the flag is cleared, so any check they start uses the units that
    // were just chosen.
    c_.txtTemperature->setText(FromStd(sr::kStandardTemperature));
    c_.txtPressure->setText(FromStd(sr::kStandardPressure));
    // The colours are set again at the end, so both boxes show the normal colour whatever the
    // checks on the written text left behind.
    c_.txtTemperature->SetColour(BoxColour::Normal);
    c_.txtPressure->SetColour(BoxColour::Normal);
}

void AltitudeEntry::optStdTPNo_Click()
{
    SetShown({c_.lblTemperature, c_.txtTemperature, c_.lblTempDeg, c_.cboTemperature, c_.lblPressure,
              c_.txtPressure, c_.cboPressure},
             true);
}

void AltitudeEntry::cboTemperature_Click()
{
    // The null test covers a list change that arrives while the box does not exist. The QPointer
    // then reads null and nothing is checked.
    if (!restoringStandard_ && c_.txtTemperature)
        c_.txtTemperature->RunChangeCheck();
}

void AltitudeEntry::cboPressure_Click()
{
    if (!restoringStandard_ && c_.txtPressure)
        c_.txtPressure->RunChangeCheck();
}

} // namespace gui::tools::sight_reduction
