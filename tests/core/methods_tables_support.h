#pragma once

// What the tests of the published-table methods (Pub. 249, Pub. 229,
// H.O. 214) share: the entries of a reference sight as the window's controls,
// a run of DecimalDegrees, the method and the position step the chain would
// take, and the printed work form as text lines.

#include "core/frame/canvas.h"
#include "core/tools/methods/decimal_degrees.h"
#include "core/tools/methods/methods_controls.h"
#include "core/tools/methods/methods_variables.h"
#include "core/tools/methods/position.h"
#include "core/tools/methods/work_form.h"
#include "tests/core/reference_sights.h"

#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace methods_tables {

namespace m = core::tools::methods;

/// Tolerances in the unit the student sees.
constexpr double kTableValue = 1e-4;    // arcmin, degrees or nm of a value printed to 0.1 or whole
constexpr double kPrintedTenth = 0.05;  // arcmin: the same printed 0.1 digit, well inside

inline std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

/// The controls of a reference sight ("Option" is "DSD" for "Always use
/// DSD", or the H.O. 214 solution "d", "dt", "dtL").
inline m::MethodsControls ControlsOf(const std::map<std::string, std::string>& e)
{
    m::MethodsControls c;
    c.txtGHADeg = e.at("GHADeg");
    c.txtGHAMin = e.at("GHAMin");
    c.txtDecDeg = e.at("DecDeg");
    c.txtDecMin = e.at("DecMin");
    c.cboDec = e.at("Dec");
    c.txtHoDeg = e.at("HoDeg");
    c.txtHoMin = e.at("HoMin");
    c.txtLDeg = e.at("LDeg");
    c.txtLMin = e.at("LMin");
    c.cboL = e.at("L");
    c.txtLoDeg = e.at("LoDeg");
    c.txtLoMin = e.at("LoMin");
    c.cboLo = e.at("Lo");
    const std::string& option = e.at("Option");
    c.chkDSD = option == "DSD";
    c.solution214 = option == "dt"    ? m::HO214Solution::dt
                    : option == "dtL" ? m::HO214Solution::dtL
                                      : m::HO214Solution::d;
    // A typed minus sign of Ho sits in the minutes with the degrees empty.
    if (c.txtHoMin.rfind('-', 0) == 0)
        c.txtHoDeg.clear();
    return c;
}

/// The printed lines of a work form (BeginWorkForm, then `print`).
template <class PrintForm>
std::vector<std::string> FormLines(PrintForm print)
{
    core::frame::Canvas canvas(10080, 5445);
    m::BeginWorkForm(canvas, true);
    print(canvas);
    std::vector<std::string> lines;
    for (const core::frame::TextLine& line : canvas.TextLines())
        lines.push_back(line.text);
    return lines;
}

/// One reduction of a published-table method: its controls, the variables
/// and the method's values, run as the chain runs it (DecimalDegrees, the
/// method, the assumed-position results), and its work form. A method whose
/// position step differs hides Run with its own.
template <class Values, Values (*Reduce)(const m::MethodsControls&, m::MethodsVariables&),
          void (*Display)(const m::MethodsControls&, const m::MethodsVariables&, const Values&,
                          core::frame::Canvas&)>
struct TableReduction {
    m::MethodsControls c;
    m::MethodsVariables v;
    Values p;

    void Run()
    {
        v = m::MethodsVariables{};
        m::DecimalDegrees(c, v);
        p = Reduce(c, v);
        m::AssumedPositionResults(v);
    }
    std::vector<std::string> Form() const
    {
        return FormLines([this](core::frame::Canvas& canvas) { Display(c, v, p, canvas); });
    }
};

/// A reference sight entered and reduced.
template <class Reduction>
Reduction FromReference(const reference::Sight& s)
{
    Reduction r;
    r.c = ControlsOf(s.entries);
    r.Run();
    return r;
}

/// The worksheet's positions against a reference sight's expectations: the
/// AP/EP and the DR-LOP distance where the sight has them, and the EP.
inline void ExpectPositions(const m::MethodsVariables& v, const std::map<std::string, double>& x)
{
    if (x.count("APEPL")) {
        EXPECT_NEAR(v.APEPL * 60, x.at("APEPL"), kPrintedTenth);
        EXPECT_NEAR(v.APEPLo * 60, x.at("APEPLo"), kPrintedTenth);
        EXPECT_NEAR(v.DRLOPDistance, x.at("DRLOPDistance"), 1e-5);
    }
    EXPECT_NEAR(v.EPL * 60, x.at("EPL"), kPrintedTenth);
    EXPECT_NEAR(v.EPLo * 60, x.at("EPLo"), kPrintedTenth);
}

/// Every printed text of a work form, to look for what must never print.
template <class PrintForm>
std::string FormText(PrintForm print)
{
    std::string all;
    for (const std::string& line : FormLines(print))
        all += line + "\n";
    return all;
}

/// The text of a printed line from column n on (columns count characters
/// from 1; the degree sign is one character of two bytes).
inline std::string FromColumn(const std::string& line, int column)
{
    std::size_t i = 0;
    for (int c = 1; c < column && i < line.size(); ++c) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80)
            ++i;
    }
    return line.substr(i);
}

/// The column of the first character of `part` in a printed line, 0 when
/// the line does not hold it.
inline int ColumnOf(const std::string& line, const std::string& part)
{
    const std::size_t at = line.find(part);
    if (at == std::string::npos)
        return 0;
    int column = 1;
    for (std::size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++column;
    return column;
}

inline bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
inline bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

/// The first angle printed from column n on, "-0°12.1'" or "55°52", in
/// signed minutes of arc; nullopt when no such angle starts there or its
/// minutes reach 60.
inline std::optional<double> PrintedArcmin(const std::string& line, int column)
{
    std::istringstream words(FromColumn(line, column));
    std::string word;
    words >> word;
    static const std::regex angle("^(-?)(\\d+)\u00B0(\\d\\d(\\.\\d)?)'$");
    std::smatch m;
    if (!std::regex_match(word, m, angle))
        return std::nullopt;
    const double minutes = std::stod(m[3].str());
    if (minutes >= 60)
        return std::nullopt;
    const double arcmin = std::stod(m[2].str()) * 60 + minutes;
    return m[1].length() > 0 ? -arcmin : arcmin;
}

/// Whether a text holds a printed non-number ("nan", "inf").
inline bool PrintsNonNumber(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos ||
           text.find("NaN") != std::string::npos || text.find("Inf") != std::string::npos;
}

} // namespace methods_tables
